#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace sonalyne {

// What went wrong with a database, in the terms its callers act on.
enum class TDatabaseError {
  None,
  Busy,      // another connection holds the lock beyond the busy timeout
  Damaged,   // not a database, or its content is malformed
  ReadOnly,  // the file or its folder cannot be written
  Full,      // the disk or the file's size limit is full
  CannotOpen,
  Other,
};

class TDatabase;

// One prepared statement of a connection; reset after every Step that ends it.
// Parameters count from 1, columns from 0, as the engine numbers them.
class TStatement {
 public:
  TStatement() = default;
  ~TStatement();
  TStatement(TStatement&& other) noexcept;
  TStatement& operator=(TStatement&& other) noexcept;
  TStatement(const TStatement&) = delete;
  TStatement& operator=(const TStatement&) = delete;

  bool Valid() const { return FStatement != nullptr; }

  void BindInt(int index, int64_t value);
  void BindDouble(int index, double value);
  void BindText(int index, std::string_view text);
  void BindBlob(int index, std::span<const uint8_t> bytes);
  void BindNull(int index);

  // Runs the statement one row on: true while a row is there to read; false
  // when done, with Error() telling a failure from the end.
  bool Step();
  TDatabaseError Error() const { return FError; }
  // Ready to run again with new parameters.
  void Reset();

  bool IsNull(int column) const;
  int64_t ColumnInt(int column) const;
  double ColumnDouble(int column) const;
  std::string ColumnText(int column) const;
  std::span<const uint8_t> ColumnBlob(int column) const;

 private:
  friend class TDatabase;
  explicit TStatement(sqlite3_stmt* statement) : FStatement(statement) {}
  sqlite3_stmt* FStatement = nullptr;
  TDatabaseError FError = TDatabaseError::None;
};

// One connection to a database file. Every call reports failure through its
// result; nothing throws.
class TDatabase {
 public:
  TDatabase() = default;
  ~TDatabase();
  TDatabase(TDatabase&& other) noexcept;
  TDatabase& operator=(TDatabase&& other) noexcept;
  TDatabase(const TDatabase&) = delete;
  TDatabase& operator=(const TDatabase&) = delete;

  // Opens the file, creating it unless readOnly; waits up to busyMilliseconds
  // for a lock held by another connection before giving up.
  static TDatabase Open(const std::filesystem::path& fileName, bool readOnly, int busyMilliseconds,
                        TDatabaseError& error);
  // Opens the file to read only, taking it for one that nobody changes while
  // it is open: no lock is taken and no journal file is looked for or made.
  // For a database in a folder that cannot be written, which the ordinary
  // read-only opening cannot read when its journal is write-ahead.
  static TDatabase OpenUnchanging(const std::filesystem::path& fileName, TDatabaseError& error);
  // Opens an existing file to read only: the ordinary way, or as unchanging
  // when the ordinary way cannot read it (a folder nobody may write); then
  // `unchanging`, when given, is set.
  static TDatabase OpenForReading(const std::filesystem::path& fileName, int busyMilliseconds,
                                  TDatabaseError& error, bool* unchanging = nullptr);

  bool Valid() const { return FDatabase != nullptr; }
  // The file may not be written through this connection.
  bool ReadOnly() const;

  // Runs statements that return no rows.
  TDatabaseError Execute(const std::string& sql);
  // A statement ready to bind and run; not Valid() on failure (see error).
  TStatement Prepare(const std::string& sql, TDatabaseError& error);
  // The first column of the first row of a query; nothing when there is none.
  std::optional<int64_t> QueryInt(const std::string& sql, TDatabaseError& error);

  // The engine's text for the last failure, for a debugger.
  std::string LastErrorText() const;

 private:
  explicit TDatabase(sqlite3* database) : FDatabase(database) {}
  sqlite3* FDatabase = nullptr;
};

// A write transaction: begun at once (taking the write lock, waiting for it as
// the busy timeout allows), rolled back unless committed.
class TTransaction {
 public:
  explicit TTransaction(TDatabase& database);
  ~TTransaction();
  TTransaction(const TTransaction&) = delete;
  TTransaction& operator=(const TTransaction&) = delete;

  TDatabaseError BeginError() const { return FBeginError; }
  TDatabaseError Commit();

 private:
  TDatabase& FDatabase;
  TDatabaseError FBeginError = TDatabaseError::None;
  bool FOpen = false;
};

// The database library in use and its version ("SQLite 3.40.1").
std::string DatabaseLibraryVersionText();

}  // namespace sonalyne
