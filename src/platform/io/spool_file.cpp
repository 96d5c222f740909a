/*
 * Makes a scratch file that no folder lists and reads and writes it at absolute offsets. Create
 * tries the caller's folder first, then $TMPDIR, or /tmp when that is unset or empty. OpenUnnamed
 * asks the kernel for an O_TMPFILE file; where that fails, it makes a uniquely named file with
 * mkostemp and unlinks it at once, so the descriptor held in TUniqueFd is the only way to reach
 * the data. Write and Read loop over pwrite and pread, which take the offset on each call and
 * never use or move the shared file position.
 */
#include "platform/io/spool_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

namespace sonalyne {
namespace {

// An unnamed file in `folder`: O_TMPFILE where the file system has it, else a
// named one removed at once.
TUniqueFd OpenUnnamed(const std::filesystem::path& folder) {
  // An empty folder would turn the pattern into a bare relative name, so it is refused and Create
  // moves on to the temporary folder.
  if (folder.empty()) return TUniqueFd();
  TUniqueFd fd(::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
  if (fd.Valid()) return fd;
  std::string pattern = (folder / "sonalyne-spool-XXXXXX").native();
  // mkostemp replaces the six X characters in place, so it is given this writable, NUL-terminated
  // copy.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  fd.Reset(::mkostemp(name.data(), O_CLOEXEC));
  if (fd.Valid()) ::unlink(name.data());
  return fd;
}

}  // namespace

std::unique_ptr<TSpoolFile> TSpoolFile::Create(const std::filesystem::path& folder) {
  TUniqueFd fd = OpenUnnamed(folder);
  if (!fd.Valid()) {
    const char* temporary = std::getenv("TMPDIR");
    fd = OpenUnnamed(temporary && *temporary ? std::filesystem::path(temporary)
                                             : std::filesystem::path("/tmp"));
  }
  if (!fd.Valid()) return nullptr;
  return std::unique_ptr<TSpoolFile>(new TSpoolFile(std::move(fd)));
}

bool TSpoolFile::Write(int64_t offset, std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // pwrite may write fewer bytes than asked, so the buffer and the file offset both advance by
    // what was written: 10 bytes at offset 100 with 4 written continue as 6 bytes at 104.
    const ssize_t written = ::pwrite(FFd.Get(), bytes.data() + done, bytes.size() - done,
                                     static_cast<off_t>(offset + static_cast<int64_t>(done)));
    if (written < 0 && errno == EINTR) continue;
    // A call that makes no progress ends the loop with false, for example on a full disk, instead
    // of retrying forever.
    if (written <= 0) return false;
    done += static_cast<size_t>(written);
  }
  return true;
}

bool TSpoolFile::Read(int64_t offset, std::span<uint8_t> bytes) const {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t read = ::pread(FFd.Get(), bytes.data() + done, bytes.size() - done,
                                 static_cast<off_t>(offset + static_cast<int64_t>(done)));
    if (read < 0 && errno == EINTR) continue;
    // Reaching the end of the file before count bytes stops with false, and the bytes already
    // copied stay in the buffer.
    if (read <= 0) return false;
    done += static_cast<size_t>(read);
  }
  return true;
}

}  // namespace sonalyne
