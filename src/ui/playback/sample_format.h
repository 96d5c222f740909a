#pragma once

#include <QAudioFormat>
#include <cstdint>

namespace sonalyne {

// Writes `frames` interleaved float frames of `inChannels` channels to out in
// the layout `format` asks for (its sample format and channel count). Out
// must hold frames x format.bytesPerFrame() bytes. Channels are fitted: mono
// goes to every output channel, a mono output gets the mean of the inputs,
// otherwise input channel c plays on output c and extra outputs are silent.
// Samples beyond -1..1 are clipped.
void ConvertForOutput(const float* in, int64_t frames, int inChannels, const QAudioFormat& format, char* out);

// The format the desktop's device is fed with: the device's own, with
// float samples made integer ones when it states none.
QAudioFormat OutputFormatFor(const QAudioFormat& preferred);

}  // namespace sonalyne
