/*
 * Cuts the extension from the file name's last dot onwards, and upper-cases it for the
 * extension-group comparisons of the bit-rate source table.
 */
#include "audioinfo/format/file_extension.h"

#include "platform/text/text_encoding.h"

namespace sonalyne {

std::string FileExtension(const std::filesystem::path& fileName) {
  const std::string name = fileName.filename().native();
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string UpperCaseFileExtension(const std::filesystem::path& fileName) {
  return UpperCaseUtf8(FileExtension(fileName));
}

}  // namespace sonalyne
