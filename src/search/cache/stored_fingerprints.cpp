/*
 * Reads one cached fingerprint row, looked up by path and settings key, through a statement
 * prepared once for the reader's life. Read accepts the row only when its stored identity equals
 * the file's current one and every wanted part decodes; otherwise it returns false with an empty
 * fingerprint. Peaks are first tried as one-byte bins, which become compact peaks directly, then
 * decoded in their general stored form.
 */
#include "search/cache/stored_fingerprints.h"

#include "search/cache/fingerprint_codec.h"
#include "search/cache/identity_columns.h"

namespace sonalyne {
namespace {

// How long a read waits for another program's write before it gives up.
constexpr int kBusyMilliseconds = 5000;
// No stored fingerprint is longer than this (ten hours at the smallest FFT size).
constexpr int64_t kMaxStoredItems = int64_t{1} << 23;

// Identity is in columns 0 to 3 and 10 to 11, as IdentityOfRow(row, 0, 10) reads them; 4 is the
// bin count, 5 the rate, 6 the frame count, 7 the peaks, 8 the acoustic flag and 9 the acoustic
// items.
constexpr const char* kSelect =
    "SELECT device, inode, size, modified_ns, data_frame_size, loaded_sample_rate, peak_count, peaks,"
    " has_acoustic, acoustic, changed_ns, born_ns FROM fingerprints WHERE path = ?1 AND settings = ?2";

std::vector<uint8_t> BlobOf(const TStatement& row, int column) {
  const auto blob = row.ColumnBlob(column);
  return {blob.begin(), blob.end()};
}

bool ReadPeaks(const TStatement& row, TLoadedFingerprint& fingerprint) {
  // A null frame count means no peaks were stored, which is not a failure; HasPeaks just stays
  // false.
  fingerprint.HasPeaks = !row.IsNull(6);
  if (!fingerprint.HasPeaks) return true;
  const int64_t count = row.ColumnInt(6);
  const int64_t bins = row.ColumnInt(4);
  const int64_t rate = row.ColumnInt(5);
  // Caps count at 2^23 (8388608) before decoding sizes its buffers, and keeps the rate within
  // uint32.
  if (count < 0 || count > kMaxStoredItems || rate < 0 || rate > int64_t{UINT32_MAX}) return false;
  std::vector<uint8_t> byBin;
  // A row whose peaks are not one byte a frame falls through to DecodePeaks.
  if (DecodePeakBins(row.ColumnBlob(7), count, byBin))
    return CompactPeaksFromBins(std::move(byBin), bins, static_cast<uint32_t>(rate), fingerprint.Peaks);
  TFFTFrameStats peaks;
  if (!DecodePeaks(BlobOf(row, 7), count, bins, static_cast<uint32_t>(rate), peaks)) return false;
  fingerprint.Peaks = CompactPeaksOf(std::move(peaks), bins, static_cast<uint32_t>(rate));
  return true;
}

}  // namespace

std::unique_ptr<TStoredFingerprintReader> TStoredFingerprintReader::Open(
    const std::filesystem::path& cacheFile, const std::string& settingsKey, bool readOnly) {
  TDatabaseError error = TDatabaseError::None;
  TDatabase database = readOnly ? TDatabase::OpenForReading(cacheFile, kBusyMilliseconds, error)
                                : TDatabase::Open(cacheFile, false, kBusyMilliseconds, error);
  if (!database.Valid()) return nullptr;
  TStatement select = database.Prepare(kSelect, error);
  if (!select.Valid()) return nullptr;
  return std::unique_ptr<TStoredFingerprintReader>(
      new TStoredFingerprintReader(std::move(database), std::move(select), settingsKey));
}

bool TStoredFingerprintReader::Read(const std::filesystem::path& fileName, const TFileIdentity& identity,
                                    bool wantPeaks, bool wantAcoustic, TLoadedFingerprint& fingerprint) {
  fingerprint = TLoadedFingerprint();
  const std::string& native = fileName.native();
  // Clears whatever the last Read left, including a lookup that found no row.
  FSelect.Reset();
  FSelect.BindBlob(1, {reinterpret_cast<const uint8_t*>(native.data()), native.size()});
  FSelect.BindText(2, FSettingsKey);
  if (!FSelect.Step()) return false;
  const TStatement& row = FSelect;
  const bool same = IdentityOfRow(row, 0, 10) == identity;
  bool usable = same && (!wantPeaks || ReadPeaks(row, fingerprint));
  if (usable && wantAcoustic)
    usable = row.ColumnInt(8) != 0 &&
             DecodeAcoustic(BlobOf(row, 9), static_cast<size_t>(kMaxStoredItems), fingerprint.Acoustic);
  // The row's columns are copied out by now, so the statement holds no row between reads.
  FSelect.Reset();
  if (!usable) {
    fingerprint = TLoadedFingerprint();
    return false;
  }
  // Worked out only for a fingerprint that is returned.
  fingerprint.AcousticVaries = AcousticFingerprintVaries(fingerprint.Acoustic);
  return true;
}

}  // namespace sonalyne
