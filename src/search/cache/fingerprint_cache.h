#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/database/database.h"
#include "search/cache/cached_file.h"
#include "search/text/text.h"

namespace sonalyne {

class TFingerprintCache;

// One worker's reading connection. Used by one thread at a time; any failure
// is a miss, so a damaged or locked cache only costs the decoding it would
// have saved.
class TCacheReader {
 public:
  // The row for this path, settings key and identity; nothing when there is
  // none, when it is for another state of the file, or when it lacks the
  // acoustic fingerprint a search that wants one needs. Without
  // withFingerprints the peaks and acoustic items stay in the row.
  std::optional<TCachedFile> Lookup(const std::filesystem::path& fileName, const TFileIdentity& identity,
                                    bool wantAcoustic, bool withFingerprints = true);

 private:
  friend class TFingerprintCache;
  TCacheReader(TFingerprintCache& cache, TDatabase database, TStatement select)
      : FCache(cache), FDatabase(std::move(database)), FSelect(std::move(select)) {}

  TFingerprintCache& FCache;
  TDatabase FDatabase;
  TStatement FSelect;
};

// The fingerprints of one settings key kept between searches in one database
// file, which several searches and programs may use at once. Rows are read by
// the workers through their own readers and written by one writer thread of
// the cache's own, in batches, so a worker never waits for the disk.
class TFingerprintCache {
 public:
  // Opens the database, creating it and its folder when missing. A file that
  // is not a usable database is moved aside (renamed with a suffix) and a new
  // one started; `notice` then says so. A file that cannot be written is read
  // only, which `notice` says too. Null when there is no cache to use at all.
  static std::unique_ptr<TFingerprintCache> Open(const std::filesystem::path& fileName,
                                                 const std::string& settingsKey, TText& notice);
  // Writes what is queued and ends the writer (see Close).
  ~TFingerprintCache();
  TFingerprintCache(const TFingerprintCache&) = delete;
  TFingerprintCache& operator=(const TFingerprintCache&) = delete;

  // A reading connection for one worker; null when none can be opened.
  std::unique_ptr<TCacheReader> OpenReader();

  // Queues a file's results for the writer; returns at once. Dropped when the
  // cache is read-only or the writer is far behind.
  void Store(TCachedFile file);

  // After a completed search: rows of files inside `roots` (an empty root is
  // the whole computer) that are no longer there, and were not listed by the
  // search, are removed. Rows of other folders and settings stay.
  void RemoveMissing(const std::vector<std::filesystem::path>& roots,
                     const std::vector<std::filesystem::path>& listed);

  // Writes what is queued, ends the writer and closes the database. When
  // damage was found while it was in use, the file is moved aside now, so the
  // next search starts a new one; `notice` then says so (else it is left).
  void Close(TText& notice);

  bool ReadOnly() const { return FReadOnly; }

 private:
  friend class TCacheReader;
  TFingerprintCache(std::filesystem::path fileName, std::string settingsKey, TDatabase database,
                    bool readOnly, bool unchanging);

  void WriterLoop();
  // One transaction for a batch; the failure that stops writing, if any.
  TDatabaseError WriteBatch(std::vector<TCachedFile>& batch);
  void Damaged() { FDamaged = true; }
  // What a queued file weighs against the queue's limit.
  static int64_t ItemsOf(const TCachedFile& file);

  // Set once when opened.
  const std::filesystem::path FFileName;
  const std::string FSettingsKey;
  // The rows' fingerprints leave silence out, which their frame counts show.
  const bool FTrimmed;
  const bool FReadOnly;
  // Read without locks: a folder nobody may write holds it (see Open).
  const bool FUnchanging;
  // Found by any connection; read when the cache closes.
  std::atomic<bool> FDamaged{false};

  // The writer's own connection and statement, used only by the writer
  // thread while it runs and by Close and RemoveMissing after it ends.
  TDatabase FDatabase;
  TStatement FInsert;

  // The queue between the workers and the writer, under FQueueLock.
  std::mutex FQueueLock;
  std::condition_variable FQueueChanged;
  std::deque<TCachedFile> FQueue;
  int64_t FQueuedItems = 0;
  bool FClosing = false;
  bool FWriting = true;  // false once writing failed for good
  // Why it failed, said when the cache closes.
  TDatabaseError FWriteFailure = TDatabaseError::None;

  std::thread FWriter;
};

// The bytes the cache's files take (the database with its journal files).
int64_t FingerprintCacheSize(const std::filesystem::path& fileName);

// Deletes the cache's files; the bytes freed, or -1 when a file could not be
// deleted (error then says why).
int64_t ClearFingerprintCache(const std::filesystem::path& fileName, std::string& error);

}  // namespace sonalyne
