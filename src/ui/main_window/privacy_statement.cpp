#include "ui/main_window/privacy_statement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace sonalyne {

QString PrivacyStatementPath() {
  return PrivacyStatementPath(QCoreApplication::applicationDirPath());
}

QString PrivacyStatementPath(const QString& programFolder) {
  // The data folder is found from the program's own folder (the build
  // system gives the path between the two), so an installed tree works
  // wherever its prefix put it.
  const QDir folder(programFolder);
  for (const QString& candidate :
       {folder.filePath(QStringLiteral("PRIVACY.md")),
        folder.filePath(QStringLiteral(SONALYNE_DATA_FROM_PROGRAM "/PRIVACY.md"))}) {
    const QFileInfo file(candidate);
    if (file.isFile()) return file.canonicalFilePath();
  }
  return QString();
}

}  // namespace sonalyne
