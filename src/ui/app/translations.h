#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QTranslator;

namespace sonalyne {

// Where the window's translations (sonalyne_LANGUAGE.qm) are: beside the
// program in a build, in the program's data folder when installed; found from
// the program's own folder, so the installed tree works under any prefix.
// Empty when neither holds them.
QString TranslationsFolder();
QString TranslationsFolder(const QString& programFolder);

// The window in the user's language: the program's translation for the first
// of `languages` (as QLocale::uiLanguages names them, "de-DE" or "de") that
// has one, with Qt's own translation of its standard buttons and dialogs for
// the same language. English, the program's own language, needs none: a
// language after it is never used. Installed into the application for as long
// as this lives.
class TTranslations {
 public:
  TTranslations();
  ~TTranslations();
  TTranslations(const TTranslations&) = delete;
  TTranslations& operator=(const TTranslations&) = delete;

  // False when no language of the list has a translation (the window then
  // speaks English).
  bool Install(const QStringList& languages, const QString& folder);
  // The language installed ("de", "pt_BR"); empty for English.
  const QString& Language() const { return FLanguage; }

 private:
  void Remove();

  std::unique_ptr<QTranslator> FProgram;
  std::unique_ptr<QTranslator> FQt;
  QString FLanguage;
};

}  // namespace sonalyne
