#pragma once

#include <filesystem>
#include <string>

namespace sonalyne {

// The part of the file name from its last dot, dot included, as the file
// system gave it; empty when the name has no dot. A name made of a dot and a
// suffix only (".mp3") has that whole name as its extension.
std::string FileExtension(const std::filesystem::path& fileName);

// The extension after full Unicode upper-casing (".mp3" gives ".MP3"), the
// form the extension groups are compared in.
std::string UpperCaseFileExtension(const std::filesystem::path& fileName);

}  // namespace sonalyne
