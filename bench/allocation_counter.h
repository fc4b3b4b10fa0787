// Counts the heap allocations by a replaced global operator new, for the benchmarks and the tests that link it.
// Under AddressSanitizer, which brings its own, nothing is replaced and nothing counted.
#pragma once

#include <cstdint>

namespace kivo::AllocationCounter {

// Since the start: of the whole process, and of the calling thread alone.
std::int64_t Count();
std::int64_t CountOnThisThread();

}  // namespace kivo::AllocationCounter
