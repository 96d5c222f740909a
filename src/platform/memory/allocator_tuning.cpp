#include "platform/memory/allocator_tuning.h"

#include <malloc.h>

namespace sonalyne {

void TuneAllocator() {
  // Decoders free and allocate frame buffers of changing sizes for every
  // packet. With the allocator's fast bins, each larger request first
  // merges every small freed block of the arena: some five per cent of a
  // search's time. The per-thread caches in front of the bins stay.
  mallopt(M_MXFAST, 0);
}

}  // namespace sonalyne
