#pragma once

#include <filesystem>
#include <string>

namespace sonalyne {

// A file URL of a path ("file:///music/a%20b.mp3"): every byte of the path
// but the unreserved ones (A-Z a-z 0-9 - . _ ~) and '/' is percent-encoded,
// so a path that is not valid UTF-8 (or holds line ends) is written in plain
// ASCII and decoding the URL gives back its exact bytes. A relative path is
// made absolute first.
std::string FileUrlOfPath(const std::filesystem::path& path);

}  // namespace sonalyne
