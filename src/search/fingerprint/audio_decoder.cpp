#include "search/fingerprint/audio_decoder.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/audio/channel_type.h"
#include "platform/audio/resample_mixer.h"
#include "platform/audio/spectrum.h"
#include "platform/fingerprint/acoustic_fingerprinter.h"
#include "platform/io/open_file.h"
#include "search/fingerprint/frame_estimate.h"
#include "search/fingerprint/peak_extraction.h"
#include "search/fingerprint/silence_measure.h"

namespace sonalyne {
namespace {

// Raised by the decoding steps and caught by DecodeSpectra, which keeps the
// frames decoded so far. The text is for a debugger only; nobody shows it.
class TDecodeFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

constexpr char kSourcePositionFailed[] = "BASS_ChannelSetPosition() failed.";
constexpr char kMixerPositionFailed[] = "BASS_Mixer_ChannelSetPosition() failed.";
constexpr char kCapacityExceeded[] =
    "Allocated memory not enough for FFT buffer. Source audio file might be corrupt.";
constexpr char kSpectrumFailed[] = "BASS_ChannelGetData returned DW_ERROR.";

// The peak array is reserved from the length estimate only up to this many
// frames (4 MB): a damaged length must not reserve memory for nothing.
constexpr int64_t kMaxReservedFrames = int64_t{1} << 20;

bool StopRequested(const std::atomic<bool>* terminate) {
  return terminate && terminate->load(std::memory_order_relaxed);
}

// Frames are counted against the capacity the length estimate allows, though
// only their peaks (and, when asked, the acoustic fingerprint made from the
// same samples) are kept, so a stream that delivers more than it claimed
// fails as it would with a buffer of that size. kDecodeOk at the end of the
// stream, kDecodeCannotOpen without data, kDecodeError on a stop request;
// throws TDecodeFailure on a decoding error.
int32_t DecodeFrames(TDecodeStream& source, TResampleMixer& mixer, const TARDecodeSettings& settings,
                     TSilence& silence, TFFTFrameStats& peaks, TAcousticFingerprinter* acoustic,
                     const std::atomic<bool>* terminate) {
  const int32_t bins = settings.FFTSize / 2;
  const int64_t frames = EstimateFrameCount(source, mixer);
  if (frames <= 0) return kDecodeCannotOpen;
  const int64_t frameBytes = int64_t{bins} * 4;
  const int64_t capacity = SpectraCapacityBytes(frames, bins, source.Info().CType);
  peaks.reserve(static_cast<size_t>(std::min(capacity / frameBytes, kMaxReservedFrames)));

  if (settings.TrimSilence) {
    if (!MeasureSilence(source, silence)) throw TDecodeFailure(kSourcePositionFailed);
    // The mixer takes the source from its first non-silent sample.
    if (!mixer.SetSourcePosition(silence.StartBytes)) throw TDecodeFailure(kMixerPositionFailed);
  }

  // The frame during which a file source reached its end is padded and not
  // stored. A WMA length is an estimate, so WMA runs until the mixer is dry.
  const bool dropLastFrame = source.PushQueuedBytes() == -1 && source.Info().CType != kCTypeStreamWma;
  std::vector<float> spectrum(static_cast<size_t>(bins));
  int64_t used = 0;
  while (mixer.IsActive() != TChannelActivity::Stopped) {
    if (StopRequested(terminate)) return kDecodeError;
    used += frameBytes;
    if (used > capacity) throw TDecodeFailure(kCapacityExceeded);
    if (settings.TrimSilence && source.GetPosition() > silence.EndPosition) break;
    const int32_t written = mixer.GetSpectrum(spectrum.data(), settings.FFTSize);
    if (written < 0) throw TDecodeFailure(kSpectrumFailed);
    if (written == 0) break;
    if (dropLastFrame && source.GetPosition() >= source.GetLength()) break;
    peaks.push_back(TFFTFrameStat{PeakFrequencyOfSpectrum(spectrum.data(), bins, settings.SampleRate)});
    // Exactly the samples of the stored frames: the same silence is trimmed
    // from both fingerprints.
    if (acoustic) acoustic->Feed(mixer.LastMonoBlock());
  }
  return kDecodeOk;
}

void ResetOutputs(TARObject& record) {
  std::vector<float>().swap(record.Data);
  record.DataFrameSize = 0;
  record.DataLength = 0;
  record.PlayTime = 0;
  record.PlayTimeAbsolute = 0;
  record.StatedPlayTime = -1;
  record.BASSChannelInfo = TSourceChannelInfo{};
  record.LoadedSampleRate = 0;
  record.FFTFrameStatsObject.reset();
  TAcousticFingerprint().swap(record.AcousticFingerprint);
}

}  // namespace

int32_t DecodeSpectra(TARObject& record, const TARDecodeSettings& settings,
                      std::unique_ptr<TDecodeStream> source, TFFTFrameStats& peaks,
                      const std::atomic<bool>* terminate) {
  peaks.clear();
  if (!source) return kDecodeCannotOpen;
  const TChannelInfo& info = source->Info();
  record.BASSChannelInfo = TSourceChannelInfo{info.SampleRate, info.Channels, info.Flags, info.CType, 0};
  // Without a rate or channels there is nothing to resample or measure.
  if (info.SampleRate == 0 || info.Channels == 0) return kDecodeCannotOpen;
  if (!TSpectrumAnalyser::ValidSize(settings.FFTSize)) return kDecodeError;

  std::unique_ptr<TResampleMixer> mixer;
  try {
    // Only the channels' mean is analysed, so it is what gets resampled.
    mixer = TResampleMixer::Create(*source, settings.SampleRate, TMixerChannels::Mono);
  } catch (...) {
    return kDecodeError;
  }
  if (!mixer) return kDecodeMixerFailed;

  std::unique_ptr<TAcousticFingerprinter> acoustic;
  if (settings.AcousticFingerprint) {
    try {
      acoustic = TAcousticFingerprinter::Create(settings.SampleRate);
    } catch (...) {
      // Without it the file still gets its peaks.
    }
  }
  TSilence silence;
  int32_t code = kDecodeOk;
  try {
    code = DecodeFrames(*source, *mixer, settings, silence, peaks, acoustic.get(), terminate);
  } catch (...) {
    // A decoding error, or memory for the peaks running out: the frames so
    // far are kept.
    code = kDecodeError;
  }
  // Like the peaks, the acoustic fingerprint covers what was decoded, also
  // after an error or a stop.
  TAcousticFingerprint().swap(record.AcousticFingerprint);
  if (acoustic) {
    try {
      record.AcousticFingerprint = acoustic->Finish();
    } catch (...) {
      TAcousticFingerprint().swap(record.AcousticFingerprint);
    }
  }

  std::vector<float>().swap(record.Data);
  record.DataLength = static_cast<int64_t>(peaks.size());
  record.DataFrameSize = settings.FFTSize / 2;
  record.PlayTime = source->BytesToSeconds(source->GetLength());
  record.StatedPlayTime = source->StatedSeconds();
  if (settings.TrimSilence) {
    const double trimmed = record.PlayTime - source->BytesToSeconds(silence.StartBytes) -
                           source->BytesToSeconds(silence.EndBytes);
    // Both scans count the whole of a silent file; it has no audio, not less.
    record.PlayTimeAbsolute = std::max(0.0, trimmed);
  }
  record.LoadedSampleRate = settings.SampleRate;
  mixer.reset();
  source.reset();
  return code;
}

int32_t CreateAudioObject(TARObject& record, const TARDecodeSettings& settings,
                          const std::atomic<bool>* terminate) {
  try {
    ResetOutputs(record);
    if (!record.FileName) return kDecodeFileMissing;
    if (record.FileInMemory) return kDecodeCannotOpen;
    struct stat info {};
    if (const int error = StatPath(*record.FileName, info); error == ENOENT || error == ENOTDIR)
      return kDecodeFileMissing;

    std::unique_ptr<TDecodeStream> source =
        TDecodeStream::Open(*record.FileName, kOpenDecode | kOpenFloat | kOpenPrescan, terminate);
    if (!source) return kDecodeCannotOpen;

    TFFTFrameStats peaks;
    const int32_t code = DecodeSpectra(record, settings, std::move(source), peaks, terminate);
    auto stats = std::make_unique<TFFTFrameStatsObject>();
    stats->FFTFrameStats = std::move(peaks);
    FillFrameStatsSummary(*stats);
    record.FFTFrameStatsObject = std::move(stats);
    return code;
  } catch (...) {
    return kDecodeError;
  }
}

}  // namespace sonalyne
