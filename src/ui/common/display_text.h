#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <string>

#include "search/text/text.h"

namespace sonalyne {

// Conversions between the engine's text and paths and what the window shows.
// Engine text is UTF-8; paths are the file system's bytes, shown decoded but
// never turned back into bytes from what was shown.

QString ToQString(const std::string& utf8);
std::string ToUtf8(const QString& text);

// A path as the window shows it.
QString PathToDisplay(const std::filesystem::path& path);
// A path the user typed or picked, as file-system bytes.
std::filesystem::path PathFromDisplay(const QString& text);

// A name for a one-line cell: control characters (a line break, a tab)
// shown as their visible signs (U+240A for a line feed), not as a break that
// cuts the name off.
QString WithVisibleControls(const QString& text);

// The folder part of a path with its trailing separator, and the name part.
std::filesystem::path FolderPart(const std::filesystem::path& path);
std::filesystem::path NamePart(const std::filesystem::path& path);

// A byte count as the whole window shows sizes: the figures of the engine's
// size text with the user's decimal separator, and the units in the user's
// language ("1.50 MB", "1,50 Mo").
QString FileSizeText(int64_t bytes);
// The locale the window writes figures in: the user's, but plain digits in
// the C locale, which names no country's customs.
QLocale ShownLocale();
// A count with the user's digit grouping ("12,345", "12.345").
QString ShownNumber(int64_t value);
// Seconds as hh:mm:ss.hh with the user's decimal separator.
QString ShownTime(double seconds);
// Whole seconds as hh:mm:ss, after the days in the user's language.
QString ShownDuration(int64_t seconds);
// A marked text of the program in the user's language.
QString Translated(TMarkedText text);
// An engine's text in the user's language, its values written as the
// user's locale writes them.
QString ShownText(const TText& text);

// Message texts keep the designed CR LF; a label wants a plain line feed.
QString ForLabel(const QString& text);

}  // namespace sonalyne
