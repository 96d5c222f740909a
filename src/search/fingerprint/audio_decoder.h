#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/audio/decode_stream.h"
#include "search/fingerprint/decode_result.h"
#include "search/fingerprint/decode_settings.h"
#include "search/model/audio_object.h"

namespace sonalyne {

// Decodes the file at *record.FileName, resampled to settings.SampleRate,
// into its fingerprint: the peak frequency of every FFT frame of
// settings.FFTSize samples, without the digital silence at both ends when
// settings.TrimSilence is set. With settings.AcousticFingerprint the same
// mono samples also make the record's acoustic fingerprint in the same pass.
// Every output field of the record is set (FileName, FileInMemory and
// FileInMemorySize are inputs; an in-memory image cannot be decoded here and
// gives kDecodeCannotOpen). Returns a kDecode... code; never throws.
//
// `terminate`, when set and true, ends decoding at the next frame, like an
// error: the frames decoded so far make the fingerprint and the result is
// kDecodeError. Set while the file is being opened, it ends the open at once
// (kDecodeCannotOpen).
//
// Each spectrum is reduced to its peak as it is produced, so Data stays empty
// and memory does not grow with the FFT size; DataLength and DataFrameSize
// say how many spectra of how many values were decoded.
int32_t CreateAudioObject(TARObject& record, const TARDecodeSettings& settings,
                          const std::atomic<bool>* terminate = nullptr);

// The decoding step of CreateAudioObject on an opened float source: fills
// BASSChannelInfo, DataFrameSize, DataLength, PlayTime, PlayTimeAbsolute,
// LoadedSampleRate and AcousticFingerprint of the record and puts the peak of
// every counted frame into `peaks`. Releases the source on every path. Never
// throws.
int32_t DecodeSpectra(TARObject& record, const TARDecodeSettings& settings,
                      std::unique_ptr<TDecodeStream> source, TFFTFrameStats& peaks,
                      const std::atomic<bool>* terminate = nullptr);

}  // namespace sonalyne
