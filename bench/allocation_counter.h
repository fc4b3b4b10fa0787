// Counts the heap allocations of the whole process, by a replaced global operator new. Only the benchmarks link it.
#pragma once

#include <cstdint>

namespace kivo::AllocationCounter {

std::int64_t Count();  // since the start

}  // namespace kivo::AllocationCounter
