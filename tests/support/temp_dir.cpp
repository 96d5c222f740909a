/*
 * Provides a unique temporary folder that removes itself and everything in it. RemoveTree walks
 * any depth while holding one folder descriptor at a time: it deletes plain entries, descends into
 * the first subfolder after making it accessible, and climbs back through ".." to remove each
 * folder once it is empty. WriteFile and ReadFile move whole files as bytes.
 */
#include "support/temp_dir.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace sonalyne::test {

TTempDir::TTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "sonalyne-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  FPath = pattern;
}

TTempDir::~TTempDir() {
  // Tests make folders unreadable on purpose; RemoveTree gives them back first.
  ::chmod(FPath.c_str(), 0700);
  RemoveTree(FPath);
}

void RemoveTree(const std::filesystem::path& path) {
  // One folder open at a time, climbing back through "..", so no depth is too
  // deep and no descriptor limit is reached.
  const int rootFd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  // Not a folder, or a symlink refused by O_NOFOLLOW: it is unlinked as a single entry.
  if (rootFd < 0) {
    ::unlink(path.c_str());
    return;
  }
  std::vector<std::string> names;  // from the root down to the current folder
  int fd = rootFd;
  for (;;) {
    // fdopendir takes the descriptor it is given and closedir closes it, so a dup keeps fd open.
    // Each pass lists the folder again from the start.
    DIR* dir = ::fdopendir(::dup(fd));
    std::string child;
    bool childIsFolder = false;
    while (const dirent* entry = dir ? ::readdir(dir) : nullptr) {
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      struct stat info {};
      if (::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode)) {
        child = name;
        childIsFolder = true;
        break;
      }
      ::unlinkat(fd, entry->d_name, 0);
    }
    if (dir) ::closedir(dir);
    if (childIsFolder) {
      ::fchmodat(fd, child.c_str(), 0700, 0);
      const int next = ::openat(fd, child.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (next < 0) {
        // A folder that cannot be opened is removed if it is already empty; otherwise removal
        // stops here.
        if (::unlinkat(fd, child.c_str(), AT_REMOVEDIR) == 0) continue;
        ::close(fd);
        return;
      }
      ::close(fd);
      fd = next;
      names.push_back(child);
      continue;
    }
    // No deeper folder is left and the stack is empty, so the loop is back at the root.
    if (names.empty()) break;
    const int parent = ::openat(fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::close(fd);
    if (parent < 0) return;
    ::unlinkat(parent, names.back().c_str(), AT_REMOVEDIR);
    names.pop_back();
    fd = parent;
  }
  ::close(fd);
  ::rmdir(path.c_str());
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  // A bare file name has no parent, and this check skips create_directories on an empty path.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace sonalyne::test
