#pragma once

#include <QIcon>
#include <QStyle>

namespace sonalyne {

// The program's own icon (from the resources).
QIcon ApplicationIcon();

// An icon of the desktop's icon theme by its freedesktop name, else Qt's
// standard icon.
QIcon ThemeIcon(const char* freedesktopName, QStyle::StandardPixmap fallback);

// A padlock: the theme's, else one drawn here (Qt's standard icons have none).
QIcon LockIcon();
// The sign of a file or group that needs a person's look.
QIcon ReviewIcon();
// The sign of a file with more than one name (hard links).
QIcon OtherNamesIcon();

}  // namespace sonalyne
