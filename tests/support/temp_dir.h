#pragma once

#include <filesystem>
#include <string>

namespace sonalyne::test {

// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes.
class TTempDir {
 public:
  TTempDir();
  ~TTempDir();
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  const std::filesystem::path& Path() const { return FPath; }
  std::filesystem::path operator/(const std::string& name) const { return FPath / name; }

 private:
  std::filesystem::path FPath;
};

// Removes a tree of any depth (deeper than the system's path limit too),
// giving folders back their permissions first.
void RemoveTree(const std::filesystem::path& path);

// Writes bytes to a file, creating its parent folders.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
std::string ReadFile(const std::filesystem::path& path);

}  // namespace sonalyne::test
