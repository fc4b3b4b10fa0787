/*
 * Runs each started routine as a job that holds the outermost coroutine and a handle to the
 * innermost, the one to resume. Awaiting a routine moves that handle inwards, and the end of the
 * inner one moves it back out. A wait notes its kind, deadline and frame in the job, and
 * ResumeWhere compares them with the clocks. Stopping merely sets a flag; the coroutine is freed
 * in a later sweep, since it may be the one now running.
 */
#include "engine/object/scheduler.h"

#include <algorithm>

#include "core/log.h"
#include "engine/object/object.h"
#include "engine/object/time.h"

namespace kivo {

// A started routine, with the routines nested in it.
struct Job {
  // Checks every level from the innermost outwards: if the object of any one has ended, the whole
  // job counts as ended.
  bool HasLostAnObject() const {
    for (Routine::Handle level = innermost; level; level = level.promise().outer) {
      if (level.promise().self.HasEnded()) return true;
    }
    return false;
  }
  // The flag must be tested first: once the routine is freed, innermost points to a coroutine that
  // no longer exists.
  bool IsRunning() const { return !stopped && !HasLostAnObject(); }

  Routine routine;
  Routine::Handle innermost;
  Ref<Component> owner;
  Wait::Until until = Wait::Until::GameTime;
  double deadline = 0;
  int64_t frame = 0;
  bool stopped = false;
};

namespace {

// Polls once a frame, and ends without waiting if the other is not running. An exception in the
// other routine does not reach the one that waits.
Routine Join(RoutineHandle other) {
  while (other.IsRunning()) co_await NextFrame();
}

double ClockFor(Wait::Until until) { return until == Wait::Until::RealTime ? Time::RealElapsed() : Time::Elapsed(); }

void Report(const Job& job, std::exception_ptr exception) {
  try {
    std::rethrow_exception(std::move(exception));
  } catch (const std::exception& thrown) {
    const Component* const owner = job.owner.Get();
    Log::Exception(thrown,
                   owner ? fmt::format("a routine of {} on {}", owner->Reflection().Info().name, owner->Owner().Path())
                         : "a routine");
  }
}

}  // namespace

bool RoutineHandle::IsRunning() const {
  const std::shared_ptr<Job> job = job_.lock();
  return job && job->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const std::shared_ptr<Job> job = job_.lock()) job->stopped = true;
}

std::coroutine_handle<> Routine::Nested::await_suspend(Handle outer) const {
  Promise& promise = inner.handle_.promise();
  promise.outer = outer;
  promise.job = outer.promise().job;
  // Returning the inner handle starts it at once, in the same frame.
  return promise.job->innermost = inner.handle_;
}

void Routine::Nested::await_resume() const {
  if (inner.handle_ && inner.handle_.promise().exception) std::rethrow_exception(inner.handle_.promise().exception);
}

std::coroutine_handle<> Routine::Promise::ReturnToOuter::await_suspend(Handle finished) const noexcept {
  const Promise& promise = finished.promise();
  if (!promise.outer) return std::noop_coroutine();
  // The finished level is left before the check, so the end of its own object does not keep the
  // outer routine from going on.
  promise.job->innermost = promise.outer;
  if (!promise.job->IsRunning()) return std::noop_coroutine();
  return promise.outer;
}

std::suspend_always Routine::Promise::await_transform(Wait wait) {
  job->until = wait.until;
  // At a clock of 10, Seconds(0.5f) gives 10.5. NextFrame gives 10 itself, and the frame number is
  // what makes it wait.
  job->deadline = ClockFor(wait.until) + wait.seconds;
  job->frame = Time::FrameCount();
  return {};
}

Routine::Nested Routine::Promise::await_transform(RoutineHandle other) { return {Join(std::move(other))}; }

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

RoutineHandle Scheduler::Start(Routine routine, Component* owner) {
  if (!routine.handle_) return {};
  const auto job = std::make_shared<Job>();
  job->innermost = routine.handle_;
  // Needed before the first resume, because a wait writes through this pointer.
  job->innermost.promise().job = job.get();
  job->routine = std::move(routine);
  job->owner = owner;
  jobs_.push_back(job);
  Resume(*job);
  return RoutineHandle(job);
}

void Scheduler::StopAll(const Component& owner) {
  for (const auto& job : jobs_) job->stopped |= job->owner == &owner;
}

// The list is taken out before it is freed, since destructors of a routine's locals may start
// others. The loop then clears those too.
void Scheduler::Clear() {
  while (!jobs_.empty()) std::exchange(jobs_, {});
}

size_t Scheduler::Count() const { return std::ranges::count_if(jobs_, &Job::IsRunning); }

void Scheduler::ResumeTimed() {
  ResumeWhere([](const Job& job) {
    // A deadline equal to the clock is due, so NextFrame goes on even while game time stands
    // still.
    return job.until != Wait::Until::EndOfFrame && job.frame < Time::FrameCount() &&
           !(ClockFor(job.until) < job.deadline);
  });
}

void Scheduler::ResumeAtEndOfFrame() {
  ResumeWhere([](const Job& job) { return job.until == Wait::Until::EndOfFrame; });
}

void Scheduler::ResumeWhere(bool (*isDue)(const Job&)) {
  // The count is fixed first, so routines started during the pass wait for a later one. Access is
  // by index because starting them may move the list.
  for (size_t i = 0, count = jobs_.size(); i < count; ++i) {
    if (Job& job = *jobs_[i]; isDue(job) && job.IsRunning()) Resume(job);
  }
  // Freeing a routine runs its locals' destructors, which may start or stop others: so first free, then unlist.
  for (size_t i = 0; i < jobs_.size(); ++i) {
    Job& job = *jobs_[i];
    if (job.IsRunning()) continue;
    job.stopped = true;
    job.routine = {};
  }
  // A job stopped by a destructor after the loop had passed it still has its handle, and stays
  // listed until the next pass frees it.
  std::erase_if(jobs_, [](const auto& job) { return !job->routine.handle_; });
}

void Scheduler::Resume(Job& job) {
  job.innermost.resume();
  if (!job.routine.handle_.done()) return;
  job.stopped = true;
  if (const auto exception = job.routine.handle_.promise().exception) Report(job, exception);
}

}  // namespace kivo
