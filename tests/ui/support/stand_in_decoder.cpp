#include "ui/support/stand_in_decoder.h"

#include <chrono>
#include <thread>

#include "search/fingerprint/decode_result.h"

namespace sonalyne::test {

void TStandInDecoder::InstallIn(TSearchRun& run) const {
  run.Decode = [calls = Calls, terminated = Terminated, holdAll = HoldAll, delay = DelayMs](
                   TARObject& record, const TARDecodeSettings&, const std::atomic<bool>* terminate) {
    ++*calls;
    const auto stopped = [terminate] { return terminate != nullptr && terminate->load(); };
    const bool hold = holdAll || record.FileName->filename().native().find("hold") != std::string::npos;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(delay);
    while (!stopped() && (hold || std::chrono::steady_clock::now() < until))
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    if (stopped()) *terminated = true;
    record.FFTFrameStatsObject = std::make_unique<TFFTFrameStatsObject>();
    record.PlayTime = 30;
    // Not a finished decode: a stand-in's results stay out of the fingerprint
    // cache, so every search of a test decodes (and can be held) again.
    return kDecodeError;
  };
  // The details are left to the window's own reading, which tests hold.
  run.ReadDetails = nullptr;
}

}  // namespace sonalyne::test
