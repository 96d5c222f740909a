#pragma once

class QPainter;
class QWidget;

namespace sonalyne {

// Draws the style's focus frame inside `widget` when it has the keyboard
// focus, so the window's own drawn controls show where Tab went as the
// style's controls do.
void DrawFocusFrame(const QWidget& widget, QPainter& painter);

}  // namespace sonalyne
