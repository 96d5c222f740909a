#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>

namespace sonalyne {

// Replaces a file's content as one step: the bytes go to a temporary file in
// the same folder, which is flushed to disk and renamed over the target, so a
// crash or a full disk never leaves a half-written file. A symbolic link is
// written through to its target; an existing file keeps its permissions.
// False, with a message that names the file and the reason, on failure; the
// target is then untouched and no temporary file is left. So it is too when
// `cancel` is set before the rename (a stop asked for meanwhile).
bool WriteFileAtomically(const std::filesystem::path& fileName, std::string_view bytes,
                         std::string* error = nullptr, const std::atomic<bool>* cancel = nullptr);

}  // namespace sonalyne
