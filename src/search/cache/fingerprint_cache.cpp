/*
 * Stores each file's stage-1 results in one SQLite table keyed by path bytes and settings key, and
 * gives them back only while the file's identity is unchanged. TFingerprintCache::Open readies the
 * database, moving a damaged one aside and starting afresh once. Each reader thread takes its own
 * connection through OpenReader and calls Lookup, which decodes a row and checks its values. Store
 * only queues rows; one writer thread drains the queue in transactions of up to 64 rows.
 * RemoveMissing or Close stops that writer; Close also reports a failed write, or damage any
 * connection saw, and moves a damaged file aside only after its own connection is gone.
 */
#include "search/cache/fingerprint_cache.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <system_error>
#include <unordered_set>
#include <utility>

#include "platform/io/open_file.h"
#include "search/cache/cached_value_checks.h"
#include "search/cache/fingerprint_codec.h"
#include "search/cache/identity_columns.h"

namespace sonalyne {
namespace {

// The table layout; a database of another layout is started afresh.
constexpr int64_t kSchemaVersion = 2;
// How long a connection waits for another program's write to end before it
// gives up on one statement (a reader then misses, the writer retries later).
constexpr int kBusyMilliseconds = 5000;
// Rows per transaction: enough that the commit's cost is spread thin, few
// enough that a search killed at any moment loses little of what it did.
constexpr size_t kBatchRows = 64;
// A batch is written at the latest this long after its first row came.
constexpr auto kBatchDelay = std::chrono::milliseconds(500);
// The writer far behind (another program holding the lock for long) drops
// rows instead of holding the results of thousands of files in memory: at
// most this many fingerprint items (4 bytes each) wait at once.
constexpr int64_t kMaxQueuedItems = int64_t{1} << 24;
// No stored fingerprint is longer than this (ten hours at the smallest FFT size).
constexpr int64_t kMaxStoredItems = int64_t{1} << 23;

// WITHOUT ROWID makes the (path, settings) key the table's own order, so one file keeps one row
// per settings key and a replace overwrites it in place.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS fingerprints("
    " path BLOB NOT NULL, settings TEXT NOT NULL,"
    " device INTEGER NOT NULL, inode INTEGER NOT NULL, size INTEGER NOT NULL, modified_ns INTEGER NOT NULL,"
    " play_time REAL, play_time_absolute REAL, data_length INTEGER, data_frame_size INTEGER,"
    " sample_rate INTEGER, channels INTEGER, channel_flags INTEGER, channel_type INTEGER,"
    " original_resolution INTEGER, loaded_sample_rate INTEGER,"
    " peak_count INTEGER, min_freq INTEGER, max_freq INTEGER, freq_mean REAL, freq_std_dev REAL,"
    " amplitude_mean REAL, amplitude_std_dev REAL, peaks BLOB,"
    " has_acoustic INTEGER, acoustic BLOB,"
    " hash TEXT, artist TEXT, title TEXT,"
    " has_details INTEGER, details_play_time REAL, bit_rate TEXT, details_artist TEXT, details_title TEXT,"
    " album TEXT, format TEXT, audio_size INTEGER, bit_rate_value INTEGER, has_cover INTEGER,"
    " changed_ns INTEGER NOT NULL, born_ns INTEGER NOT NULL,"
    " PRIMARY KEY(path, settings)) WITHOUT ROWID";

// The stored columns after path and settings, in the order of both statements.
constexpr const char* kColumns =
    "device, inode, size, modified_ns, play_time, play_time_absolute, data_length, data_frame_size,"
    " sample_rate, channels, channel_flags, channel_type, original_resolution, loaded_sample_rate,"
    " peak_count, min_freq, max_freq, freq_mean, freq_std_dev, amplitude_mean, amplitude_std_dev, peaks,"
    " has_acoustic, acoustic, hash, artist, title,"
    " has_details, details_play_time, bit_rate, details_artist, details_title, album, format, audio_size,"
    " bit_rate_value, has_cover, changed_ns, born_ns";
// Must equal the names in kColumns: Lookup reads them by position from 0 (device) to 38 (born_ns),
// and InsertSql makes this many placeholders after the two key ones.
constexpr int kColumnCount = 39;

// Columns come back in kColumns order, so the row's column indices are positions in that list, not
// in the table.
std::string SelectSql() {
  return std::string("SELECT ") + kColumns + " FROM fingerprints WHERE path = ?1 AND settings = ?2";
}

// Builds the placeholders ?1 to ?41: ?1 is path, ?2 is settings, the other 39 follow kColumns,
// which is the order WriteBatch binds in.
std::string InsertSql() {
  std::string values;
  for (int i = 1; i <= kColumnCount + 2; ++i)
    values += (i == 1 ? "?" : ", ?") + std::to_string(i);
  return std::string("INSERT OR REPLACE INTO fingerprints(path, settings, ") + kColumns + ") VALUES(" +
         values + ")";
}

// Paths are stored as their native bytes, so names that are not valid text still match exactly;
// the span borrows the path's storage and lives no longer than it.
std::span<const uint8_t> PathBytes(const std::filesystem::path& path) {
  const std::string& native = path.native();
  return {reinterpret_cast<const uint8_t*>(native.data()), native.size()};
}

// Appends to the full name rather than replacing an extension, so "a.db" with "-wal" gives
// "a.db-wal".
std::filesystem::path WithSuffix(const std::filesystem::path& fileName, const std::string& suffix) {
  return std::filesystem::path(fileName.native() + suffix);
}

// The database's companion files, which belong to it and go with it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// Renames a damaged database (and its journal files) out of the way with the
// time as suffix, so nothing is lost that someone may want to look at.
std::filesystem::path MoveAside(const std::filesystem::path& fileName) {
  // The stamp is in UTC and down to the second.
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, ".damaged-%Y%m%d-%H%M%S", &utc);
  const std::filesystem::path aside = WithSuffix(fileName, stamp);
  std::error_code error;
  // Where the rename fails, the damaged file is deleted instead, so the next open cannot find it
  // again.
  std::filesystem::rename(fileName, aside, error);
  if (error) std::filesystem::remove(fileName, error);
  // Each companion follows the database to the same stamped name; a companion that does not exist
  // fails both calls and changes nothing.
  for (const char* suffix : kCompanionSuffixes) {
    std::filesystem::rename(WithSuffix(fileName, suffix), WithSuffix(aside, suffix), error);
    if (error) std::filesystem::remove(WithSuffix(fileName, suffix), error);
  }
  return aside;
}

// Opens the file and makes sure it holds a table this build can use.
// `error` is Damaged when the file is not a usable database.
TDatabase OpenReady(const std::filesystem::path& fileName, bool& readOnly, bool& unchanging,
                    TDatabaseError& error) {
  // The first attempt asks for read-write access; a file that can only be read comes back valid
  // but read-only and is opened again below.
  TDatabase database = TDatabase::Open(fileName, false, kBusyMilliseconds, error);
  readOnly = false;
  unchanging = false;
  if (!database.Valid() || database.ReadOnly()) {
    std::error_code exists;
    // A database that cannot be created and does not exist yet is simply no cache, and the error
    // of the first open is left as it is.
    if (!std::filesystem::exists(fileName, exists)) return TDatabase();
    // The reading open reports through `unchanging` whether the file can be read as one that no
    // other program changes; OpenReader later opens its readers the same way.
    database = TDatabase::OpenForReading(fileName, kBusyMilliseconds, error, &unchanging);
    readOnly = true;
    if (!database.Valid()) return TDatabase();
  }
  if (!readOnly) {
    // Several programs may read while one writes; a change of mode that
    // another connection holds up is not worth failing over.
    error = database.Execute("PRAGMA journal_mode=WAL");
    // Only damage stops the open here; a mode change that is refused for another reason leaves the
    // database in its current mode.
    if (error == TDatabaseError::Damaged) return TDatabase();
    // Its result is not checked: a connection that keeps the stricter mode still works.
    database.Execute("PRAGMA synchronous=NORMAL");
  }
  // user_version is 0 in a database that has never been readied.
  const std::optional<int64_t> version = database.QueryInt("PRAGMA user_version", error);
  if (!version) return TDatabase();
  if (*version != kSchemaVersion) {
    // A read-only file cannot be brought to this layout, so it is not used at all rather than read
    // with the wrong columns.
    if (readOnly) {
      error = TDatabaseError::ReadOnly;
      return TDatabase();
    }
    TTransaction transaction(database);
    if ((error = transaction.BeginError()) != TDatabaseError::None) return TDatabase();
    // The drop happens only for an older or newer layout; version 0 means a new file with no table
    // to drop.
    if (*version != 0 &&
        (error = database.Execute("DROP TABLE IF EXISTS fingerprints")) != TDatabaseError::None)
      return TDatabase();
    if ((error = database.Execute(kCreateTable)) != TDatabaseError::None) return TDatabase();
    if ((error = database.Execute("PRAGMA user_version=" + std::to_string(kSchemaVersion))) !=
        TDatabaseError::None)
      return TDatabase();
    // Drop, create and version change are committed together, so a failed step leaves the old
    // version number, and the next open tries again.
    if ((error = transaction.Commit()) != TDatabaseError::None) return TDatabase();
  } else if (!readOnly) {
    // A table that went missing is simply made again.
    if ((error = database.Execute(kCreateTable)) != TDatabaseError::None) return TDatabase();
  }
  // Counting the rows reads every page of the table, so a truncated or
  // scrambled file shows here, before a search relies on it, and not halfway.
  if (!database.QueryInt("SELECT count(*) FROM fingerprints", error)) {
    // A table of another layout under this build's version is damage too.
    if (error == TDatabaseError::Other) error = TDatabaseError::Damaged;
    // Any other failure keeps its own error, so Open does not move the file aside for it.
    return TDatabase();
  }
  // Preparing the select checks that every column in kColumns exists, which the row count alone
  // does not.
  TStatement probe = database.Prepare(SelectSql(), error);
  if (!probe.Valid()) {
    if (error == TDatabaseError::Other) error = TDatabaseError::Damaged;
    return TDatabase();
  }
  return database;
}

// Said once, when the cache closes: a failed write stops the writing for
// the rest of the search, which goes on without it.
TText WriteFailedNotice(TDatabaseError error) {
  // Write failures have their own sentences only for a full disk and a read-only cache; every
  // other error gets the general one.
  switch (error) {
    case TDatabaseError::None:
      return {};
    case TDatabaseError::Full:
      return SONALYNE_TEXT(
          "Cache",
          "The fingerprint cache could not be written: the disk is full. This search's results "
          "were not kept.");
    case TDatabaseError::ReadOnly:
      return SONALYNE_TEXT(
          "Cache",
          "The fingerprint cache could not be written: it is read-only. This search's results "
          "were not kept.");
    default:
      return SONALYNE_TEXT(
          "Cache", "The fingerprint cache could not be written. This search's results were not kept.");
  }
}

TText DamagedNotice(const std::filesystem::path& aside) {
  //: %1 is the path the damaged cache was moved to.
  return TText::Message(
      SONALYNE_TEXT("Cache",
                    "The fingerprint cache was damaged; it was moved to %1 and a new one was started."),
      {aside.native()});
}

}  // namespace

