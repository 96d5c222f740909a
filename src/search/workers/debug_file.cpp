/*
 * Writes and reads the crash-trace file as UTF-16LE text, one entry per line. An append holds an
 * exclusive flock around its write, so concurrent appenders do not interleave. A read takes the
 * whole file, converts it to UTF-8 and keeps the last non-empty line.
 */
#include "search/workers/debug_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/io/unique_fd.h"
#include "platform/text/text_encoding.h"

namespace sonalyne {

void AppendDebugFileName(const std::filesystem::path& debugFile, const std::filesystem::path& line) {
  bool created = true;
  // O_EXCL makes creating the file and knowing that this call created it one step, so only the
  // creator writes the mark; on EEXIST the existing file is opened without truncating it.
  TUniqueFd fd(::open(debugFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  if (!fd.Valid() && errno == EEXIST) {
    created = false;
    fd.Reset(::open(debugFile.c_str(), O_WRONLY | O_CLOEXEC));
  }
  if (!fd.Valid()) return;
  // Others may read while we write, not write themselves.
  ::flock(fd.Get(), LOCK_EX);
  std::string bytes = created ? std::string("\xFF\xFE") : std::string();
  for (char16_t unit : Utf8ToUtf16(SanitizeUtf8(line.native()) + "\r\n")) {
    // Each UTF-16 unit is pushed low byte first: the unit 0x00E9 becomes the bytes E9 00.
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  ::lseek(fd.Get(), 0, SEEK_END);
  // A write to the page cache survives the crash of this process, which is
  // the event the file is for; no sync is needed.
  size_t done = 0;
  // A write may be partial. The loop resumes at done, retries on EINTR and gives up on any other
  // error or on a zero-byte write.
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd.Get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::flock(fd.Get(), LOCK_UN);
}

std::string ReadLastDebugEntry(const std::filesystem::path& debugFile) {
  std::string bytes;
  try {
    std::error_code error;
    if (std::filesystem::is_regular_file(debugFile, error)) {
      std::ifstream in(debugFile, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  } catch (...) {
    // A read that throws gives no entry rather than a partial one.
    return {};
  }
  const std::string text = Utf16WithBomToUtf8(
      std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), TUtf16Order::LittleEndian);
  std::string last;
  size_t start = 0;
  // The <= lets the text after the last newline, or an empty text, form one entry; start = end + 1
  // then passes the end and stops the loop.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string entry = text.substr(start, end - start);
    // Trailing CR and NUL are dropped, so a CR LF line ends like a bare LF one.
    while (!entry.empty() && (entry.back() == '\r' || entry.back() == '\0'))
      entry.pop_back();
    if (!entry.empty()) last = entry;
    start = end + 1;
  }
  return last;
}

}  // namespace sonalyne
