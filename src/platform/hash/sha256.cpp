#include "platform/hash/sha256.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <vector>

#include "platform/io/unique_fd.h"

namespace sonalyne {
namespace {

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
  std::vector<unsigned char> block(kBlockSize);
  for (;;) {
    if (cancel && cancel->load(std::memory_order_relaxed)) return {};
    const ssize_t got = ::read(fd.Get(), block.data(), block.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {};
    if (got == 0) break;
    if (EVP_DigestUpdate(context.get(), block.data(), static_cast<size_t>(got)) != 1) return {};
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

}  // namespace sonalyne
