#include "search/workers/thread_priority.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <thread>

namespace sonalyne {

void LowerCurrentThreadPriority() {
  // On Linux the nice value belongs to the thread, so only this one drops.
  ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 19);
  sched_param parameters{};
  parameters.sched_priority = 0;
  ::pthread_setschedparam(::pthread_self(), SCHED_IDLE, &parameters);
}

int32_t ProcessorCount() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) == 0) {
    const int count = CPU_COUNT(&set);
    if (count > 0) return count;
  }
  const unsigned hardware = std::thread::hardware_concurrency();
  return hardware > 0 ? static_cast<int32_t>(hardware) : 1;
}

}  // namespace sonalyne
