#include "search/results/file_url.h"

#include <system_error>

namespace sonalyne {
namespace {

constexpr std::string_view kScheme = "file://";

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~' || c == '/';
}

}  // namespace

std::string FileUrlOfPath(const std::filesystem::path& path) {
  std::filesystem::path absolute = path;
  if (path.is_relative()) {
    std::error_code error;
    absolute = std::filesystem::absolute(path, error);
    // If the path cannot be made absolute, the relative path is used unchanged.
    if (error) absolute = path;
  }
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url(kScheme);
  for (const char byte : absolute.native()) {
    const auto c = static_cast<unsigned char>(byte);
    if (Unreserved(c)) {
      url.push_back(byte);
    } else {
      url.push_back('%');
      // Each byte becomes two upper-case hex digits, high nibble first: a space, 0x20, becomes
      // %20.
      url.push_back(kHex[c >> 4]);
      url.push_back(kHex[c & 0x0F]);
    }
  }
  return url;
}

}  // namespace sonalyne
