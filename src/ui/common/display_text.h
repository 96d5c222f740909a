#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <string>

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

// A byte count as the whole window shows sizes, with the decimal separator
// of the user's locale.
QString FileSizeText(int64_t bytes);

// Message texts keep the designed CR LF; a label wants a plain line feed.
QString ForLabel(const QString& text);

}  // namespace sonalyne
