#pragma once

#include <QString>
#include <memory>

namespace sonalyne {

class TPlaybackOutput;

// The start of the audio layer, run once when the main window is made.

// True when the decoding libraries loaded at run time have the major versions
// the program was built with.
bool AudioLibrariesMatch();
// The text of the error box when they do not.
QString AudioLibrariesMismatchText();

// The desktop's default audio output; null when there is none.
std::unique_ptr<TPlaybackOutput> OpenDefaultAudioOutput();

}  // namespace sonalyne
