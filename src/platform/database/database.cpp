/*
 * Wraps SQLite connections, prepared statements and write transactions, turning every engine
 * result code into a TDatabaseError through ErrorOf. TDatabase opens a file (ordinarily, or as
 * immutable through a percent-encoded URI) and prepares TStatements, which bind parameters, step
 * through rows and read columns. TTransaction begins an immediate transaction in its constructor
 * and rolls back in its destructor unless Commit succeeded. Statements and connections are
 * move-only; a moved-from or failed object holds a null handle, which Valid reports.
 */
#include "platform/database/database.h"

#include <sqlite3.h>

#include <limits>
#include <string>
#include <utility>

namespace sonalyne {
namespace {

// Connections are opened with extended result codes, so only the low byte, the primary code, is
// compared; ROW and DONE count as no error.
TDatabaseError ErrorOf(int code) {
  switch (code & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
      return TDatabaseError::None;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return TDatabaseError::Busy;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return TDatabaseError::Damaged;
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return TDatabaseError::ReadOnly;
    case SQLITE_FULL:
      return TDatabaseError::Full;
    case SQLITE_CANTOPEN:
      return TDatabaseError::CannotOpen;
    default:
      return TDatabaseError::Other;
  }
}

}  // namespace

// A moved-from statement holds null, which sqlite3_finalize accepts as a no-op.
TStatement::~TStatement() {
  sqlite3_finalize(FStatement);
}

TStatement::TStatement(TStatement&& other) noexcept
    : FStatement(std::exchange(other.FStatement, nullptr)), FError(other.FError) {}

// Finalizes this statement before taking the other's; the self-check keeps a self-move from
// finalizing the statement it keeps.
TStatement& TStatement::operator=(TStatement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(FStatement);
    FStatement = std::exchange(other.FStatement, nullptr);
    FError = other.FError;
  }
  return *this;
}

void TStatement::BindInt(int index, int64_t value) {
  sqlite3_bind_int64(FStatement, index, value);
}

void TStatement::BindDouble(int index, double value) {
  sqlite3_bind_double(FStatement, index, value);
}

void TStatement::BindText(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive the call.
  sqlite3_bind_text64(FStatement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void TStatement::BindBlob(int index, std::span<const uint8_t> bytes) {
  // A zero-length blob is still a blob, not NULL.
  static const uint8_t kEmpty = 0;
  // The data pointer of an empty span may be null, which would bind NULL; kEmpty gives a valid
  // address with size 0.
  sqlite3_bind_blob64(FStatement, index, bytes.empty() ? &kEmpty : bytes.data(), bytes.size(),
                      SQLITE_TRANSIENT);
}

void TStatement::BindNull(int index) {
  sqlite3_bind_null(FStatement, index);
}

bool TStatement::Step() {
  if (!FStatement) {
    FError = TDatabaseError::Other;
    return false;
  }
  const int code = sqlite3_step(FStatement);
  if (code == SQLITE_ROW) {
    FError = TDatabaseError::None;
    return true;
  }
  // SQLITE_DONE maps to None, so a false result with Error() None means the rows ended rather than
  // failed.
  FError = ErrorOf(code);
  // Resetting here releases the statement's read lock at once.
  sqlite3_reset(FStatement);
  return false;
}

void TStatement::Reset() {
  if (!FStatement) return;
  sqlite3_reset(FStatement);
  // Clears the bindings too, so a parameter not bound again runs as NULL.
  sqlite3_clear_bindings(FStatement);
}

bool TStatement::IsNull(int column) const {
  return sqlite3_column_type(FStatement, column) == SQLITE_NULL;
}

int64_t TStatement::ColumnInt(int column) const {
  return sqlite3_column_int64(FStatement, column);
}

double TStatement::ColumnDouble(int column) const {
  return sqlite3_column_double(FStatement, column);
}

std::string TStatement::ColumnText(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(FStatement, column));
  const int size = sqlite3_column_bytes(FStatement, column);
  // A NULL column yields a null pointer; it and an empty value both give an empty string.
  return text && size > 0 ? std::string(text, static_cast<size_t>(size)) : std::string();
}

// The span points into the statement's memory and lasts only until the next Step, Reset or
// finalize.
std::span<const uint8_t> TStatement::ColumnBlob(int column) const {
  const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(FStatement, column));
  const int size = sqlite3_column_bytes(FStatement, column);
  if (!bytes || size <= 0) return {};
  return {bytes, static_cast<size_t>(size)};
}

TDatabase::~TDatabase() {
  sqlite3_close_v2(FDatabase);
}

TDatabase::TDatabase(TDatabase&& other) noexcept : FDatabase(std::exchange(other.FDatabase, nullptr)) {}

TDatabase& TDatabase::operator=(TDatabase&& other) noexcept {
  if (this != &other) {
    sqlite3_close_v2(FDatabase);
    FDatabase = std::exchange(other.FDatabase, nullptr);
  }
  return *this;
}