// Returns a file only when its row matches the path, settings key and whole identity, when the
// acoustic fingerprint is present if wanted, and when it decodes and passes CachedValuesPlausible.
// With `withFingerprints` false the peak and acoustic blobs are not decoded: the result has
// FingerprintsInRow set and is refused by Store.
std::optional<TCachedFile> TCacheReader::Lookup(const std::filesystem::path& fileName,
                                                const TFileIdentity& identity, bool wantAcoustic,
                                                bool withFingerprints) {
  // The statement is reset before each use, since a previous call may have left it anywhere.
  FSelect.Reset();
  FSelect.BindBlob(1, PathBytes(fileName));
  FSelect.BindText(2, FCache.FSettingsKey);
  if (!FSelect.Step()) {
    if (FSelect.Error() == TDatabaseError::Damaged) FCache.Damaged();
    return std::nullopt;
  }
  const TStatement& row = FSelect;
  // 0 and 37 are the positions of device and changed_ns in kColumns.
  const TFileIdentity stored = IdentityOfRow(row, 0, 37);
  const bool hasAcoustic = row.ColumnInt(22) != 0;
  // An older state of the file, or a row made without the acoustic fingerprint that is now wanted,
  // counts as a miss; the row is replaced when the file is decoded and stored again.
  if (stored != identity || (wantAcoustic && !hasAcoustic)) {
    FSelect.Reset();
    return std::nullopt;
  }
  TCachedFile cached;
  cached.FileName = fileName;
  cached.Identity = stored;
  cached.PlayTime = row.ColumnDouble(4);
  cached.PlayTimeAbsolute = row.ColumnDouble(5);
  cached.DataLength = row.ColumnInt(6);
  cached.DataFrameSize = row.ColumnInt(7);
  cached.ChannelInfo =
      TSourceChannelInfo{static_cast<uint32_t>(row.ColumnInt(8)), static_cast<uint32_t>(row.ColumnInt(9)),
                         static_cast<uint32_t>(row.ColumnInt(10)), static_cast<uint32_t>(row.ColumnInt(11)),
                         static_cast<uint32_t>(row.ColumnInt(12))};
  cached.LoadedSampleRate = static_cast<uint32_t>(row.ColumnInt(13));
  // Stays true when the row has no peaks (peak_count NULL), so FrameStats stays null and the
  // plausibility check then wants DataLength 0.
  bool usable = true;
  if (!row.IsNull(14)) {
    auto stats = std::make_unique<TFFTFrameStatsObject>();
    stats->MinFreq = static_cast<int32_t>(row.ColumnInt(15));
    stats->MaxFreq = static_cast<int32_t>(row.ColumnInt(16));
    stats->FreqMean = row.ColumnDouble(17);
    stats->FreqStdDev = row.ColumnDouble(18);
    stats->AmplitudeMean = row.ColumnDouble(19);
    stats->AmplitudeStdDev = row.ColumnDouble(20);
    const int64_t count = row.ColumnInt(14);
    // A negative or huge count is refused before any blob is decoded, so no buffer is sized from
    // it; 2^23 is 8,388,608 items.
    usable = count >= 0 && count <= kMaxStoredItems;
    cached.PeakFrames = count;
    // The stats summary is kept even when the frames are not decoded; PeakFrames then carries
    // their count to the plausibility check.
    if (usable && withFingerprints) {
      const auto blob = row.ColumnBlob(21);
      usable = DecodePeaks({blob.begin(), blob.end()}, count, cached.DataFrameSize, cached.LoadedSampleRate,
                           stats->FFTFrameStats);
    }
    cached.FrameStats = std::move(stats);
  }
  cached.HasAcoustic = hasAcoustic;
  // Set whether or not decoding was skipped for a missing blob, so Store never writes back a file
  // whose fingerprints were not read.
  cached.FingerprintsInRow = !withFingerprints;
  if (usable && hasAcoustic && withFingerprints) {
    const auto blob = row.ColumnBlob(23);
    usable = DecodeAcoustic({blob.begin(), blob.end()}, kMaxStoredItems, cached.Acoustic);
  }
  // A NULL hash means the content was never hashed; WriteBatch writes an empty hash as NULL, so
  // Hash stays empty for both.
  if (!row.IsNull(24)) cached.Hash = row.ColumnText(24);
  cached.Artist = row.ColumnText(25);
  cached.Title = row.ColumnText(26);
  // The file's size and modification time come from the identity rather than the row; they are the
  // same state once the identity has matched.
  if (row.ColumnInt(27) != 0) {
    TFileDetails details;
    details.FileName = fileName;
    details.FileSize = stored.Size;
    details.PlayTime = row.ColumnDouble(28);
    details.BitRate = row.ColumnText(29);
    details.Artist = row.ColumnText(30);
    details.Title = row.ColumnText(31);
    details.Album = row.ColumnText(32);
    details.Format = row.ColumnText(33);
    details.AudioSize = row.ColumnInt(34);
    details.BitRateValue = row.ColumnInt(35);
    details.HasCover = row.ColumnInt(36) != 0;
    details.ModifiedNs = stored.ModifiedNs;
    cached.Details = std::move(details);
  }
  // The row is let go before the checks, so every return after the step leaves the statement
  // reset.
  FSelect.Reset();
  // A row that cannot be read back, or holds values no decoding gives, is
  // recomputed (and replaced).
  if (!usable || !CachedValuesPlausible(cached, FCache.FTrimmed)) return std::nullopt;
  return cached;
}

