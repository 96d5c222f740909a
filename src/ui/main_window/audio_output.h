#pragma once

#include <QString>

namespace sonalyne {

// The start of the audio layer, run once when the main window is made.

// True when the decoding libraries loaded at run time have the major versions
// the program was built with.
bool AudioLibrariesMatch();
// The text of the error box when they do not.
QString AudioLibrariesMismatchText();

// Opens the desktop's default audio output; false when there is none.
bool OpenDefaultAudioOutput();

}  // namespace sonalyne
