#pragma once

#include <string>
#include <vector>

namespace sonalyne {

// "sonalyne-cli info [--tags] FILE...": one block of "Key: value" lines per
// file, a blank line between blocks; with --tags each block goes on with the
// file's tag pages and cover picture. Returns the exit status: 1 when a file could not
// be read (it still gets its block, with the failure values), 2 on a usage
// error.
int RunInfoCommand(const std::vector<std::string>& args);

}  // namespace sonalyne
