/*
 * Keeps each file's fingerprints in one of several places named in its entry: the spool file, its
 * cache row, memory, or a caller's source. Load reads them back on demand. In stage 1 each file
 * goes through one Keep method. Spool reserves its byte range atomically, so several load workers
 * can spool at once. Load dispatches on the entry's place, and when a read fails it resets the
 * fingerprint and asks the remake callback to rebuild it. Each reader belongs to one thread and
 * opens its cache-row connection on first use.
 */
#include "search/workers/fingerprint_store.h"

#include <cstring>

namespace sonalyne {
namespace {

// Spool bytes of the peaks: one per frame when kept by bin, otherwise one int32_t per frame. So
// 1000 frames take 1000 or 4000 bytes.
int64_t PeakBytes(bool byBin, int64_t frames) {
  return frames * (byBin ? 1 : static_cast<int64_t>(sizeof(int32_t)));
}

}  // namespace

TFingerprintStore::TReader::~TReader() = default;

TFingerprintStore::TFingerprintStore(const std::vector<std::filesystem::path>& fileList,
                                     const std::filesystem::path& spoolFolder, bool wantAcoustic)
    : FFileList(fileList),
      FWantAcoustic(wantAcoustic),
      FEntries(fileList.size()),
      FInMemory(fileList.size()),
      FSpoolFile(TSpoolFile::Create(spoolFolder)) {}

TFingerprintStore::~TFingerprintStore() = default;

void TFingerprintStore::UseCacheRows(std::filesystem::path cacheFile, std::string settingsKey,
                                     bool readOnly) {
  FCacheFile = std::move(cacheFile);
  FSettingsKey = std::move(settingsKey);
  FCacheReadOnly = readOnly;
}

bool TFingerprintStore::Spool(TEntry& entry, const TLoadedFingerprint& fingerprint) {
  // With no spool file, Spool declines, and KeepDecoded then keeps the fingerprints in memory.
  if (!FSpoolFile) return false;
  const TCompactPeaks& peaks = fingerprint.Peaks;
  const int64_t peakBytes = PeakBytes(peaks.ByBins(), peaks.Frames());
  const auto acousticBytes = static_cast<int64_t>(fingerprint.Acoustic.size() * sizeof(uint32_t));
  // fetch_add reserves a range for this file alone, so concurrent spools never overlap. The peaks
  // go at offset and the acoustic items right after them: 1000 peak bytes plus 300 items reserve
  // 2200 bytes.
  const int64_t offset = FSpoolEnd.fetch_add(peakBytes + acousticBytes);
  const auto bytesOf = [](const auto& values) {
    return std::span(reinterpret_cast<const uint8_t*>(values.data()), values.size() * sizeof(values[0]));
  };
  const bool written = (peaks.ByBins() ? FSpoolFile->Write(offset, peaks.Bins)
                                       : FSpoolFile->Write(offset, bytesOf(peaks.Peaks))) &&
                       FSpoolFile->Write(offset + peakBytes, bytesOf(fingerprint.Acoustic));
  // After a failed write the entry is left untouched, and the caller keeps the fingerprints in
  // memory instead.
  if (!written) return false;
  // The entry's place and layout are set only after both writes succeed, so ReadSpool never
  // follows an entry to bytes that were not written.
  entry.Place = TPlace::Spool;
  entry.Offset = offset;
  entry.PeaksByBin = peaks.ByBins();
  entry.BinCount = peaks.BinCount;
  entry.Rate = peaks.Rate;
  entry.HighestBin = peaks.HighestBin;
  entry.AcousticItems = static_cast<int64_t>(fingerprint.Acoustic.size());
  return true;
}

void TFingerprintStore::KeepDecoded(int64_t index, TARObject& record, const TFileIdentity* identity) {
  TEntry& entry = FEntries[static_cast<size_t>(index)];
  TLoadedFingerprint fingerprint = TakeFingerprints(record, FWantAcoustic);
  entry.HasPeaks = fingerprint.HasPeaks;
  entry.PeakFrames = fingerprint.Peaks.Frames();
  // Without an identity the entry stays unidentified, and Identity returns null for it.
  if (identity) {
    entry.Identified = true;
    entry.FileIdentity = *identity;
  }
  // A spool that cannot take them (a full disk) leaves them in memory.
  if (!Spool(entry, fingerprint)) KeepInMemory(index, std::move(fingerprint));
}

void TFingerprintStore::KeepInCacheRow(int64_t index, TARObject& record, const TFileIdentity& identity,
                                       bool hasPeaks, int64_t peakFrames) {
  TEntry& entry = FEntries[static_cast<size_t>(index)];
  record.FFTFrameStatsObject.reset();
  // The cache row holds these, so the record's copies are dropped; swapping with an empty vector
  // also frees the vector's storage, which clear would keep.
  TAcousticFingerprint().swap(record.AcousticFingerprint);
  entry.Place = TPlace::CacheRow;
  entry.HasPeaks = hasPeaks;
  // PeakFrames is forced to 0 without peaks; ReadCacheRow later checks the row against this value.
  entry.PeakFrames = hasPeaks ? peakFrames : 0;
  entry.Identified = true;
  entry.FileIdentity = identity;
}

void TFingerprintStore::KeepInMemory(int64_t index, TLoadedFingerprint fingerprint) {
  TEntry& entry = FEntries[static_cast<size_t>(index)];
  entry.Place = TPlace::Memory;
  entry.HasPeaks = fingerprint.HasPeaks;
  entry.PeakFrames = fingerprint.Peaks.Frames();
  // Held as a shared_ptr to const, so Load can hand the same object to many threads.
  FInMemory[static_cast<size_t>(index)] = std::make_shared<const TLoadedFingerprint>(std::move(fingerprint));
}

void TFingerprintStore::KeepFromSource(int64_t index, bool hasPeaks, int64_t peakFrames) {
  TEntry& entry = FEntries[static_cast<size_t>(index)];
  entry.Place = TPlace::Source;
  entry.HasPeaks = hasPeaks;
  entry.PeakFrames = peakFrames;
}

std::unique_ptr<TFingerprintStore::TReader> TFingerprintStore::OpenReader() const {
  return std::make_unique<TReader>();
}

bool TFingerprintStore::ReadSpool(const TEntry& entry, TLoadedFingerprint& fingerprint) const {
  // The layout mirrors Spool: peaks at Offset, acoustic items right after them. A file without
  // peaks is read as if its peaks took no bytes.
  const int64_t peakBytes = entry.HasPeaks ? PeakBytes(entry.PeaksByBin, entry.PeakFrames) : 0;
  const auto acousticBytes = static_cast<size_t>(entry.AcousticItems) * sizeof(uint32_t);
  fingerprint.HasPeaks = entry.HasPeaks;
  if (entry.PeaksByBin) {
    TCompactPeaks& peaks = fingerprint.Peaks;
    peaks.Bins.resize(static_cast<size_t>(peakBytes));
    if (!FSpoolFile->Read(entry.Offset, peaks.Bins)) return false;
    peaks.BinCount = entry.BinCount;
    peaks.Rate = entry.Rate;
    peaks.HighestBin = entry.HighestBin;
  } else if (entry.HasPeaks) {
    fingerprint.Peaks.Peaks.resize(static_cast<size_t>(entry.PeakFrames));
    if (!FSpoolFile->Read(entry.Offset, std::span(reinterpret_cast<uint8_t*>(fingerprint.Peaks.Peaks.data()),
                                                  static_cast<size_t>(peakBytes))))
      return false;
  }
  fingerprint.Acoustic.resize(static_cast<size_t>(entry.AcousticItems));
  if (!FSpoolFile->Read(entry.Offset + peakBytes,
                        std::span(reinterpret_cast<uint8_t*>(fingerprint.Acoustic.data()), acousticBytes)))
    return false;
  // AcousticVaries is not spooled; it is worked out again from the items read back.
  fingerprint.AcousticVaries = AcousticFingerprintVaries(fingerprint.Acoustic);
  return true;
}

TStoredFingerprintReader* TFingerprintStore::RowsOf(TReader& reader) const {
  // FRowsTried limits the open to one attempt per reader, even when it fails, so a missing
  // database is not reopened for every file.
  if (!reader.FRowsTried && !FCacheFile.empty()) {
    reader.FRowsTried = true;
    reader.FRows = TStoredFingerprintReader::Open(FCacheFile, FSettingsKey, FCacheReadOnly);
  }
  return reader.FRows.get();
}

bool TFingerprintStore::ReadCacheRow(int64_t index, TReader& reader, TLoadedFingerprint& fingerprint) const {
  RowsOf(reader);
  const TEntry& entry = Entry(index);
  // A row counts only if its peak presence and frame count agree with what stage 1 recorded; a row
  // replaced during the search fails here, and Load then remakes the fingerprints.
  return reader.FRows &&
         reader.FRows->Read(FFileList[static_cast<size_t>(index)], entry.FileIdentity, true, FWantAcoustic,
                            fingerprint) &&
         fingerprint.HasPeaks == entry.HasPeaks && fingerprint.Peaks.Frames() == entry.PeakFrames;
}

std::shared_ptr<const TLoadedFingerprint> TFingerprintStore::Load(int64_t index, TReader& reader) const {
  const TEntry& entry = Entry(index);
  // Memory entries return the stored shared object itself, without reading anything.
  if (entry.Place == TPlace::Memory) return FInMemory[static_cast<size_t>(index)];
  auto fingerprint = std::make_shared<TLoadedFingerprint>();
  bool found = false;
  switch (entry.Place) {
    // A file never kept gives an empty fingerprint, with no read and no remake.
    case TPlace::None:
    case TPlace::Memory:
      return fingerprint;
    case TPlace::Spool:
      found = ReadSpool(entry, *fingerprint);
      break;
    case TPlace::CacheRow:
      found = ReadCacheRow(index, reader, *fingerprint);
      break;
    case TPlace::Source:
      found = FSource && FSource(index, *fingerprint);
      break;
  }
  // What cannot be read back any more is made again where possible: the
  // file's row was replaced or damaged while the search ran.
  if (!found) {
    *fingerprint = TLoadedFingerprint();
    // The reset means a failed read leaves no partial data behind; if the remake fails as well,
    // the result is made empty again.
    if (FRemake && !FRemake(index, *fingerprint)) *fingerprint = TLoadedFingerprint();
  }
  return fingerprint;
}

}  // namespace sonalyne

namespace sonalyne {

TAcousticFingerprint TFingerprintStore::LoadAcoustic(int64_t index, TReader& reader) const {
  if (!FWantAcoustic) return {};
  const TEntry& entry = Entry(index);
  if (entry.Place == TPlace::CacheRow) {
    // The row's peaks are not read for this.
    TLoadedFingerprint fingerprint;
    // Reads only the row's acoustic items (peaks false, acoustic true) through this reader's
    // connection.
    TStoredFingerprintReader* rows = RowsOf(reader);
    if (rows &&
        rows->Read(FFileList[static_cast<size_t>(index)], entry.FileIdentity, false, true, fingerprint))
      return std::move(fingerprint.Acoustic);
  }
  // Any other place, or a failed row read, falls back to a full Load, and the acoustic items are
  // copied out of the shared result.
  return Load(index, reader)->Acoustic;
}

}  // namespace sonalyne
