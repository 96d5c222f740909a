#pragma once

#include <filesystem>
#include <vector>

#include "search/cache/file_identity.h"
#include "search/model/failed_file.h"
#include "search/model/search_records.h"

namespace sonalyne {

// Checks every file of the matched pairs against the identity it had when
// the search read it (`identities`, by file index; Size -1 when none could be
// taken). A file that is gone, or whose device, inode, size, modification,
// change or birth time differ, leaves every pair it is in, and is added to
// `failed` as "deleted during the search" or "changed during the search" (an
// entry it already has gets that reason). What it matched no longer says
// anything about the file now there, and a group that only it held together
// must not form. True when a file was left out.
bool LeaveOutChangedFiles(TMatchesList& matches, const std::vector<std::filesystem::path>& fileList,
                          const std::vector<TFileIdentity>& identities, TFailedFiles& failed);

}  // namespace sonalyne
