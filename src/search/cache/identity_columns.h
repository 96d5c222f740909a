#pragma once

#include <cstdint>

#include "platform/database/database.h"
#include "search/cache/file_identity.h"

namespace sonalyne {

// A file's identity as a row of the cache stores it: device, inode, size and
// modification time from column `first` on, change and birth time from
// column `times` on.
inline TFileIdentity IdentityOfRow(const TStatement& row, int first, int times) {
  TFileIdentity identity;
  identity.Device = static_cast<uint64_t>(row.ColumnInt(first));
  identity.Inode = static_cast<uint64_t>(row.ColumnInt(first + 1));
  identity.Size = row.ColumnInt(first + 2);
  identity.ModifiedNs = row.ColumnInt(first + 3);
  identity.ChangedNs = row.ColumnInt(times);
  identity.BornNs = row.ColumnInt(times + 1);
  return identity;
}

}  // namespace sonalyne
