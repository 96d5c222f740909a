/*
 * Converts between the engine's UTF-8 strings, file-system paths and the QStrings the window
 * shows, and writes sizes, counts, times, durations and the engine's composite TText values in the
 * user's language and locale. ShownText is the hub: it dispatches on a TText's kind to
 * ShownNumber, FileSizeText, ShownDuration or ShownTime, fills message patterns through Filled,
 * and recurses into sentence parts. Figures go through ShownLocale, or through FiguresLocale where
 * grouping is dropped. Plural forms go through QCoreApplication::translate, with a count clamped
 * by PluralCount. Paths are split at the last '/' of their raw bytes.
 */
#include "ui/common/display_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <array>
#include <limits>

#include "search/text/search_texts.h"

namespace sonalyne {

QString ToQString(const std::string& utf8) {
  // The size is passed explicitly, so embedded NUL bytes are kept rather than ending the text.
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToUtf8(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

QString PathToDisplay(const std::filesystem::path& path) {
  // native() is taken as a byte string here; QFile::decodeName turns those bytes into text by Qt's
  // file-name encoding, and PathFromDisplay reverses it with encodeName.
  const std::string& bytes = path.native();
  return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::filesystem::path PathFromDisplay(const QString& text) {
  const QByteArray bytes = QFile::encodeName(text);
  return std::filesystem::path(std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
}

QString WithVisibleControls(const QString& text) {
  QString shown = text;
  // Each UTF-16 unit is replaced in place, so the length never changes: a tab (0x09) becomes
  // U+2409.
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
  // Only '/' is looked for, in the raw bytes: "/music/a.flac" gives the folder "/music/" and the
  // name "a.flac"; a path with no slash has an empty folder and is its own name, and a path ending
  // in '/' has an empty name.
  const size_t slash = bytes.rfind('/');
  return slash == std::string::npos ? std::filesystem::path()
                                    : std::filesystem::path(bytes.substr(0, slash + 1));
}

std::filesystem::path NamePart(const std::filesystem::path& path) {
  const std::string& bytes = path.native();
  const size_t slash = bytes.rfind('/');
  return slash == std::string::npos ? path : std::filesystem::path(bytes.substr(slash + 1));
}

QLocale ShownLocale() {
  QLocale locale;
  // The C locale names no country's customs; its figures stay plain digits.
  if (locale.language() == QLocale::C) locale.setNumberOptions(QLocale::c().numberOptions());
  return locale;
}

namespace {

// Sizes and times have at most four digits before the point: no grouping.
QLocale FiguresLocale() {
  QLocale locale = ShownLocale();
  locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
  return locale;
}

int PluralCount(int64_t count) {
  // translate takes the plural count as an int, so counts are clamped into 0..INT_MAX: 5000000000
  // becomes 2147483647 and -3 becomes 0.
  return static_cast<int>(std::clamp<int64_t>(count, 0, std::numeric_limits<int>::max()));
}

// %1 to %9 become their values in one pass, so a value holding "%2" (a path)
// stays as it is.
QString Filled(const QString& pattern, const std::vector<TText>& values) {
  QString filled;
  filled.reserve(pattern.size());
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const char16_t c = pattern[i].unicode();
    const char16_t next = i + 1 < pattern.size() ? pattern[i + 1].unicode() : u'\0';
    // Only a '%' followed by a digit 1 to 9 that has a matching value is replaced; with two
    // values, "%3" and a lone '%' are copied through unchanged, and "%10" reads as %1 followed by
    // "0".
    if (c == u'%' && next >= u'1' && next <= u'9' && static_cast<size_t>(next - u'1') < values.size()) {
      filled += ShownText(values[static_cast<size_t>(next - u'1')]);
      // Skips the digit just consumed.
      ++i;
      continue;
    }
    filled += pattern[i];
  }
  return filled;
}

}  // namespace

QString FileSizeText(int64_t bytes) {
  const TFileSizeParts parts = FileSizeParts(bytes);
  // A negative Unit means the size is written in bytes; otherwise Unit indexes kUnits, from 0 for
  // KB up to 7 for YB.
  if (parts.Unit < 0) {
    // Exactly one byte takes its own singular text rather than the plural form.
    if (bytes == 1) return QCoreApplication::translate("Units", "1 Byte");
    // A size below zero (a file that is gone) is shown as it is: a negative
    // count leaves %n in place.
    if (bytes < 0)
      return QCoreApplication::translate("Units", "%n Byte", nullptr, -1)
          .replace(QLatin1String("%n"), ShownNumber(bytes));
    return QCoreApplication::translate("Units", "%n Byte", nullptr, PluralCount(bytes));
  }
  static const std::array<const char*, 8> kUnits = {
      QT_TRANSLATE_NOOP("Units", "%1 KB"), QT_TRANSLATE_NOOP("Units", "%1 MB"),
      QT_TRANSLATE_NOOP("Units", "%1 GB"), QT_TRANSLATE_NOOP("Units", "%1 TB"),
      QT_TRANSLATE_NOOP("Units", "%1 PB"), QT_TRANSLATE_NOOP("Units", "%1 EB"),
      QT_TRANSLATE_NOOP("Units", "%1 ZB"), QT_TRANSLATE_NOOP("Units", "%1 YB")};
  // The figure is always written with two decimals, the user's decimal separator and no grouping:
  // a Value of 1.5 with Unit 1 shows as "1.50 MB" in English.
  return QCoreApplication::translate("Units", kUnits[static_cast<size_t>(parts.Unit)])
      .arg(FiguresLocale().toString(parts.Value, 'f', 2));
}

QString ShownNumber(int64_t value) {
  return ShownLocale().toString(static_cast<qlonglong>(value));
}

QString ShownTime(double seconds) {
  // The separator may be more than one byte (U+066B), so it is put in here.
  QString text = ToQString(SecondsToTimeText(seconds));
  // Only the last '.' is replaced, the fraction point of hh:mm:ss.hh; a text with no '.' is left
  // as it is.
  const qsizetype point = text.lastIndexOf(QLatin1Char('.'));
  if (point >= 0) text.replace(point, 1, ShownLocale().decimalPoint());
  return text;
}

QString ShownDuration(int64_t seconds) {
  // Negative seconds are shown as zero.
  if (seconds < 0) seconds = 0;
  // Whole days are split off and the remainder under 86400 goes to the clock: 90061 seconds gives
  // 1 day plus the clock text of 3661 seconds.
  const int64_t days = seconds / 86400;
  const QString clock = ToQString(DurationText(seconds % 86400));
  if (days == 0) return clock;
  //: %1 is the rest of the time as hh:mm:ss.
  return (days == 1 ? QCoreApplication::translate("Units", "1 day %1")
                    : QCoreApplication::translate("Units", "%n days %1", nullptr, PluralCount(days)))
      .arg(clock);
}

QString Translated(TMarkedText text) {
  // A null context marks text that is not translated; its bytes are taken as UTF-8.
  return text.Context != nullptr ? QCoreApplication::translate(text.Context, text.Text)
                                 : QString::fromUtf8(text.Text);
}

QString ShownText(const TText& text) {
  switch (text.Kind()) {
    case TText::TKind::Plain:
      return ToQString(text.PlainText());
    case TText::TKind::Message:
      return Filled(Translated(text.Pattern()), text.Values());
    case TText::TKind::Counted: {
      const TMarkedText& many = text.Pattern();
      // A count of exactly 1 uses the separate One pattern; any other count, including zero and
      // negatives, uses the plural form of Pattern with the count clamped by PluralCount.
      const QString pattern =
          text.Value() == 1
              ? Translated(text.One())
              : QCoreApplication::translate(many.Context, many.Text, nullptr, PluralCount(text.Value()));
      return Filled(pattern, text.Values());
    }
    case TText::TKind::Number:
      return ShownNumber(text.Value());
    case TText::TKind::Size:
      return FileSizeText(text.Value());
    case TText::TKind::Duration:
      return ShownDuration(text.Value());
    case TText::TKind::Time:
      return ShownTime(text.Seconds());
    case TText::TKind::Sentences: {
      QStringList parts;
      // Empty parts are dropped before joining, so no double spaces appear; if no part has text,
      // the result is an empty string.
      for (const TText& part : text.Values())
        if (!part.Empty()) parts << ShownText(part);
      return parts.join(QLatin1Char(' '));
    }
  }
  // Reached only for a kind outside the cases above, which gives an empty string.
  return QString();
}

QString ForLabel(const QString& text) {
  QString label = text;
  // Only CR LF pairs become LF; a lone CR is left.
  label.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return label;
}

}  // namespace sonalyne
