#pragma once

#include <QIcon>
#include <QStyle>

namespace sonalyne {

// The program's own icon (from the resources).
QIcon ApplicationIcon();

// An icon of the desktop's icon theme by its freedesktop name, else Qt's
// standard icon.
QIcon ThemeIcon(const char* freedesktopName, QStyle::StandardPixmap fallback);

}  // namespace sonalyne
