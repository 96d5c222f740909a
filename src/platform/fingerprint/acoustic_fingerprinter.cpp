#include "platform/fingerprint/acoustic_fingerprinter.h"

#include <chromaprint.h>

#include <algorithm>
#include <cmath>

#include "platform/fingerprint/decimator.h"

namespace sonalyne {

namespace fingerprint_detail {

struct TChromaprintFree {
  void operator()(ChromaprintContext* context) const { chromaprint_free(context); }
};

struct TContext {
  std::unique_ptr<ChromaprintContext, TChromaprintFree> Chromaprint;
  TDecimator Decimator{1};
  // The rate the library was started with: the working rate after
  // decimation, else the stream's own, which the library then resamples.
  uint32_t FeedRate = 0;
};

}  // namespace fingerprint_detail

namespace {

// Samples handed to the library at a time: large enough that its per-call
// work does not count, small enough to stay in the cache.
constexpr size_t kFeedBlock = 4096;
// Samples at the stream's own rate decimated at a time.
constexpr size_t kDecimateBlock = 4096;

// Working-rate samples between two items, fixed by the default algorithm:
// frames of 4096 samples that overlap by two thirds.
constexpr int32_t kItemSamples = 1365;

struct TChromaprintDealloc {
  void operator()(uint32_t* items) const { chromaprint_dealloc(items); }
};

int16_t ToInt16(float sample) {
  // NaN becomes silence; everything beyond full scale is clipped.
  if (std::isnan(sample)) return 0;
  const float scaled = std::clamp(sample * 32767.0f, -32768.0f, 32767.0f);
  return static_cast<int16_t>(std::lrint(scaled));
}

}  // namespace

TAcousticFingerprinter::TAcousticFingerprinter(TPrivate) {}
TAcousticFingerprinter::~TAcousticFingerprinter() = default;

std::unique_ptr<TAcousticFingerprinter> TAcousticFingerprinter::Create(uint32_t sampleRate) {
  // The library needs a little more than its working rate's band to resample.
  if (sampleRate < 1000 || sampleRate > 1'000'000) return nullptr;
  auto fingerprinter = std::make_unique<TAcousticFingerprinter>(TPrivate{});
  auto context = std::make_unique<fingerprint_detail::TContext>();
  context->Chromaprint.reset(chromaprint_new(CHROMAPRINT_ALGORITHM_DEFAULT));
  if (!context->Chromaprint) return nullptr;
  const uint32_t factor = sampleRate % kWorkingRate == 0 ? sampleRate / kWorkingRate : 1;
  context->Decimator = TDecimator(static_cast<int32_t>(factor));
  context->FeedRate = sampleRate / factor;
  if (chromaprint_start(context->Chromaprint.get(), static_cast<int>(context->FeedRate), 1) != 1)
    return nullptr;
  fingerprinter->FContext = std::move(context);
  fingerprinter->FPending.reserve(kFeedBlock);
  fingerprinter->FInput.reserve(2 * kDecimateBlock);
  return fingerprinter;
}

bool TAcousticFingerprinter::Feed(std::span<const float> samples) {
  if (FFailed) return false;
  // Decoders hand over small blocks; decimating a few thousand samples at a
  // time keeps the filter's set-up per call from counting.
  FInput.insert(FInput.end(), samples.begin(), samples.end());
  return FInput.size() < kDecimateBlock || Decimate();
}

bool TAcousticFingerprinter::Decimate() {
  FDecimated.clear();
  FContext->Decimator.Process(FInput, FDecimated);
  FInput.clear();
  return FeedWorking(FDecimated);
}

bool TAcousticFingerprinter::FeedWorking(std::span<const float> samples) {
  while (!samples.empty()) {
    const size_t taken = std::min(samples.size(), kFeedBlock - FPending.size());
    const size_t before = FPending.size();
    FPending.resize(before + taken);
    int16_t* out = FPending.data() + before;
    for (size_t i = 0; i < taken; ++i)
      out[i] = ToInt16(samples[i]);
    samples = samples.subspan(taken);
    if (FPending.size() == kFeedBlock && !Flush()) return false;
  }
  return true;
}

bool TAcousticFingerprinter::Flush() {
  if (FPending.empty()) return true;
  const int fed =
      chromaprint_feed(FContext->Chromaprint.get(), FPending.data(), static_cast<int>(FPending.size()));
  FPending.clear();
  if (fed != 1) FFailed = true;
  return !FFailed;
}

std::vector<uint32_t> TAcousticFingerprinter::Finish() {
  if (FFailed || !Decimate() || !Flush() || chromaprint_finish(FContext->Chromaprint.get()) != 1) return {};
  uint32_t* raw = nullptr;
  int size = 0;
  if (chromaprint_get_raw_fingerprint(FContext->Chromaprint.get(), &raw, &size) != 1) return {};
  const std::unique_ptr<uint32_t, TChromaprintDealloc> owned(raw);
  if (!raw || size <= 0) return {};
  return std::vector<uint32_t>(raw, raw + size);
}

double TAcousticFingerprinter::ItemSeconds() {
  return static_cast<double>(kItemSamples) / kWorkingRate;
}

std::string AcousticLibraryVersionText() {
  return std::string("Chromaprint ") + chromaprint_get_version();
}

}  // namespace sonalyne
