#include "ui/file_actions/trash.h"

#include <sys/stat.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "ui/common/display_text.h"
#include "ui/file_actions/file_presence.h"

namespace sonalyne {
namespace {

QString SystemText(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

QString Tr(const char* text) {
  return QCoreApplication::translate("Trash", text);
}

// The home trash must exist before Qt is asked: when Qt finds no trash
// folder at all it moves the file into the current folder and reports
// success. Empty when the trash is there; otherwise why it is not.
QString HomeTrashProblem() {
  const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (dataHome.isEmpty())
    return Tr(QT_TRANSLATE_NOOP("Trash", "no folder for the trash is known (HOME is not set)"));
  const std::filesystem::path data = PathFromDisplay(dataHome);
  std::error_code error;
  std::filesystem::create_directories(data, error);
  if (error)
    //: %1 is a folder, %2 the system's reason.
    return Tr(QT_TRANSLATE_NOOP("Trash", "the trash cannot be made in %1: %2"))
        .arg(dataHome, QString::fromLocal8Bit(error.message()));
  const std::filesystem::path trash = data / "Trash";
  // The trash holds the user's files: only the user may look into it.
  if (::mkdir(trash.c_str(), 0700) != 0 && errno != EEXIST)
    return Tr(QT_TRANSLATE_NOOP("Trash", "the trash cannot be made in %1: %2"))
        .arg(dataHome, SystemText(errno));
  struct stat info {};
  if (::stat(trash.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
    return Tr(QT_TRANSLATE_NOOP("Trash", "%1 is not a folder")).arg(PathToDisplay(trash));
  return QString();
}

// Qt writes the original path into the trash's information file as it is,
// while the trash format wants it escaped like a URL: a name holding "%" or a
// line break would otherwise come back wrong. Rewrites that line when Qt left
// it bare; Qt records the whole path, or the part below the root of another
// volume.
void EscapeTrashInfoPath(const QString& trashedFile, const std::filesystem::path& original) {
  const std::filesystem::path trashed = PathFromDisplay(trashedFile);
  const std::filesystem::path info =
      trashed.parent_path().parent_path() / "info" / (trashed.filename().native() + ".trashinfo");
  QFile in(PathToDisplay(info));
  if (!in.open(QIODevice::ReadOnly)) return;
  QByteArray content = in.readAll();
  in.close();
  const QByteArray bytes(original.native().data(), static_cast<qsizetype>(original.native().size()));
  for (qsizetype start = 0; start < bytes.size();) {
    const QByteArray recorded = bytes.mid(start);
    const QByteArray bare = "\nPath=" + recorded + "\n";
    const qsizetype at = content.indexOf(bare);
    if (at >= 0) {
      const QByteArray escaped = "\nPath=" + recorded.toPercentEncoding("/") + "\n";
      if (escaped == bare) return;
      content.replace(at, bare.size(), escaped);
      QSaveFile out(in.fileName());
      if (out.open(QIODevice::WriteOnly) && out.write(content) == content.size()) out.commit();
      return;
    }
    const qsizetype slash = bytes.indexOf('/', start);
    if (slash < 0) return;
    start = slash + 1;
  }
}

TTrashOutcome Failed(QString reason) {
  return TTrashOutcome{TTrashOutcome::TKind::Failed, std::move(reason)};
}

}  // namespace

TTrashOutcome MoveFileToTrash(const std::filesystem::path& fileName) {
  if (FileIsGone(fileName)) return TTrashOutcome{TTrashOutcome::TKind::Missing, QString()};
  // Qt takes names as text; a name that does not come back to the same bytes
  // would name another file.
  const QString name = PathToDisplay(fileName);
  if (PathFromDisplay(name) != fileName)
    return Failed(Tr(QT_TRANSLATE_NOOP(
        "Trash", "its name is not valid UTF-8 and cannot be passed to the trash unchanged")));
  if (const QString problem = HomeTrashProblem(); !problem.isEmpty()) return Failed(problem);
  struct stat before {};
  const bool known = ::lstat(fileName.c_str(), &before) == 0;
  QFile file(name);
  if (!file.moveToTrash()) {
    const QString reason = file.errorString();
    return Failed(reason.isEmpty() ? Tr(QT_TRANSLATE_NOOP("Trash", "the trash refused it")) : reason);
  }
  // Anything but a place inside a trash folder is not where it should be.
  if (!file.fileName().startsWith(QLatin1Char('/')))
    return Failed(
        Tr(QT_TRANSLATE_NOOP("Trash", "it was moved to %1 instead of the trash")).arg(file.fileName()));
  EscapeTrashInfoPath(file.fileName(), fileName);
  TTrashOutcome moved{TTrashOutcome::TKind::Moved, QString()};
  if (known) {
    moved.Bytes = static_cast<int64_t>(before.st_size);
    moved.Links = static_cast<uint64_t>(before.st_nlink);
    struct stat after {};
    const std::filesystem::path trashed = PathFromDisplay(file.fileName());
    moved.Copied = ::lstat(trashed.c_str(), &after) == 0 && after.st_dev != before.st_dev;
  }
  return moved;
}

}  // namespace sonalyne