// The writer thread starts last, after every member it reads is set, and only when the insert
// statement could be prepared.
TFingerprintCache::TFingerprintCache(std::filesystem::path fileName, std::string settingsKey,
                                     TDatabase database, bool readOnly, bool unchanging)
    : FFileName(std::move(fileName)),
      FSettingsKey(std::move(settingsKey)),
      FTrimmed(SettingsKeyTrimsSilence(FSettingsKey)),
      FReadOnly(readOnly),
      FUnchanging(unchanging),
      FDatabase(std::move(database)) {
  if (!FReadOnly) {
    TDatabaseError error = TDatabaseError::None;
    FInsert = FDatabase.Prepare(InsertSql(), error);
  }
  // A read-only cache, or one whose insert cannot be prepared, never starts a writer, and Store
  // then drops every row.
  FWriting = !FReadOnly && FInsert.Valid();
  if (FWriting) FWriter = std::thread([this] { WriterLoop(); });
}

// Returns null when there is no usable database even after one fresh start. `notice` gets the
// damage and read-only sentences; otherwise it keeps what it held.
std::unique_ptr<TFingerprintCache> TFingerprintCache::Open(const std::filesystem::path& fileName,
                                                           const std::string& settingsKey, TText& notice) {
  std::error_code folderError;
  // A failure to make the folder is not reported here; the open below then fails and no cache is
  // used.
  if (fileName.has_parent_path()) std::filesystem::create_directories(fileName.parent_path(), folderError);
  bool readOnly = false;
  bool unchanging = false;
  TDatabaseError error = TDatabaseError::None;
  TDatabase database = OpenReady(fileName, readOnly, unchanging, error);
  // Only damage leads to a second try, and only one: the damaged file is renamed away so the retry
  // makes a new database in its place.
  if (!database.Valid() && error == TDatabaseError::Damaged) {
    // The failed handle is released before the rename.
    database = TDatabase();
    notice = DamagedNotice(MoveAside(fileName));
    database = OpenReady(fileName, readOnly, unchanging, error);
  }
  if (!database.Valid()) return nullptr;
  // A read-only cache still serves lookups; the user is told that nothing of this search will be
  // kept.
  if (readOnly)
    notice = TText::Sentences(
        {std::move(notice), SONALYNE_TEXT("Cache",
                                          "The fingerprint cache cannot be written: it was "
                                          "read, but this search's results were not kept.")});
  return std::unique_ptr<TFingerprintCache>(
      new TFingerprintCache(fileName, settingsKey, std::move(database), readOnly, unchanging));
}

