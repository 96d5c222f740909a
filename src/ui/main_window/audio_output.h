#pragma once

#include <QString>

#include "ui/playback/playback_feeder.h"

namespace sonalyne {

// The start of the audio layer, run once when the main window is made.

// True when the decoding libraries loaded at run time have the major versions
// the program was built with.
bool AudioLibrariesMatch();
// The text of the error box when they do not.
QString AudioLibrariesMismatchText();

// Makes the output of the desktop's default audio device (run on the
// playback thread); empty when there is no device.
TPlaybackFeeder::TMakeOutput DefaultAudioOutput();

}  // namespace sonalyne
