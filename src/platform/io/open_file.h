#pragma once

#include <sys/stat.h>

#include <filesystem>

#include "platform/io/unique_fd.h"

namespace sonalyne {

// The errno-style value OpenRegularFile reports for a path that names a FIFO,
// a device or a socket (a folder gives EISDIR): errno values are all positive.
inline constexpr int kNotRegularFile = -1;

// Opens a regular file for reading. Paths of any length work: one longer than
// the system's limit is opened folder by folder, each step relative to the
// folder before it. The open never blocks (a FIFO would wait for a writer),
// and anything but a regular file is refused with kNotRegularFile. An invalid
// descriptor on failure, with the reason in errorNumber when given.
TUniqueFd OpenRegularFile(const std::filesystem::path& path, int* errorNumber = nullptr);

// stat or lstat (followLinks false) for a path of any length; the errno value
// on failure, 0 on success.
int StatPath(const std::filesystem::path& path, struct stat& info, bool followLinks = true);

// Opens a path of any length with `flags` (O_CLOEXEC is added); -1 with errno
// set on failure. The building block of the two above.
int OpenPath(const std::filesystem::path& path, int flags);

}  // namespace sonalyne