// Anything Close would report is dropped here; a caller who wants the notice calls Close first.
TFingerprintCache::~TFingerprintCache() {
  TText notice;
  Close(notice);
}

// Returns null when the connection or its select cannot be made; the caller then looks nothing up
// on that thread.
std::unique_ptr<TCacheReader> TFingerprintCache::OpenReader() {
  TDatabaseError error = TDatabaseError::None;
  // Readers open the file the way Open did: unchanging when it was found so, read-only when it
  // could only be read.
  TDatabase database = FUnchanging ? TDatabase::OpenUnchanging(FFileName, error)
                                   : TDatabase::Open(FFileName, FReadOnly, kBusyMilliseconds, error);
  if (!database.Valid()) return nullptr;
  TStatement select = database.Prepare(SelectSql(), error);
  if (!select.Valid()) {
    // A damaged database found here is only flagged; it is moved aside when the cache closes.
    if (error == TDatabaseError::Damaged) Damaged();
    return nullptr;
  }
  return std::unique_ptr<TCacheReader>(new TCacheReader(*this, std::move(database), std::move(select)));
}

// Counts the queued memory in fingerprint items; the extra 1 keeps a file without fingerprints
// from counting as nothing. A file with 1000 peaks and 200 acoustic items counts 1201.
int64_t TFingerprintCache::ItemsOf(const TCachedFile& file) {
  return (file.FrameStats ? static_cast<int64_t>(file.FrameStats->FFTFrameStats.size()) : 0) +
         static_cast<int64_t>(file.Acoustic.size()) + 1;
}

