#include "ui/common/display_text.h"

#include <QFile>
#include <QLocale>

#include "search/text/search_texts.h"

namespace sonalyne {

QString ToQString(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToUtf8(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

QString PathToDisplay(const std::filesystem::path& path) {
  const std::string& bytes = path.native();
  return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::filesystem::path PathFromDisplay(const QString& text) {
  const QByteArray bytes = QFile::encodeName(text);
  return std::filesystem::path(std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
}

QString WithVisibleControls(const QString& text) {
  QString shown = text;
  for (QChar& c : shown) {
    // The Control Pictures block holds one sign for each C0 control and DEL.
    if (c.unicode() < 0x20)
      c = QChar(static_cast<char16_t>(0x2400 + c.unicode()));
    else if (c.unicode() == 0x7F)
      c = QChar(static_cast<char16_t>(0x2421));
  }
  return shown;
}

std::filesystem::path FolderPart(const std::filesystem::path& path) {
  const std::string& bytes = path.native();
  const size_t slash = bytes.rfind('/');
  return slash == std::string::npos ? std::filesystem::path()
                                    : std::filesystem::path(bytes.substr(0, slash + 1));
}

std::filesystem::path NamePart(const std::filesystem::path& path) {
  const std::string& bytes = path.native();
  const size_t slash = bytes.rfind('/');
  return slash == std::string::npos ? path : std::filesystem::path(bytes.substr(slash + 1));
}

QString FileSizeText(int64_t bytes) {
  // The separator may be more than one byte (U+066B), so it is put in here.
  QString text = ToQString(FileSizeToText(bytes, '.'));
  const qsizetype point = text.indexOf(QLatin1Char('.'));
  if (point >= 0) text.replace(point, 1, QLocale().decimalPoint());
  return text;
}

QString ForLabel(const QString& text) {
  QString label = text;
  label.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return label;
}

}  // namespace sonalyne
