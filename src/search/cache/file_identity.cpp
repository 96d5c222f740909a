/*
 * Fills a file identity from the platform's status of the path, field by field, and leaves the
 * identity untouched when the status cannot be read.
 */
#include "search/cache/file_identity.h"

#include "platform/io/file_status.h"

namespace sonalyne {

bool ReadFileIdentity(const std::filesystem::path& fileName, TFileIdentity& identity) {
  TFileStatus status;
  if (ReadFileStatus(fileName, status) != 0) return false;
  identity.Device = status.Device;
  identity.Inode = status.Inode;
  identity.Size = status.Size;
  identity.ModifiedNs = status.ModifiedNs;
  identity.ChangedNs = status.ChangedNs;
  identity.BornNs = status.BornNs;
  return true;
}

}  // namespace sonalyne
