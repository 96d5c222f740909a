#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/database/database.h"
#include "search/cache/file_identity.h"
#include "search/compare/loaded_fingerprint.h"

namespace sonalyne {

// Reads the fingerprints of cache rows back when the compare stage needs
// them, in compact form: a search takes only a file's facts from its row in
// stage 1 and leaves the fingerprints there, so files whose pairs need no
// comparison never have theirs read at all. One connection of its own; used
// by one thread at a time.
class TStoredFingerprintReader {
 public:
  // Null when the database cannot be opened.
  // Null when the database cannot be opened; readOnly as the cache itself was
  // opened.
  static std::unique_ptr<TStoredFingerprintReader> Open(const std::filesystem::path& cacheFile,
                                                        const std::string& settingsKey, bool readOnly);

  // The fingerprints of the row of `fileName`, when it is still the row of
  // the file as `identity` describes it: false when the row is gone, was
  // replaced meanwhile (another program found the file changed), or cannot
  // be read. The peaks and the acoustic items only when asked for.
  bool Read(const std::filesystem::path& fileName, const TFileIdentity& identity, bool wantPeaks,
            bool wantAcoustic, TLoadedFingerprint& fingerprint);

 private:
  TStoredFingerprintReader(TDatabase database, TStatement select, std::string settingsKey)
      : FDatabase(std::move(database)), FSelect(std::move(select)), FSettingsKey(std::move(settingsKey)) {}

  TDatabase FDatabase;
  TStatement FSelect;
  std::string FSettingsKey;
};

}  // namespace sonalyne
