#pragma once

#include <atomic>
#include <filesystem>
#include <string>

namespace sonalyne {

// SHA-256 of a file's content as 64 upper-case hexadecimal digits; empty when
// the file cannot be opened or read, or when cancel becomes true while hashing.
std::string FileSha256(const std::filesystem::path& fileName, const std::atomic<bool>* cancel = nullptr);

// The hashing library in use and its version ("OpenSSL 3.0.11 19 Sep 2023").
std::string HashLibraryVersionText();

}  // namespace sonalyne
