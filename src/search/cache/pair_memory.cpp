/*
 * Keeps, in the cache database, which files took part in the last completed search of each
 * compare-settings key and which of their pairs matched, so a later search can skip comparing
 * pairs of unchanged files. Three tables hold it: pair_keys numbers each settings string and
 * orders them by a use counter, pair_files maps each path to a dense id along with the identity
 * the file had, and pair_matches stores ordered id pairs with rule and similarity. Recall reads
 * all three inside one snapshot and, whenever a row breaks the rules, gives back no memory.
 * Remember, in one transaction, marks the key as used, evicts the oldest keys and rewrites files
 * and pairs only when they differ from what Recall gave.
 */
#include "search/cache/pair_memory.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "search/cache/identity_columns.h"

namespace sonalyne {
namespace {

// How long a connection waits for another program's write to end.
constexpr int kBusyMilliseconds = 5000;
// The memory of this many compare-settings keys is kept.
constexpr int kKeptKeys = 4;
// Raised whenever what a pair's result depends on changes meaning (a rule
// added or changed), so an older memory is not taken for this build's.
constexpr int kPairRulesVersion = 1;

// pair_files has no rowid and is keyed by (key, path); its changed_ns and born_ns columns are what
// Open probes for to tell the current layout. The index on pair_matches.key serves the per-key
// reads and deletes.
constexpr const char* kCreateTables =
    "CREATE TABLE IF NOT EXISTS pair_keys(id INTEGER PRIMARY KEY, settings TEXT NOT NULL UNIQUE,"
    " used INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS pair_files(key INTEGER NOT NULL, path BLOB NOT NULL, id INTEGER NOT NULL,"
    " device INTEGER NOT NULL, inode INTEGER NOT NULL, size INTEGER NOT NULL, modified_ns INTEGER NOT NULL,"
    " changed_ns INTEGER NOT NULL, born_ns INTEGER NOT NULL, PRIMARY KEY(key, path)) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS pair_matches(key INTEGER NOT NULL, first INTEGER NOT NULL,"
    " second INTEGER NOT NULL, rule INTEGER NOT NULL, similarity INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS pair_matches_key ON pair_matches(key)";

// Paths are stored as blobs of their native bytes, so any bytes round-trip and Recall can match
// them byte for byte.
std::span<const uint8_t> BytesOf(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// The pair tables of an older layout go; the memory starts again empty.
constexpr const char* kDropTables =
    "DROP TABLE IF EXISTS pair_matches; DROP TABLE IF EXISTS pair_files; DROP TABLE IF EXISTS pair_keys";

// The rule must lie in the enum's numbering from SameContent to SameTags and the similarity from
// -1 to 100; Recall discards the whole memory otherwise.
bool ValidReason(int64_t rule, int64_t similarity) {
  return rule >= static_cast<int64_t>(TMatchRule::SameContent) &&
         rule <= static_cast<int64_t>(TMatchRule::SameTags) && similarity >= -1 && similarity <= 100;
}

// A read of several statements from one snapshot.
class TReadSnapshot {
 public:
  // One transaction makes the count, the file rows and the pair rows agree with one another. When
  // BEGIN fails, Open() is false and Recall returns an empty recall.
  explicit TReadSnapshot(TDatabase& database) : FDatabase(database) {
    FOpen = FDatabase.Execute("BEGIN") == TDatabaseError::None;
  }
  ~TReadSnapshot() {
    // Only a transaction that began is ended; the reads wrote nothing, so the commit merely
    // releases the snapshot.
    if (FOpen) FDatabase.Execute("COMMIT");
  }
  TReadSnapshot(const TReadSnapshot&) = delete;
  TReadSnapshot& operator=(const TReadSnapshot&) = delete;
  bool Open() const { return FOpen; }

 private:
  TDatabase& FDatabase;
  bool FOpen = false;
};

// A failed prepare, a missing row and a failed step all read as no key.
std::optional<int64_t> KeyId(TDatabase& database, const std::string& settingsKey) {
  TDatabaseError error = TDatabaseError::None;
  TStatement select = database.Prepare("SELECT id FROM pair_keys WHERE settings = ?1", error);
  if (!select.Valid()) return std::nullopt;
  select.BindText(1, settingsKey);
  if (!select.Step()) return std::nullopt;
  return select.ColumnInt(0);
}

using TPairRow = std::tuple<int64_t, int64_t, int64_t, int64_t>;  // first, second, rule, similarity

}  // namespace

std::string PairMemoryKey(const std::string& cacheSettingsKey, const TSearchOptions& options) {
  char tolerance[32];
  // Seventeen significant digits print any double so that it reads back exactly, so two different
  // tolerances never share a key.
  std::snprintf(tolerance, sizeof tolerance, "%.17g", options.DifferenceTolerance);
  // An option that is off is written as "off", so its value while off does not split the key. The
  // rules version ends the key, so raising it orphans every older memory.
  return cacheSettingsKey + " fv=" + std::to_string(options.AllowedFrequencyVariation) +
         " frv=" + std::to_string(options.AllowedFrameVariation) + " tolerance=" + tolerance +
         " limit=" + (options.PlaytimeLimit ? std::to_string(options.PlaytimeLimitSeconds) : "off") +
         " minimum=" + std::to_string(options.MinimumPlaytime) +
         " acoustic=" + (options.AcousticMatch ? std::to_string(options.AcousticMinimumSimilarity) : "off") +
         " fast=" + (options.FastCompare ? "1" : "0") + " rules=" + std::to_string(kPairRulesVersion);
}

std::unique_ptr<TPairMemory> TPairMemory::Open(const std::filesystem::path& cacheFile, bool readOnly,
                                               std::string settingsKey) {
  TDatabaseError error = TDatabaseError::None;
  // A read-only memory makes no tables; if they are absent, Recall finds no key and knows no file.
  TDatabase database = readOnly ? TDatabase::OpenForReading(cacheFile, kBusyMilliseconds, error)
                                : TDatabase::Open(cacheFile, false, kBusyMilliseconds, error);
  if (!database.Valid()) return nullptr;
  if (!readOnly) {
    TTransaction transaction(database);
    if (transaction.BeginError() != TDatabaseError::None ||
        database.Execute(kCreateTables) != TDatabaseError::None)
      return nullptr;
    // CREATE IF NOT EXISTS leaves an older pair_files as it was, so this probe, which prepares
    // only when both time columns exist, is what detects it; older tables are then dropped and
    // made anew, emptying the memory.
    const bool currentLayout =
        database.Prepare("SELECT changed_ns, born_ns FROM pair_files LIMIT 0", error).Valid();
    if (!currentLayout && (database.Execute(kDropTables) != TDatabaseError::None ||
                           database.Execute(kCreateTables) != TDatabaseError::None))
      return nullptr;
    if (transaction.Commit() != TDatabaseError::None) return nullptr;
  }
  return std::unique_ptr<TPairMemory>(new TPairMemory(std::move(database), readOnly, std::move(settingsKey)));
}

TPairRecall TPairMemory::Recall(const std::vector<TPairMemoryFile>& files) {
  TPairRecall recall;
  recall.Known.assign(files.size(), 0);
  recall.Ids.assign(files.size(), -1);
  // A fresh empty recall, needed because by the time damage is found, recall may already mark
  // files as known.
  const auto nothing = [&] {
    TPairRecall none;
    none.Known.assign(files.size(), 0);
    none.Ids.assign(files.size(), -1);
    return none;
  };
  const TReadSnapshot snapshot(FDatabase);
  if (!snapshot.Open()) return recall;
  const std::optional<int64_t> key = KeyId(FDatabase, FSettingsKey);
  if (!key) return recall;

  TDatabaseError error = TDatabaseError::None;
  const std::optional<int64_t> rows =
      FDatabase.QueryInt("SELECT count(*) FROM pair_files WHERE key = " + std::to_string(*key), error);
  // The count sizes indexOfId; the ids read below must then fill 0 up to the count.
  if (!rows || *rows < 0) return nothing();
  // Files the memory may know: those whose results came from the cache.
  std::unordered_map<std::string_view, int64_t> candidates;
  candidates.reserve(files.size());
  // Only files named, with an identity and loaded from the cache can be known; a file decoded
  // again is compared afresh. The map's keys view the callers' paths, which outlive it.
  for (size_t i = 0; i < files.size(); ++i)
    if (files[i].FileName && files[i].Identity && files[i].FromCache)
      candidates.emplace(files[i].FileName->native(), static_cast<int64_t>(i));

  // By the memory's file number: the search's file (-1: not among them), or
  // -2 for a number no file has.
  std::vector<int64_t> indexOfId(static_cast<size_t>(*rows), -2);
  TStatement select = FDatabase.Prepare(
      "SELECT path, id, device, inode, size, modified_ns, changed_ns, born_ns FROM pair_files WHERE key = ?1",
      error);
  if (!select.Valid()) return nothing();
  select.BindInt(1, *key);
  // Counts the rows: with every id in range and none repeated, seen equal to rows means each
  // number occurs once, e.g. 3 rows with ids 0, 2, 1.
  int64_t seen = 0;
  while (select.Step()) {
    const int64_t id = select.ColumnInt(1);
    // Numbers run from 0 below the number of files, each once.
    if (id < 0 || id >= *rows || indexOfId[static_cast<size_t>(id)] != -2) return nothing();
    // Marked as taken before any matching, so a repeated id is caught even for files outside this
    // search.
    indexOfId[static_cast<size_t>(id)] = -1;
    ++seen;
    const auto path = select.ColumnBlob(0);
    const auto found =
        candidates.find(std::string_view(reinterpret_cast<const char*>(path.data()), path.size()));
    if (found == candidates.end()) continue;
    const auto index = static_cast<size_t>(found->second);
    // Only a file in the very state the memory knew (a content changed with
    // its size and modification time put back still moves the change time).
    if (IdentityOfRow(select, 2, 6) != *files[index].Identity) continue;
    indexOfId[static_cast<size_t>(id)] = found->second;
    recall.Known[index] = 1;
    recall.Ids[index] = id;
  }
  // A failed step or too few rows voids the memory.
  if (select.Error() != TDatabaseError::None || seen != *rows) return nothing();
  select = TStatement();

  TStatement pairs =
      FDatabase.Prepare("SELECT first, second, rule, similarity FROM pair_matches WHERE key = ?1", error);
  if (!pairs.Valid()) return nothing();
  pairs.BindInt(1, *key);
  while (pairs.Step()) {
    const int64_t first = pairs.ColumnInt(0);
    const int64_t second = pairs.ColumnInt(1);
    const int64_t rule = pairs.ColumnInt(2);
    const int64_t similarity = pairs.ColumnInt(3);
    // Each pair must name two different ids in range with a valid reason; anything else voids the
    // memory.
    if (first < 0 || first >= *rows || second < 0 || second >= *rows || first == second ||
        !ValidReason(rule, similarity))
      return nothing();
    const int64_t a = indexOfId[static_cast<size_t>(first)];
    const int64_t b = indexOfId[static_cast<size_t>(second)];
    // An id that no file row holds means the tables disagree.
    if (a == -2 || b == -2) return nothing();
    // A pair with a file not known now is skipped; the search compares it again.
    if (a < 0 || b < 0) continue;
    recall.Pairs.push_back(
        {a, b, TMatchReason{static_cast<TMatchRule>(rule), static_cast<int32_t>(similarity)}});
  }
  if (pairs.Error() != TDatabaseError::None) return nothing();
  // Set only on full success; Remember compares it with the number of files it would write.
  recall.KeptFiles = *rows;
  return recall;
}

bool TPairMemory::Remember(const std::vector<TPairMemoryFile>& files, const TMatchesList& matches,
                           const TPairRecall& recall) {
  // A read-only memory is never written, so false here leaves it as it was.
  if (FReadOnly) return false;
  TTransaction transaction(FDatabase);
  if (transaction.BeginError() != TDatabaseError::None) return false;
  TDatabaseError error = TDatabaseError::None;
  std::optional<int64_t> key = KeyId(FDatabase, FSettingsKey);
  // The first search of this key adds its row with used 0 and reads back the number the database
  // gave it.
  if (!key) {
    TStatement insert = FDatabase.Prepare("INSERT INTO pair_keys(settings, used) VALUES(?1, 0)", error);
    if (!insert.Valid()) return false;
    insert.BindText(1, FSettingsKey);
    insert.Step();
    if (insert.Error() != TDatabaseError::None) return false;
    key = KeyId(FDatabase, FSettingsKey);
    if (!key) return false;
  }
  const std::string id = std::to_string(*key);
  // This key becomes the most recently used; keys beyond the kept number go.
  const std::string older =
      "(SELECT id FROM pair_keys ORDER BY used DESC LIMIT -1 OFFSET " + std::to_string(kKeptKeys) + ")";
  // With used values 3, 5 and 7 this key gets 8. The current key is then at the top, so the
  // eviction below, which skips the four most recently used keys, never removes it; with six keys
  // the two oldest lose their files, pairs and key rows.
  if (FDatabase.Execute("UPDATE pair_keys SET used = (SELECT max(used) FROM pair_keys) + 1 WHERE id = " +
                        id) != TDatabaseError::None ||
      FDatabase.Execute("DELETE FROM pair_files WHERE key IN " + older +
                        "; DELETE FROM pair_matches WHERE key IN " + older +
                        "; DELETE FROM pair_keys WHERE id IN " + older) != TDatabaseError::None)
    return false;

  // The files: kept as they are when the memory knew every one and no other,
  // else written anew, each numbered by its place in this search.
  std::vector<int64_t> ids(files.size(), -1);
  // Counts the files that would be written, those with a name and identity; every one must be
  // known for the stored list to stay.
  int64_t taking = 0;
  bool allKnown = recall.Known.size() == files.size();
  for (size_t i = 0; i < files.size(); ++i) {
    if (!files[i].FileName || !files[i].Identity) continue;
    ++taking;
    if (!allKnown || recall.Known[i] == 0) allKnown = false;
  }
  // Stored files equal this search's set only if all are known and their number equals what the
  // memory held: 5 held and 5 known keep it; 6 held with one gone means 5 ≠ 6 and a rewrite.
  const bool filesKept = allKnown && taking == recall.KeptFiles;
  if (filesKept) {
    ids = recall.Ids;
  } else {
    // Rewritten files are numbered 0 upwards in search order, the dense numbering Recall demands.
    if (FDatabase.Execute("DELETE FROM pair_files WHERE key = " + id) != TDatabaseError::None) return false;
    TStatement insert = FDatabase.Prepare(
        "INSERT INTO pair_files(key, path, id, device, inode, size, modified_ns, changed_ns, born_ns) "
        "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
        error);
    if (!insert.Valid()) return false;
    int64_t next = 0;
    for (size_t i = 0; i < files.size(); ++i) {
      if (!files[i].FileName || !files[i].Identity) continue;
      const TFileIdentity& identity = *files[i].Identity;
      ids[i] = next++;
      insert.Reset();
      insert.BindInt(1, *key);
      insert.BindBlob(2, BytesOf(files[i].FileName->native()));
      insert.BindInt(3, ids[i]);
      insert.BindInt(4, static_cast<int64_t>(identity.Device));
      insert.BindInt(5, static_cast<int64_t>(identity.Inode));
      insert.BindInt(6, identity.Size);
      insert.BindInt(7, identity.ModifiedNs);
      insert.BindInt(8, identity.ChangedNs);
      insert.BindInt(9, identity.BornNs);
      insert.Step();
      if (insert.Error() != TDatabaseError::None) return false;
    }
  }

  // The pairs, between files the memory holds; a pair with any other file is
  // compared again next time anyway.
  std::vector<TPairRow> rows;
  for (const TMatchItem& match : matches) {
    // Matches whose indexes fall outside the file list are skipped, as are files without an id
    // (-1).
    if (match.Index1 < 0 || match.Index2 < 0 || match.Index1 >= static_cast<int64_t>(files.size()) ||
        match.Index2 >= static_cast<int64_t>(files.size()))
      continue;
    const int64_t first = ids[static_cast<size_t>(match.Index1)];
    const int64_t second = ids[static_cast<size_t>(match.Index2)];
    if (first < 0 || second < 0) continue;
    rows.emplace_back(first, second, static_cast<int64_t>(match.Reason.Rule), match.Reason.Similarity);
  }
  // Sorted so that equality with the remembered pairs does not depend on order.
  std::sort(rows.begin(), rows.end());
  if (filesKept) {
    std::vector<TPairRow> kept;
    // Remembered pairs are turned back into memory ids; when they equal the new ones, only the use
    // mark and eviction are committed.
    for (const TRememberedPair& pair : recall.Pairs)
      kept.emplace_back(recall.Ids[static_cast<size_t>(pair.First)],
                        recall.Ids[static_cast<size_t>(pair.Second)], static_cast<int64_t>(pair.Reason.Rule),
                        pair.Reason.Similarity);
    std::sort(kept.begin(), kept.end());
    if (kept == rows) return transaction.Commit() == TDatabaseError::None;
  }
  // Otherwise this key's pairs are replaced as a whole.
  if (FDatabase.Execute("DELETE FROM pair_matches WHERE key = " + id) != TDatabaseError::None) return false;
  TStatement insert = FDatabase.Prepare(
      "INSERT INTO pair_matches(key, first, second, rule, similarity) VALUES(?1, ?2, ?3, ?4, ?5)", error);
  if (!insert.Valid()) return false;
  for (const auto& [first, second, rule, similarity] : rows) {
    insert.Reset();
    insert.BindInt(1, *key);
    insert.BindInt(2, first);
    insert.BindInt(3, second);
    insert.BindInt(4, rule);
    insert.BindInt(5, similarity);
    insert.Step();
    if (insert.Error() != TDatabaseError::None) return false;
  }
  insert = TStatement();
  return transaction.Commit() == TDatabaseError::None;
}

}  // namespace sonalyne