// Only queues the file; the writer writes it later, or never when the cache stops writing, is
// closing, or the queue already holds 2^24 items.
void TFingerprintCache::Store(TCachedFile file) {
  // Its row already holds the fingerprints it lacks.
  if (file.FingerprintsInRow) return;
  const int64_t items = ItemsOf(file);
  const std::lock_guard lock(FQueueLock);
  // A file too large for the space left is dropped, not waited for, so a decoding thread never
  // blocks on the writer.
  if (!FWriting || FClosing || FQueuedItems + items > kMaxQueuedItems) return;
  FQueue.push_back(std::move(file));
  FQueuedItems += items;
  // The first row starts the writer's wait for a batch, a full batch ends it.
  if (FQueue.size() == 1 || FQueue.size() >= kBatchRows) FQueueChanged.notify_one();
}

// Loops until closing with an empty queue, or until a batch fails; on closing, each turn takes up
// to 64 of the rows still queued without the delay, so every queued row is written before it
// returns.
void TFingerprintCache::WriterLoop() {
  for (;;) {
    std::vector<TCachedFile> batch;
    {
      std::unique_lock lock(FQueueLock);
      // Waits with no timeout until there is a row or the cache closes.
      FQueueChanged.wait(lock, [this] { return FClosing || !FQueue.empty(); });
      // Rows gather for a moment, so one commit covers many files.
      FQueueChanged.wait_for(lock, kBatchDelay, [this] { return FClosing || FQueue.size() >= kBatchRows; });
      // Ends only once the queue has been drained after closing.
      if (FQueue.empty() && FClosing) return;
      // Takes up to 64 rows; any rest stays for the next turn, whose waits end at once when 64 or
      // more are still queued.
      const size_t take = std::min(FQueue.size(), kBatchRows);
      batch.reserve(take);
      for (size_t i = 0; i < take; ++i) {
        FQueuedItems -= ItemsOf(FQueue.front());
        batch.push_back(std::move(FQueue.front()));
        FQueue.pop_front();
      }
    }
    // The batch is written outside the lock, so Store can keep queueing meanwhile.
    if (const TDatabaseError error = WriteBatch(batch); error != TDatabaseError::None) {
      // The search goes on without the cache; the failure is said when it closes.
      const std::lock_guard lock(FQueueLock);
      // After the first failure the writer stops for good: queued rows are dropped and later Store
      // calls are refused because FWriting is false.
      FWriteFailure = error;
      FWriting = false;
      FQueue.clear();
      FQueuedItems = 0;
      return;
    }
  }
}

