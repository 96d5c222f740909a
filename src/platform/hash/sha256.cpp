/*
 * Computes a file's SHA-256 with the OpenSSL EVP interface, reading the file through a descriptor
 * in blocks and writing the digest as upper-case hex. An empty string stands for every failure:
 * open, read or digest error, or a cancel seen between reads. It also reports the OpenSSL version
 * string.
 */
#include "platform/hash/sha256.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "platform/io/unique_fd.h"

namespace sonalyne {
namespace {

// Lets unique_ptr free the context on each early return.
struct TDigestContextDeleter {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// Large blocks keep the system-call count low on big lossless files.
constexpr size_t kBlockSize = 1 << 20;

}  // namespace

std::string FileSha256(const std::filesystem::path& fileName, const std::atomic<bool>* cancel) {
  TUniqueFd fd(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.Valid()) return {};
  std::unique_ptr<EVP_MD_CTX, TDigestContextDeleter> context(EVP_MD_CTX_new());
  if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) return {};
  // Sized by the file, and not zeroed: hashing many small files must not cost
  // a large cleared allocation each.
  struct stat info {};
  // A file of 1000 bytes gets a 1001-byte buffer, so the first read takes all of it and the second
  // returns 0. An empty file gets 1 byte, and a failed fstat or a file of 1 MiB or more gets
  // kBlockSize.
  const size_t blockSize =
      ::fstat(fd.Get(), &info) == 0 && info.st_size >= 0 && static_cast<size_t>(info.st_size) < kBlockSize
          ? static_cast<size_t>(info.st_size) + 1
          : kBlockSize;
  const auto block = std::make_unique_for_overwrite<unsigned char[]>(blockSize);
  for (;;) {
    // Checked before every read, so a stop takes effect within one block; relaxed order suffices
    // because only the flag itself is read.
    if (cancel && cancel->load(std::memory_order_relaxed)) return {};
    const ssize_t got = ::read(fd.Get(), block.get(), blockSize);
    // A read cut short by a signal is retried, not treated as an error.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {};
    if (got == 0) break;
    if (EVP_DigestUpdate(context.get(), block.get(), static_cast<size_t>(got)) != 1) return {};
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1) return {};
  // SHA-256 gives 32 bytes and so 64 digits; each byte is written high half first, so 0xA7 becomes
  // "A7".
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    text.push_back(kHex[digest[i] >> 4]);
    text.push_back(kHex[digest[i] & 0x0F]);
  }
  return text;
}

std::string HashLibraryVersionText() {
  return OpenSSL_version(OPENSSL_VERSION);
}

}  // namespace sonalyne
