/*
 * Finds the translations folder relative to the program and installs, for the first usable
 * language of a list, the program's .qm file and Qt's base translation into the application.
 * TTranslations owns both translators: Install first removes any earlier pair, and the destructor
 * removes them, each unregistered from the application before it is destroyed.
 */
#include "ui/app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace sonalyne {
namespace {

constexpr const char* kFolderName = "translations";

}  // namespace

QString TranslationsFolder() {
  return TranslationsFolder(QCoreApplication::applicationDirPath());
}

// Candidates in order: a "translations" folder right beside the program, then one under the data
// folder relative to the program. The first that is a directory wins, returned as its canonical
// path with links resolved.
QString TranslationsFolder(const QString& programFolder) {
  const QDir folder(programFolder);
  for (const QString& candidate :
       {folder.filePath(QString::fromLatin1(kFolderName)),
        folder.filePath(QStringLiteral(SONALYNE_DATA_FROM_PROGRAM "/") + QString::fromLatin1(kFolderName))}) {
    const QFileInfo found(candidate);
    if (found.isDir()) return found.canonicalFilePath();
  }
  return QString();
}

TTranslations::TTranslations() = default;

TTranslations::~TTranslations() {
  Remove();
}

bool TTranslations::Install(const QStringList& languages, const QString& folder) {
  Remove();
  if (folder.isEmpty()) return false;
  // Copied so it can be rewritten: "de-DE" becomes "de_DE". An English, C or POSIX entry ends the
  // search with false, so a language listed after English is never installed.
  for (QString language : languages) {
    language.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (language == QLatin1String("C") || language == QLatin1String("POSIX") ||
        language == QLatin1String("en") || language.startsWith(QLatin1String("en_")))
      return false;
    // "pt_BR" has its own translation or shares the one of "pt".
    for (const QString& name : {language, language.section(QLatin1Char('_'), 0, 0)}) {
      auto program = std::make_unique<QTranslator>();
      const QString file = folder + QStringLiteral("/sonalyne_") + name + QStringLiteral(".qm");
      if (!QFileInfo::exists(file) || !program->load(file)) continue;
      FProgram = std::move(program);
      QCoreApplication::installTranslator(FProgram.get());
      FLanguage = name;
      // Qt's own texts (the buttons of message boxes, the file dialogs) in
      // the same language, when the system has them.
      auto qt = std::make_unique<QTranslator>();
      // A missing Qt translation does not undo the program's one; Install still returns true.
      if (qt->load(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        FQt = std::move(qt);
        QCoreApplication::installTranslator(FQt.get());
      }
      return true;
    }
  }
  return false;
}

// With nothing installed this only clears the language.
void TTranslations::Remove() {
  if (FQt) QCoreApplication::removeTranslator(FQt.get());
  if (FProgram) QCoreApplication::removeTranslator(FProgram.get());
  FQt.reset();
  FProgram.reset();
  FLanguage.clear();
}

}  // namespace sonalyne
