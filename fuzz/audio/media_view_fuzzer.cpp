// What the decoder is shown of a file: the window stays inside the file, the
// replaced bytes inside the window, in order and apart.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio/media_view.h"
#include "platform/io/memory_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace sonalyne;
  using namespace sonalyne::audio_detail;
  TMemoryStream stream(std::span<const uint8_t>(data, size));
  const TMediaView view = PlanMediaView(stream);
  const auto fileSize = static_cast<int64_t>(size);
  if (view.Start < 0 || view.Start > view.End || view.End > fileSize) __builtin_trap();
  int64_t last = view.Start;
  for (const TBytePatch& patch : view.Patches) {
    const auto length = static_cast<int64_t>(patch.Bytes.size());
    if (patch.Offset < last || length == 0 || patch.Offset + length > view.End) __builtin_trap();
    last = patch.Offset + length;
  }
  std::vector<uint8_t> shown(data + view.Start, data + view.End);
  ApplyPatches(view, view.Start, shown.data(), static_cast<int64_t>(shown.size()));
  return 0;
}
