/*
 * Replaces a file's content by writing to a temporary file that mkstemp makes beside the target,
 * flushing it with fsync and renaming it over the target. WriteAll loops over partial writes. The
 * fail lambda turns errno into the message and removes the temporary file on every failure path.
 */
#include "platform/io/atomic_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/io/unique_fd.h"

namespace sonalyne {
namespace {

// A short write continues from where it stopped, and EINTR retries; a write of zero bytes counts
// as failure, so the loop cannot spin.
bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& fileName, std::string_view bytes, std::string* error,
                         const std::atomic<bool>* cancel) {
  std::error_code ec;
  std::filesystem::path target = fileName;
  // Resolving a link lets the rename replace the file it points to rather than the link; if
  // canonical fails, the link path itself is written.
  if (std::filesystem::is_symlink(fileName, ec)) {
    const auto resolved = std::filesystem::canonical(fileName, ec);
    if (!ec) target = resolved;
  }
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  // A hidden name such as ".song.flac.XXXXXX" in the target's own folder keeps the rename on one
  // file system.
  std::string name(1, '.');
  name.append(target.filename().string()).append(".XXXXXX");
  std::string temporary = (folder / name).string();
  TUniqueFd fd(::mkstemp(temporary.data()));
  // errno is read when fail runs, so it must be called straight after the failing call.
  const auto fail = [&](const char* what) {
    if (error) *error = std::string(what) + " " + target.string() + ": " + std::strerror(errno);
    if (fd.Valid()) ::unlink(temporary.c_str());
    return false;
  };
  if (!fd.Valid()) return fail("Cannot write");
  struct stat info {};
  // The target's permission bits are copied; a new file gets 0644 rather than the 0600 that
  // mkstemp gives.
  const mode_t mode = ::stat(target.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0644;
  ::fchmod(fd.Get(), mode);
  if (!WriteAll(fd.Get(), bytes) || ::fsync(fd.Get()) != 0) return fail("Cannot write");
  // The last point of return before the target changes; ECANCELED gives the message a reason
  // through strerror.
  if (cancel && cancel->load()) {
    errno = ECANCELED;
    return fail("Stopped before writing");
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) return fail("Cannot replace");
  return true;
}

}  // namespace sonalyne
