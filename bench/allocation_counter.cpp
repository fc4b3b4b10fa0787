/*
 * The forms of operator new here all go through Allocate, which adds to a total shared by all
 * threads and to the calling thread's own tally. Deletions lower neither, so a stretch of work is
 * measured by the difference between two readings.
 */
#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::int64_t> allocations{0};
thread_local std::int64_t allocationsOnThisThread = 0;

}  // namespace

#if !defined(__SANITIZE_ADDRESS__)
namespace {

void* Allocate(std::size_t size, std::size_t alignment = 0) {
  // Counted before the memory is asked for, so a request that fails counts too.
  allocations.fetch_add(1, std::memory_order_relaxed);
  ++allocationsOnThisThread;
  // malloc(0) may return null, which the check below would take for a failure.
  if (size == 0) size = 1;
  // aligned_alloc is given a multiple of the alignment: 20 bytes aligned to 16 become (20 + 15) /
  // 16 * 16 = 32.
  void* memory =
      alignment ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment) : std::malloc(size);
  if (!memory) throw std::bad_alloc();
  return memory;
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
// free takes back memory from malloc and aligned_alloc alike.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
#endif

namespace kivo::AllocationCounter {

std::int64_t Count() { return allocations.load(std::memory_order_relaxed); }
std::int64_t CountOnThisThread() { return allocationsOnThisThread; }

}  // namespace kivo::AllocationCounter
