#include "platform/hash/sha256.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "platform/io/open_file.h"

namespace sonalyne {
namespace {

struct TDigestContextDeleter {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// Large blocks keep the system-call count low on big lossless files.
constexpr size_t kBlockSize = 1 << 20;

}  // namespace

std::string FileSha256(const std::filesystem::path& fileName, const std::atomic<bool>* cancel) {
  const TUniqueFd fd = OpenRegularFile(fileName);
  if (!fd.Valid()) return {};
  std::unique_ptr<EVP_MD_CTX, TDigestContextDeleter> context(EVP_MD_CTX_new());
  if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) return {};
  // Sized by the file, and not zeroed: hashing many small files must not cost
  // a large cleared allocation each.
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0 || info.st_size < 0) return {};
  // The content as it was when opened: a file that keeps growing (a recording
  // in progress) would otherwise keep the hash from ever ending.
  auto left = static_cast<uint64_t>(info.st_size);
  const size_t blockSize = left < kBlockSize ? static_cast<size_t>(left) + 1 : kBlockSize;
  const auto block = std::make_unique_for_overwrite<unsigned char[]>(blockSize);
  while (left > 0) {
    if (cancel && cancel->load(std::memory_order_relaxed)) return {};
    const ssize_t got =
        ::read(fd.Get(), block.get(), static_cast<size_t>(std::min<uint64_t>(left, blockSize)));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {};
    if (got == 0) break;
    left -= static_cast<uint64_t>(got);
    if (EVP_DigestUpdate(context.get(), block.get(), static_cast<size_t>(got)) != 1) return {};
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1) return {};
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
