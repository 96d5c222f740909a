/*
 * Owns one descriptor and closes it when the owner is destroyed or reset. A move hands the
 * descriptor over and leaves -1 behind, which Reset and the destructor treat as nothing to close.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace sonalyne {

// Owns a POSIX file descriptor and closes it exactly once.
class TUniqueFd {
 public:
  TUniqueFd() = default;
  explicit TUniqueFd(int fd) : FFd(fd) {}
  TUniqueFd(TUniqueFd&& other) noexcept : FFd(std::exchange(other.FFd, -1)) {}
  TUniqueFd& operator=(TUniqueFd&& other) noexcept {
    if (this != &other) Reset(std::exchange(other.FFd, -1));
    return *this;
  }
  TUniqueFd(const TUniqueFd&) = delete;
  TUniqueFd& operator=(const TUniqueFd&) = delete;
  ~TUniqueFd() { Reset(); }

  int Get() const { return FFd; }
  bool Valid() const { return FFd >= 0; }
  // Gives up ownership without closing, so the caller must close the returned descriptor.
  int Release() { return std::exchange(FFd, -1); }
  void Reset(int fd = -1) {
    if (FFd >= 0) ::close(FFd);
    FFd = fd;
  }

 private:
  int FFd = -1;
};

}  // namespace sonalyne
