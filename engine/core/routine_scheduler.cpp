/*
 * Drives coroutines from slots in a growing table. Start moves a coroutine frame into a slot and
 * steps it at once. From then on Tick asks WaitIsOver for each slot in start order and steps those
 * that are due. Each step goes through Resume, which also retires a routine that finished or was
 * stopped and then resumes the routines waiting for it. A step can call back into the scheduler
 * and make the table reallocate, so code that goes on after a step looks its entry up again by
 * slot number.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace engine {
namespace {
// Time stamps are sums of frame times; a hair of tolerance keeps "wait 1 s"
// from slipping a frame when sixty 1/60 s steps add up to 0.9999999.
constexpr double kTimeTolerance = 1e-7;
}  // namespace

// An exception ends a routine like a return: the coroutine still reaches its final suspend point,
// so done() holds and Resume retires it.
void Routine::promise_type::unhandled_exception() noexcept {
  Log::Error("A routine ended with an exception");
}

uint64_t RoutineClock::Frame() {
  return Runtime::Current().time().frameCount();
}
double RoutineClock::ScaledTime() {
  return Runtime::Current().time().time();
}
double RoutineClock::RealTime() {
  return Runtime::Current().time().realTime();
}

RoutineScheduler::~RoutineScheduler() {
  Clear();
}

void RoutineScheduler::Clear() {
  for (uint32_t slot = 1; slot < entries_.size(); ++slot) {
    Entry& e = entries_[slot];
    if (e.used && !e.resuming && e.coroutine) e.coroutine.destroy();
    uint32_t nextGeneration = e.generation + 1;
    e = Entry{};
    e.generation = nextGeneration;
  }
  // Slot 0 stays behind as the null entry, so the next new slot is 1 again.
  entries_.resize(1);
  free_.clear();
  order_.clear();
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine, std::string name) {
  // On each early return the Routine parameter still owns the frame, and its destructor frees it
  // without running a step.
  if (!routine.valid()) return {};
  if (!host.object().activeInHierarchy() || host.object().destroying()) {
    Log::Warning("A routine cannot start on an object that is switched off: " + name,
                 &host.object());
    return {};
  }
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(entries_.size());
    entries_.emplace_back();
  }
  Entry& e = entries_[slot];
  e.used = true;
  e.stopped = false;
  e.host = host.handle();
  e.name = std::move(name);
  e.coroutine = routine.Release();
  order_.push_back(slot);
  // Built before the first step, because that step may move the entries and leave e dangling. A
  // routine in slot 3, generation 1, that finishes at once returns {3, 1} while the entry is
  // already at generation 2, so IsRunning gives false.
  RoutineHandle handle{slot, e.generation};
  Resume(slot);
  return handle;
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle handle) {
  if (handle.slot == 0 || handle.slot >= entries_.size()) return nullptr;
  Entry& e = entries_[handle.slot];
  return (e.used && e.generation == handle.generation) ? &e : nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle handle) const {
  return const_cast<RoutineScheduler*>(this)->Find(handle);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  const Entry* e = Find(handle);
  return e && !e->stopped;
}

std::size_t RoutineScheduler::RunningCount() const {
  return static_cast<std::size_t>(std::count_if(order_.begin(), order_.end(), [&](uint32_t s) {
    return entries_[s].used && !entries_[s].stopped;
  }));
}

FrameWake RoutineScheduler::NextWake(const TimeState& time) const {
  FrameWake wake;
  for (uint32_t slot : order_) {
    const Entry& e = entries_[slot];
    if (!e.used || e.stopped || !e.coroutine) continue;
    const RoutineWait& w = e.coroutine.promise().wait;
    switch (w.kind) {
      case RoutineWait::Kind::None:
      case RoutineWait::Kind::NextFrame:
      case RoutineWait::Kind::Until:
        wake.EveryFrame();
        break;
      case RoutineWait::Kind::ScaledSeconds:
        wake.DueAtScaled(w.until, time.time(), time.timeScale());
        break;
      case RoutineWait::Kind::RealSeconds:
        wake.DueIn(w.until - time.realTime());
        break;
      case RoutineWait::Kind::Routine:
        break;  // woken by the routine it waits for
    }
  }
  return wake;
}

void RoutineScheduler::Stop(RoutineHandle handle, const Component* host) {
  Entry* e = Find(handle);
  if (!e || e->stopped) return;
  if (host && e->host != host->handle()) return;
  e->stopped = true;
  // A routine that stops itself is still executing, and its frame must not be destroyed under it.
  // It is only flagged here, and Resume retires it once the step returns.
  if (!e->resuming) Retire(handle.slot);
}

void RoutineScheduler::StopNamed(const Component& host, std::string_view name) {
  // Stop can erase from order_, so the loop walks a copy.
  for (uint32_t slot : std::vector<uint32_t>(order_)) {
    Entry& e = entries_[slot];
    if (e.used && !e.stopped && e.host == host.handle() && e.name == name)
      Stop({slot, e.generation});
  }
}

void RoutineScheduler::StopAllOf(const Component& host) {
  for (uint32_t slot : std::vector<uint32_t>(order_)) {
    Entry& e = entries_[slot];
    if (e.used && !e.stopped && e.host == host.handle()) Stop({slot, e.generation});
  }
}

void RoutineScheduler::Retire(uint32_t slot) {
  Entry& e = entries_[slot];
  if (e.coroutine) e.coroutine.destroy();
  // Raising the generation makes every handle to the ended routine stale before the slot is
  // reused.
  uint32_t nextGeneration = e.generation + 1;
  e = Entry{};
  e.generation = nextGeneration;
  std::erase(order_, slot);
  free_.push_back(slot);
}

void RoutineScheduler::Resume(uint32_t slot) {
  Entry* e = &entries_[slot];
  e->resuming = true;
  // Cleared before the step so that an old wait cannot be mistaken for the one the next co_await
  // records.
  e->coroutine.promise().wait = {};
  Routine::Handle coroutine = e->coroutine;
  coroutine.resume();
  // The step may have started routines (entries_ may have grown) or stopped this one.
  e = &entries_[slot];
  e->resuming = false;
  if (!e->stopped && !coroutine.done()) return;
  RoutineHandle ended{slot, e->generation};
  // Retired before its waiters run, so they already see this routine as ended and may reuse its
  // slot.
  Retire(slot);
  ResumeWaitersOf(ended);
}

void RoutineScheduler::ResumeWaitersOf(RoutineHandle ended) {
  // A routine waiting for this one carries on in the same frame, as if the
  // awaited steps had been its own.
  for (uint32_t waiter : std::vector<uint32_t>(order_)) {
    Entry& w = entries_[waiter];
    if (!w.used || w.stopped || w.resuming) continue;
    const RoutineWait& wait = w.coroutine.promise().wait;
    if (wait.kind == RoutineWait::Kind::Routine && wait.other == ended) Resume(waiter);
  }
}

bool RoutineScheduler::WaitIsOver(const Entry& e) const {
  const RoutineWait& w = e.coroutine.promise().wait;
  const TimeState& t = Runtime::Current().time();
  // Even WaitSeconds(0) gives up the rest of its frame, since timed waits also need a higher frame
  // count.
  bool laterFrame = t.frameCount() > w.frame;
  switch (w.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame:
      return laterFrame;
    case RoutineWait::Kind::ScaledSeconds:
      // With until at 1.0, a clock at 0.99999995 passes, because adding 1e-7 brings it above 1.0.
      return laterFrame && t.time() + kTimeTolerance >= w.until;
    case RoutineWait::Kind::RealSeconds:
      return laterFrame && t.realTime() + kTimeTolerance >= w.until;
    case RoutineWait::Kind::Routine:
      // Catches routines retired by Stop or by a lost host, which do not resume their waiters
      // directly.
      return !IsRunning(w.other);
    case RoutineWait::Kind::Until:
      return laterFrame && (!w.predicate || w.predicate());
  }
  return true;
}

void RoutineScheduler::Tick() {
  // Routines started during this pass are not in the copy; Start has already run their first step.
  for (uint32_t slot : std::vector<uint32_t>(order_)) {
    Entry& e = entries_[slot];
    if (!e.used || e.stopped || e.resuming) continue;
    auto* host = dynamic_cast<Component*>(ObjectTable::Resolve(e.host));
    // A routine whose host is gone or inactive is dropped without another step, not paused.
    if (!host || !host->object().activeInHierarchy()) {
      Retire(slot);
      continue;
    }
    if (WaitIsOver(e)) Resume(slot);
  }
}

}  // namespace engine
