#include "platform/audio/fft_plan_cache.h"

#include <map>
#include <mutex>

#include "platform/audio/fftw_buffer.h"

namespace sonalyne::audio_detail {
namespace {

class TPlanCache {
 public:
  TPlanCache() = default;
  TPlanCache(const TPlanCache&) = delete;
  TPlanCache& operator=(const TPlanCache&) = delete;
  ~TPlanCache() {
    for (auto& [size, plan] : FPlans)
      fftwf_destroy_plan(plan);
  }

  fftwf_plan Get(int size) {
    std::lock_guard<std::mutex> lock(FMutex);
    if (auto found = FPlans.find(size); found != FPlans.end()) return found->second;
    // The arrays only show the planner the layout and alignment; FFTW_ESTIMATE
    // leaves them untouched and plans quickly and the same way every run.
    TFftwFloats in = AllocateFftwFloats(static_cast<size_t>(size));
    TFftwFloats out = AllocateFftwFloats(2 * (static_cast<size_t>(size) / 2 + 1));
    if (!in || !out) return nullptr;
    fftwf_plan plan =
        fftwf_plan_dft_r2c_1d(size, in.get(), reinterpret_cast<fftwf_complex*>(out.get()), FFTW_ESTIMATE);
    if (plan) FPlans.emplace(size, plan);
    return plan;
  }

 private:
  std::mutex FMutex;
  std::map<int, fftwf_plan> FPlans;
};

}  // namespace

fftwf_plan RealForwardPlan(int size) {
  static TPlanCache cache;
  return cache.Get(size);
}

}  // namespace sonalyne::audio_detail