TDatabase TDatabase::Open(const std::filesystem::path& fileName, bool readOnly, int busyMilliseconds,
                          TDatabaseError& error) {
  sqlite3* handle = nullptr;
  // Each connection is used by one thread at a time, so the library's own
  // locking of a connection is not needed.
  const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                    SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
  const int code = sqlite3_open_v2(fileName.c_str(), &handle, flags, nullptr);
  // Wrapping the handle before checking the code closes one SQLite may allocate even when opening
  // fails.
  TDatabase database(handle);
  error = ErrorOf(code);
  if (code != SQLITE_OK) return TDatabase();
  sqlite3_busy_timeout(handle, busyMilliseconds);
  return database;
}

TDatabase TDatabase::OpenUnchanging(const std::filesystem::path& fileName, TDatabaseError& error) {
  // The file's name goes into a URI: every byte but the unreserved ones and
  // the separators is written as %HH.
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  // Each byte of the native path is encoded; a space (0x20) becomes %20.
  for (const unsigned char c : fileName.native()) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' || c == '-' ||
        c == '.' || c == '_' || c == '~') {
      uri.push_back(static_cast<char>(c));
    } else {
      uri += {'%', kHex[c >> 4], kHex[c & 0x0F]};
    }
  }
  uri += "?immutable=1";
  sqlite3* handle = nullptr;
  const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
  const int code = sqlite3_open_v2(uri.c_str(), &handle, flags, nullptr);
  TDatabase database(handle);
  error = ErrorOf(code);
  if (code != SQLITE_OK) return TDatabase();
  return database;
}

TDatabase TDatabase::OpenForReading(const std::filesystem::path& fileName, int busyMilliseconds,
                                    TDatabaseError& error, bool* unchanging) {
  if (unchanging) *unchanging = false;
  TDatabase database = Open(fileName, true, busyMilliseconds, error);
  if (!database.Valid()) return database;
  // In a folder nobody may write, the write-ahead journal's shared memory
  // cannot be made, so not even reading works the ordinary way; nor can
  // anyone change the database there, so it is read as it stands.
  if (database.QueryInt("PRAGMA user_version", error) || error == TDatabaseError::Damaged) return database;
  if (unchanging) *unchanging = true;
  return OpenUnchanging(fileName, error);
}

bool TDatabase::ReadOnly() const {
  // A connection that failed to open counts as read-only.
  return !FDatabase || sqlite3_db_readonly(FDatabase, "main") != 0;
}

TDatabaseError TDatabase::Execute(const std::string& sql) {
  if (!FDatabase) return TDatabaseError::Other;
  return ErrorOf(sqlite3_exec(FDatabase, sql.c_str(), nullptr, nullptr, nullptr));
}

TStatement TDatabase::Prepare(const std::string& sql, TDatabaseError& error) {
  if (!FDatabase) {
    error = TDatabaseError::Other;
    return TStatement();
  }
  sqlite3_stmt* statement = nullptr;
  // Only the first statement in sql is prepared; PERSISTENT tells SQLite the statement will be
  // reused.
  const int code = sqlite3_prepare_v3(FDatabase, sql.c_str(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  error = ErrorOf(code);
  if (code != SQLITE_OK) {
    sqlite3_finalize(statement);
    return TStatement();
  }
  return TStatement(statement);
}

std::optional<int64_t> TDatabase::QueryInt(const std::string& sql, TDatabaseError& error) {
  TStatement statement = Prepare(sql, error);
  if (!statement.Valid()) return std::nullopt;
  // No row gives nothing, with error None; a failed step gives its error.
  if (!statement.Step()) {
    error = statement.Error();
    return std::nullopt;
  }
  const int64_t value = statement.ColumnInt(0);
  // Resetting after the first row releases the read lock the statement holds.
  statement.Reset();
  return value;
}

std::string TDatabase::LastErrorText() const {
  return FDatabase ? sqlite3_errmsg(FDatabase) : "no database";
}

TTransaction::TTransaction(TDatabase& database) : FDatabase(database) {
  // IMMEDIATE takes the write lock now, so a busy database is reported here rather than at the
  // first write.
  FBeginError = FDatabase.Execute("BEGIN IMMEDIATE");
  FOpen = FBeginError == TDatabaseError::None;
}

TTransaction::~TTransaction() {
  if (FOpen) FDatabase.Execute("ROLLBACK");
}

TDatabaseError TTransaction::Commit() {
  // Committing a transaction that never began returns the error that stopped it.
  if (!FOpen) return FBeginError;
  const TDatabaseError error = FDatabase.Execute("COMMIT");
  // A commit that failed leaves the transaction open; the destructor rolls it back.
  if (error == TDatabaseError::None) FOpen = false;
  return error;
}

std::string DatabaseLibraryVersionText() {
  return std::string("SQLite ") + sqlite3_libversion();
}

}  // namespace sonalyne
