#include "ui/main_window/privacy_statement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace sonalyne {

QString PrivacyStatementPath() {
  const QDir programFolder(QCoreApplication::applicationDirPath());
  for (const QString& candidate :
       {programFolder.filePath(QStringLiteral("PRIVACY.md")),
        programFolder.filePath(QStringLiteral("../share/doc/sonalyne/PRIVACY.md"))}) {
    const QFileInfo file(candidate);
    if (file.isFile()) return file.canonicalFilePath();
  }
  return QString();
}

}  // namespace sonalyne
