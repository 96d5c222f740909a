#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/io/spool_file.h"
#include "search/cache/file_identity.h"
#include "search/cache/stored_fingerprints.h"
#include "search/compare/loaded_fingerprint.h"
#include "search/model/audio_object.h"

namespace sonalyne {

// Where every file's fingerprints wait between the two stages, so a search
// holds in memory only the facts of each file and the fingerprints of the
// files the compare stage is working on. A decoded file's fingerprints go to
// a spool file, a byte a frame where the peaks allow it; a file whose results
// came from the cache keeps them in its cache row, read back only when a
// comparison needs them. Stage 1 keeps each file's fingerprints once (any
// load worker); afterwards any number of threads read, each through a reader
// of its own.
class TFingerprintStore {
 public:
  // Makes the fingerprints of a file the store cannot find any more (its
  // cache row gone or replaced during the search): the decoder, in a search.
  using TRemake = std::function<bool(int64_t index, TLoadedFingerprint& fingerprint)>;

  // For the files of `fileList`, which must outlive the store. The spool file
  // is made in `spoolFolder` (the system's temporary folder when empty);
  // without one, fingerprints stay in memory. The acoustic items are kept
  // only when wanted.
  TFingerprintStore(const std::vector<std::filesystem::path>& fileList,
                    const std::filesystem::path& spoolFolder, bool wantAcoustic);
  ~TFingerprintStore();
  TFingerprintStore(const TFingerprintStore&) = delete;
  TFingerprintStore& operator=(const TFingerprintStore&) = delete;

  // Rows of this cache database and settings key are read back for the files
  // kept by KeepInCacheRow.
  void UseCacheRows(std::filesystem::path cacheFile, std::string settingsKey, bool readOnly);
  void SetRemake(TRemake remake) { FRemake = std::move(remake); }

  // Stage 1. Moves a decoded record's fingerprints into the store; the
  // record keeps none. The identity is the one the file was decoded with
  // (null when not known).
  void KeepDecoded(int64_t index, TARObject& record, const TFileIdentity* identity);
  // A file whose results came from its cache row, which still holds its
  // fingerprints (peakFrames of them when hasPeaks); the record keeps none.
  void KeepInCacheRow(int64_t index, TARObject& record, const TFileIdentity& identity, bool hasPeaks,
                      int64_t peakFrames);
  // Fingerprints already in their compact form, held in memory.
  void KeepInMemory(int64_t index, TLoadedFingerprint fingerprint);
  // Fingerprints the caller makes on demand (benchmarks).
  void KeepFromSource(int64_t index, bool hasPeaks, int64_t peakFrames);
  void SetSource(TRemake source) { FSource = std::move(source); }

  // After stage 1, from any thread.
  size_t FileCount() const { return FEntries.size(); }
  bool HasPeaks(int64_t index) const { return Entry(index).HasPeaks; }
  int64_t PeakFrames(int64_t index) const { return Entry(index).PeakFrames; }
  // The results came from the file's cache row (not from decoding it now).
  bool FromCacheRow(int64_t index) const { return Entry(index).Place == TPlace::CacheRow; }
  // The identity the file's results belong to; null when not known.
  const TFileIdentity* Identity(int64_t index) const {
    const TEntry& entry = Entry(index);
    return entry.Identified ? &entry.FileIdentity : nullptr;
  }

  // One thread's means of reading (its own database connection).
  class TReader {
   public:
    ~TReader();

   private:
    friend class TFingerprintStore;
    std::unique_ptr<TStoredFingerprintReader> FRows;
    bool FRowsTried = false;
  };
  std::unique_ptr<TReader> OpenReader() const;

  // A file's fingerprints, read back; empty for a file that has none (or
  // whose fingerprints cannot be found any more and cannot be made again).
  std::shared_ptr<const TLoadedFingerprint> Load(int64_t index, TReader& reader) const;

  // Only the acoustic items of a file (empty when the search uses none).
  TAcousticFingerprint LoadAcoustic(int64_t index, TReader& reader) const;

  // Bytes written to the spool file.
  int64_t SpoolBytes() const { return FSpoolEnd; }

 private:
  enum class TPlace : uint8_t { None, Spool, CacheRow, Memory, Source };
  struct TEntry {
    TPlace Place = TPlace::None;
    bool HasPeaks = false;
    bool Identified = false;
    bool PeaksByBin = false;
    uint8_t HighestBin = 0;
    int32_t BinCount = 0;
    uint32_t Rate = 0;
    int64_t PeakFrames = 0;
    int64_t AcousticItems = 0;
    int64_t Offset = 0;  // in the spool file
    TFileIdentity FileIdentity;
  };

  const TEntry& Entry(int64_t index) const { return FEntries[static_cast<size_t>(index)]; }
  bool Spool(TEntry& entry, const TLoadedFingerprint& fingerprint);
  bool ReadSpool(const TEntry& entry, TLoadedFingerprint& fingerprint) const;
  bool ReadCacheRow(int64_t index, TReader& reader, TLoadedFingerprint& fingerprint) const;
  TStoredFingerprintReader* RowsOf(TReader& reader) const;

  const std::vector<std::filesystem::path>& FFileList;
  const bool FWantAcoustic;
  // By file index; each written by the one load worker that keeps the file.
  std::vector<TEntry> FEntries;
  // Fingerprints kept in memory (those the spool could not take too).
  std::vector<std::shared_ptr<const TLoadedFingerprint>> FInMemory;
  std::filesystem::path FCacheFile;
  std::string FSettingsKey;
  bool FCacheReadOnly = false;
  TRemake FRemake;
  TRemake FSource;

  const std::unique_ptr<TSpoolFile> FSpoolFile;
  std::atomic<int64_t> FSpoolEnd{0};
};

}  // namespace sonalyne