// Writes one batch in one transaction and returns None when it was written or given up for a busy
// database; any other error stops the writer. The rows are bound in kColumns order.
TDatabaseError TFingerprintCache::WriteBatch(std::vector<TCachedFile>& batch) {
  TTransaction transaction(FDatabase);
  TDatabaseError error = transaction.BeginError();
  // Another program writing for longer than the busy timeout: this batch is
  // given up, later ones may get through.
  if (error == TDatabaseError::Busy) return TDatabaseError::None;
  // Any other failure to begin ends the writing.
  if (error != TDatabaseError::None) return error;
  for (const TCachedFile& file : batch) {
    TStatement& insert = FInsert;
    insert.Reset();
    // Column 1 is the path and 2 the settings key, the first two placeholders of InsertSql.
    int column = 1;
    insert.BindBlob(column++, PathBytes(file.FileName));
    insert.BindText(column++, FSettingsKey);
    insert.BindInt(column++, static_cast<int64_t>(file.Identity.Device));
    insert.BindInt(column++, static_cast<int64_t>(file.Identity.Inode));
    insert.BindInt(column++, file.Identity.Size);
    insert.BindInt(column++, file.Identity.ModifiedNs);
    insert.BindDouble(column++, file.PlayTime);
    insert.BindDouble(column++, file.PlayTimeAbsolute);
    insert.BindInt(column++, file.DataLength);
    insert.BindInt(column++, file.DataFrameSize);
    insert.BindInt(column++, file.ChannelInfo.Freq);
    insert.BindInt(column++, file.ChannelInfo.Chans);
    insert.BindInt(column++, file.ChannelInfo.Flags);
    insert.BindInt(column++, file.ChannelInfo.CType);
    insert.BindInt(column++, file.ChannelInfo.OrigRes);
    insert.BindInt(column++, file.LoadedSampleRate);
    // peak_count is written from the frames held, so Lookup's count and DataLength agree for a
    // file that was decoded.
    if (file.FrameStats) {
      const TFFTFrameStatsObject& stats = *file.FrameStats;
      insert.BindInt(column++, static_cast<int64_t>(stats.FFTFrameStats.size()));
      insert.BindInt(column++, stats.MinFreq);
      insert.BindInt(column++, stats.MaxFreq);
      insert.BindDouble(column++, stats.FreqMean);
      insert.BindDouble(column++, stats.FreqStdDev);
      insert.BindDouble(column++, stats.AmplitudeMean);
      insert.BindDouble(column++, stats.AmplitudeStdDev);
      insert.BindBlob(column++, EncodePeaks(stats.FFTFrameStats, file.DataFrameSize, file.LoadedSampleRate));
    } else {
      // The eight NULLs stand for peak_count through peaks; a NULL peak_count is what tells Lookup
      // there were no peaks.
      for (int i = 0; i < 8; ++i)
        insert.BindNull(column++);
    }
    insert.BindInt(column++, file.HasAcoustic ? 1 : 0);
    if (file.HasAcoustic) {
      insert.BindBlob(column++, EncodeAcoustic(file.Acoustic));
    } else {
      insert.BindNull(column++);
    }
    // An empty hash is stored as NULL.
    if (file.Hash.empty()) {
      insert.BindNull(column++);
    } else {
      insert.BindText(column++, file.Hash);
    }
    insert.BindText(column++, file.Artist);
    insert.BindText(column++, file.Title);
    insert.BindInt(column++, file.Details ? 1 : 0);
    // Without details the default values are written to keep the column count; has_details 0 makes
    // Lookup skip them.
    const TFileDetails details = file.Details.value_or(TFileDetails());
    insert.BindDouble(column++, details.PlayTime);
    insert.BindText(column++, details.BitRate);
    insert.BindText(column++, details.Artist);
    insert.BindText(column++, details.Title);
    insert.BindText(column++, details.Album);
    insert.BindText(column++, details.Format);
    insert.BindInt(column++, details.AudioSize);
    insert.BindInt(column++, details.BitRateValue);
    insert.BindInt(column++, details.HasCover ? 1 : 0);
    insert.BindInt(column++, file.Identity.ChangedNs);
    insert.BindInt(column++, file.Identity.BornNs);
    insert.Step();
    // The error is read before the reset, which would clear it.
    error = insert.Error();
    insert.Reset();
    // Damage is flagged for Close to move the file aside; the error also ends this batch and the
    // writing.
    if (error == TDatabaseError::Damaged) Damaged();
    if (error != TDatabaseError::None) return error;
  }
  error = transaction.Commit();
  if (error == TDatabaseError::Damaged) Damaged();
  // A commit held up past the busy timeout loses this batch only; the writer goes on with the
  // next.
  return error == TDatabaseError::Busy ? TDatabaseError::None : error;
}

