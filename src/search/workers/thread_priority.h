#pragma once

#include <cstdint>

namespace sonalyne {

// Lowers the calling thread to the lowest priority (nice 19, and the idle
// scheduling class where the system allows it), so a long search leaves the
// machine usable. Other threads of the process keep their own priority.
void LowerCurrentThreadPriority();

// Logical processors this process may run on (at least 1).
int32_t ProcessorCount();

}  // namespace sonalyne
