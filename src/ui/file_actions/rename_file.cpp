#include "ui/file_actions/rename_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace sonalyne {
namespace {

TRenameOutcome Outcome(int error) {
  if (error == EEXIST) return {TRenameOutcome::TKind::Exists, QString()};
  return {TRenameOutcome::TKind::Failed, QString::fromLocal8Bit(std::strerror(error))};
}

// For file systems without an atomic no-replace rename: a hard link fails
// when the name is taken. Without hard links either, the name is checked
// just before an ordinary rename.
TRenameOutcome RenameByLink(const char* from, const char* to) {
  if (::link(from, to) == 0) {
    if (::unlink(from) == 0) return {TRenameOutcome::TKind::Renamed, QString()};
    const int error = errno;
    ::unlink(to);
    return Outcome(error);
  }
  if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP && errno != EMLINK) return Outcome(errno);
  struct stat info {};
  if (::lstat(to, &info) == 0) return Outcome(EEXIST);
  if (::rename(from, to) == 0) return {TRenameOutcome::TKind::Renamed, QString()};
  return Outcome(errno);
}

}  // namespace

QString NewNameProblem(const QString& name) {
  if (name.isEmpty()) return QCoreApplication::translate("Rename", "Please enter a name.");
  if (name.contains(QLatin1Char('/')))
    return QCoreApplication::translate("Rename", "A file name cannot contain \"/\".");
  if (name.contains(QChar(u'\0')))
    return QCoreApplication::translate("Rename", "A file name cannot contain a NUL character.");
  if (name == QLatin1String(".") || name == QLatin1String(".."))
    return QCoreApplication::translate("Rename", "\".\" and \"..\" cannot be file names.");
  return QString();
}

TRenameOutcome RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
    return {TRenameOutcome::TKind::Renamed, QString()};
  // EINVAL: the file system cannot rename without replacing.
  if (errno != EINVAL && errno != ENOSYS) return Outcome(errno);
  return RenameByLink(from.c_str(), to.c_str());
}

}  // namespace sonalyne