// Deletes the rows, under every settings key, of files under the search roots that the search did
// not list and that no longer exist. It first stops the writer as Close does, so every queued row
// is written before the scan, and Store keeps nothing afterwards.
void TFingerprintCache::RemoveMissing(const std::vector<std::filesystem::path>& roots,
                                      const std::vector<std::filesystem::path>& listed) {
  {
    const std::lock_guard lock(FQueueLock);
    FClosing = true;
  }
  FQueueChanged.notify_all();
  if (FWriter.joinable()) FWriter.join();
  // A read-only cache removes nothing.
  if (FReadOnly || !FDatabase.Valid()) return;

  std::vector<std::string> prefixes;
  for (const auto& root : roots) {
    std::string prefix = root.native();
    // The ending slash keeps a root like /music from matching /music2/a.flac.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    prefixes.push_back(std::move(prefix));
  }
  std::unordered_set<std::string> listedNames;
  listedNames.reserve(listed.size());
  for (const auto& fileName : listed)
    listedNames.insert(fileName.native());

  // Errors only end the pruning early; nothing is reported for them.
  TDatabaseError error = TDatabaseError::None;
  std::vector<std::string> gone;
  {
    // DISTINCT gives one path for the rows of all settings keys.
    TStatement paths = FDatabase.Prepare("SELECT DISTINCT path FROM fingerprints", error);
    while (paths.Valid() && paths.Step()) {
      const auto bytes = paths.ColumnBlob(0);
      std::string path(reinterpret_cast<const char*>(bytes.data()), bytes.size());
      const bool inside = std::any_of(prefixes.begin(), prefixes.end(),
                                      [&](const std::string& prefix) { return path.rfind(prefix, 0) == 0; });
      // Paths outside every root belong to other searches, and listed paths still exist, so
      // neither is examined.
      if (!inside || listedNames.contains(path)) continue;
      // Only what is really gone: a file of a type this search left out, or
      // one it could not read, keeps its row.
      struct stat info {};
      // Only a missing file or a missing folder on its path counts as gone; any other failure to
      // examine it keeps the row.
      const int missing = StatPath(path, info, false);
      if (missing == ENOENT || missing == ENOTDIR) gone.push_back(std::move(path));
    }
    if (paths.Error() == TDatabaseError::Damaged) Damaged();
  }
  if (gone.empty()) return;
  TTransaction transaction(FDatabase);
  // A busy or failed begin leaves every row in place until a later search.
  if (transaction.BeginError() != TDatabaseError::None) return;
  TStatement remove = FDatabase.Prepare("DELETE FROM fingerprints WHERE path = ?1", error);
  if (!remove.Valid()) return;
  for (const std::string& path : gone) {
    remove.Reset();
    // Paths are bound as the same bytes they were read as, so the delete matches the stored key
    // exactly.
    remove.BindBlob(1, {reinterpret_cast<const uint8_t*>(path.data()), path.size()});
    remove.Step();
    // A failed delete leaves the transaction uncommitted, so none of these deletes is committed.
    if (remove.Error() != TDatabaseError::None) return;
  }
  remove = TStatement();
  transaction.Commit();
}

// Stops the writer after it has written what was queued, closes the connection, then adds to
// `notice` what went wrong. Calling it again adds nothing, since both the write failure and the
// damage flag are reset as they are read.
void TFingerprintCache::Close(TText& notice) {
  {
    const std::lock_guard lock(FQueueLock);
    FClosing = true;
  }
  FQueueChanged.notify_all();
  if (FWriter.joinable()) FWriter.join();
  // Statement and database are released before any rename, so the file is closed when it is moved
  // aside.
  FInsert = TStatement();
  FDatabase = TDatabase();
  TText text;
  {
    const std::lock_guard lock(FQueueLock);
    text = WriteFailedNotice(std::exchange(FWriteFailure, TDatabaseError::None));
  }
  // Damage replaces the write failure's sentence, since the cache is started afresh anyway.
  if (FDamaged.exchange(false)) text = DamagedNotice(MoveAside(FFileName));
  if (!text.Empty()) notice = TText::Sentences({std::move(notice), std::move(text)});
}

// Adds the sizes of the database and its companion files; a file that is missing or cannot be
// examined adds 0.
int64_t FingerprintCacheSize(const std::filesystem::path& fileName) {
  int64_t total = 0;
  std::error_code error;
  // Each call reassigns the shared error code, so one missing file does not hide the others'
  // sizes.
  const auto add = [&](const std::filesystem::path& path) {
    const auto size = std::filesystem::file_size(path, error);
    if (!error) total += static_cast<int64_t>(size);
  };
  add(fileName);
  for (const char* suffix : kCompanionSuffixes)
    add(WithSuffix(fileName, suffix));
  return total;
}

// Returns the bytes freed, or -1 with `error` set to the first file that could not be removed and
// why; files removed before it stay removed.
int64_t ClearFingerprintCache(const std::filesystem::path& fileName, std::string& error) {
  // Measured before anything is removed, so the count is what was there.
  const int64_t size = FingerprintCacheSize(fileName);
  std::vector<std::filesystem::path> files{fileName};
  for (const char* suffix : kCompanionSuffixes)
    files.push_back(WithSuffix(fileName, suffix));
  for (const auto& file : files) {
    std::error_code removeError;
    std::filesystem::remove(file, removeError);
    // A file that does not exist is not an error here, so a cache with no companion files clears
    // without complaint.
    if (removeError) {
      error = file.native() + ": " + removeError.message();
      return -1;
    }
  }
  return size;
}

}  // namespace sonalyne
