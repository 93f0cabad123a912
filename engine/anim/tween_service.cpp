/*
 * Runs tweens, sequences of tweens and the registered state animators, all moved on by
 * AdvanceAnimations once per pass. The Tweens functions build a Tween and store it in a slot of
 * the service; the caller gets a handle of slot and generation, through which it is changed,
 * appended to a sequence or ended. TweenWork holds the logic that the handles, the static
 * functions and the pass share. Setters and completion calls are outside code that may end tweens,
 * so handles are resolved again after such calls, and ended tweens keep their storage until the
 * next pass.
 */
#include "engine/anim/tween_service.h"

#include <algorithm>
#include <string>

#include "engine/anim/state_animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/graphic.h"

namespace engine {
namespace {

// Process-wide, so a handle kept from before a reset (or from an earlier
// runtime) never matches a tween made later in the same slot.
uint64_t nextGeneration = 0;

Vec3 LerpVec(Vec3 a, Vec3 b, float t) {
  return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}

}  // namespace

// One record serves all kinds: moves and scales use from and to, fades and value tweens use
// fromValue and toValue. Moves, scales and fades read their start value when they first run, not
// when they are made.
struct TweenService::Tween {
  enum class Kind { Move, MoveX, MoveY, Scale, Fade, Value, Interval, Callback, Sequence };
  uint64_t generation = 0;
  Kind kind = Kind::Interval;
  bool hasTarget = false;
  Handle target;  // a scene object, or the graphic of a fade
  Vec3 from, to;
  float fromValue = 0, toValue = 0;
  std::function<void(float)> setter;
  std::function<void()> onComplete;  // a callback step: the call itself
  float duration = 0;
  float delayLeft = 0;
  Ease ease = Ease::OutQuad;
  bool realTime = false;
  int loops = 1;
  int loopsDone = 0;
  double elapsed = 0;  // inside the current loop, after the delay
  bool started = false;
  bool doneThisLoop = false;  // inside a sequence
  uint32_t parent = 0;        // the sequence's slot when nested
  std::vector<TweenHandle> children;
};

struct TweenService::Impl {
  std::vector<std::unique_ptr<Tween>> slots{1};  // slot 0 is the null handle
  std::vector<uint32_t> freeSlots;
  std::vector<TweenHandle> playing;  // tweens on their own (not inside a sequence)
  // Ended tweens are kept until the next frame's pass: a callback may end
  // (or reset) tweens the running code still points at.
  std::vector<std::unique_ptr<Tween>> ended;
  Ease defaultEase = Ease::OutQuad;
  std::vector<Handle> animators;
};

TweenService::TweenService() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is a complete type, as unique_ptr needs to delete it.
TweenService::~TweenService() = default;

TweenService& TweenService::Install(Runtime& runtime) {
  if (auto* s = runtime.GetService<TweenService>()) return *s;
  return runtime.AddService(std::make_unique<TweenService>());
}

TweenService* TweenService::Current() {
  if (!Runtime::Exists()) return nullptr;
  return &Install(Runtime::Current());
}

namespace {
TweenService* Existing() {
  return Runtime::Exists() ? Runtime::Current().GetService<TweenService>() : nullptr;
}
}  // namespace

TweenService::Tween* TweenService::Resolve(const TweenHandle& h) const {
  if (h.slot_ == 0 || h.slot_ >= impl_->slots.size()) return nullptr;
  Tween* t = impl_->slots[h.slot_].get();
  return t && t->generation == h.generation_ ? t : nullptr;
}

TweenHandle TweenService::Make(Tween tween) {
  // Counting before use makes the first number 1, which leaves 0 to mark a freed tween. When slot
  // 3 is given out again its tween has a higher number, so an old handle to slot 3 resolves to
  // nothing.
  tween.generation = ++nextGeneration;
  uint32_t slot;
  if (!impl_->freeSlots.empty()) {
    slot = impl_->freeSlots.back();
    impl_->freeSlots.pop_back();
  } else {
    slot = static_cast<uint32_t>(impl_->slots.size());
    impl_->slots.emplace_back();
  }
  impl_->slots[slot] = std::make_unique<Tween>(std::move(tween));
  TweenHandle h(slot, impl_->slots[slot]->generation);
  // Future steps of a sequence are listed here too; Playing drops them once Append has set their
  // parent.
  impl_->playing.push_back(h);
  return h;
}

// --- The work, shared by the handles, the statics and the frame pass ------------

class TweenWork {
 public:
  using Tween = TweenService::Tween;
  using Kind = Tween::Kind;

  explicit TweenWork(TweenService& s) : s_(s), m_(*s.impl_) {}

  Tween* Get(TweenHandle h) { return s_.Resolve(h); }
  TweenHandle HandleOf(uint32_t slot) {
    Tween* t = m_.slots[slot].get();
    return TweenHandle(slot, t ? t->generation : 0);
  }

  // The target object of a tween (nullptr when it has none or it is gone).
  static SceneObject* TargetObject(const Tween& t) {
    Tracked* target = ObjectTable::Resolve(t.target);
    if (auto* o = dynamic_cast<SceneObject*>(target)) return o;
    if (auto* c = dynamic_cast<Component*>(target)) return &c->object();
    return nullptr;
  }
  static bool TargetGone(const Tween& t) {
    // A tween without a target is never gone. An object that still resolves but is released counts
    // as gone, and so does a component on it.
    if (!t.hasTarget) return false;
    Tracked* target = ObjectTable::Resolve(t.target);
    if (!target) return true;
    auto* c = dynamic_cast<Component*>(target);
    SceneObject* o = c ? &c->object() : dynamic_cast<SceneObject*>(target);
    return !o || o->released();
  }

  // What a tween works on: the scene object of a move or scale, the graphic
  // of a fade, nothing for the other kinds.
  struct Subject {
    SceneObject* object = nullptr;
    Graphic* graphic = nullptr;
  };
  // False when the tween's kind needs a subject and its target is not one.
  static bool SubjectOf(const Tween& t, Subject& subject) {
    Tracked* target = ObjectTable::Resolve(t.target);
    switch (t.kind) {
      case Kind::Move:
      case Kind::MoveX:
      case Kind::MoveY:
      case Kind::Scale:
        subject.object = dynamic_cast<SceneObject*>(target);
        return subject.object != nullptr;
      case Kind::Fade:
        subject.graphic = dynamic_cast<Graphic*>(target);
        return subject.graphic != nullptr;
      default:
        return true;
    }
  }

  // Reads the start values; false when the target is gone.
  static bool Start(Tween& t) {
    // The start values are read once per tween, so a looping sequence keeps the first ones: a step
    // that moved an object from 0 to 5 begins its second loop at 0 again.
    if (t.started) return true;
    if (TargetGone(t)) return false;
    Subject subject;
    if (!SubjectOf(t, subject)) return false;
    if (SceneObject* o = subject.object)
      t.from = t.kind == Kind::Scale ? o->transform().localScale() : o->transform().position();
    else if (Graphic* g = subject.graphic)
      t.fromValue = g->color().a;
    t.started = true;
    return true;
  }

  // Sets the value at a time fraction; false when the target is gone.
  static bool Apply(Tween& t, float fraction) {
    if (TargetGone(t)) return false;
    Subject subject;
    if (!SubjectOf(t, subject)) return false;
    float e = Evaluate(t.ease, fraction);
    if (SceneObject* o = subject.object) {
      Transform& tr = o->transform();
      if (t.kind == Kind::Scale) {
        tr.SetLocalScale(LerpVec(t.from, t.to, e));
      } else if (t.kind == Kind::Move) {
        tr.SetPosition(LerpVec(t.from, t.to, e));
      } else {
        // The other axes are taken from the object as it is now, so MoveX and MoveY can run on one
        // object at the same time.
        Vec3 p = tr.position();
        if (t.kind == Kind::MoveX)
          p.x = Lerp(t.from.x, t.to.x, e);
        else
          p.y = Lerp(t.from.y, t.to.y, e);
        tr.SetPosition(p);
      }
    } else if (Graphic* g = subject.graphic) {
      Color c = g->color();
      c.a = Lerp(t.fromValue, t.toValue, e);
      g->SetColor(c);
    } else if (t.kind == Kind::Value && t.setter) {
      // The setter is outside code: call a copy, it may end this tween.
      auto setter = t.setter;
      setter(Lerp(t.fromValue, t.toValue, e));
    }
    return true;
  }

  // Takes a tween (and its steps) out of play; its storage lives on until
  // the next frame pass.
  void Free(TweenHandle h) {
    // The storage moves to ended instead of being destroyed, so pointers held further up the call
    // stack can still be read. The slot itself is open for reuse at once, and steps are freed
    // along with their sequence.
    Tween* t = Get(h);
    if (!t) return;
    std::vector<TweenHandle> children = t->children;
    t->generation = 0;
    m_.ended.push_back(std::move(m_.slots[h.slot_]));
    m_.freeSlots.push_back(h.slot_);
    for (TweenHandle c : children) Free(c);
  }

  // Out of play, then its completion call.
  void Complete(TweenHandle h) {
    Tween* t = Get(h);
    if (!t) return;
    // The call is taken out first and made last: by then the handle is dead, so a callback that
    // kills this tween again changes nothing, and one that makes a new tween may reuse the slot.
    std::function<void()> call = std::move(t->onComplete);
    Free(h);
    if (call) call();
  }

  // Ends a tween on its own: silently, or completed (end values, then the
  // call). A tween whose target is gone always ends silently.
  void End(TweenHandle h, bool complete) {
    Tween* t = Get(h);
    if (!t) return;
    if (!complete || TargetGone(*t)) {
      Free(h);
      return;
    }
    if (t->kind == Kind::Sequence) {
      // Steps not yet done in this loop are finished in order, calls included: with the first of
      // three done, the second and third run, then the sequence's own call. The list is copied
      // because a call may append to it.
      for (TweenHandle c : std::vector<TweenHandle>(t->children)) {
        if (!Get(h)) return;  // a call ended the sequence meanwhile
        Tween* child = Get(c);
        if (!child || child->doneThisLoop) continue;
        FinishStep(c);
      }
      t = Get(h);
      if (!t) return;
    } else if (Start(*t)) {
      // The setter run here may end the tween; Complete looks the handle up again and then does
      // nothing.
      Apply(*t, 1);
    }
    Complete(h);
  }

  // A step of a sequence reaches its end in this loop.
  void FinishStep(TweenHandle c) {
    Tween* child = Get(c);
    if (!child) return;
    // Marked before any outside code runs, so a callback that completes the whole sequence does
    // not run this step a second time.
    child->doneThisLoop = true;
    if (Start(*child)) Apply(*child, 1);
    child = Get(c);
    if (child && child->onComplete) {
      auto call = child->onComplete;  // kept: it runs again in the next loop
      call();
    }
  }

  void AdvanceSingle(TweenHandle h, double dt) {
    Tween* t = Get(h);
    if (!t) return;
    if (!TakeDelay(*t, dt)) return;
    if (!Start(*t)) return Free(h);
    t->elapsed += dt;
    // Each turn ends one loop of the tween and carries the rest over. With duration 0.5, elapsed
    // 0.4 and dt 0.25 the sum is 0.65: the end value is set, 0.15 remains, and a looping tween
    // goes on at fraction 0.3. A long frame can end several loops.
    while (t->duration <= 0 || t->elapsed >= t->duration) {
      if (!Apply(*t, 1)) return Free(h);
      t = Get(h);
      if (!t) return;
      ++t->loopsDone;
      if (t->loops >= 0 && t->loopsDone >= t->loops) return Complete(h);
      if (t->duration <= 0) {
        t->elapsed = 0;
        return;  // a zero-length loop plays once per frame
      }
      t->elapsed -= t->duration;
    }
    if (!Apply(*t, static_cast<float>(t->elapsed / t->duration))) Free(h);
  }

  void AdvanceSequence(TweenHandle h, double dt) {
    Tween* t = Get(h);
    if (!t) return;
    if (!TakeDelay(*t, dt)) return;
    t->started = true;
    t->elapsed += dt;
    for (;;) {
      t = Get(h);
      if (!t) return;
      // Steps lie end to end, and at is where the current one begins. With an interval of 0.3 and
      // a move of 0.5, elapsed 0.5 puts the interval behind and the move 0.2 in, at fraction 0.4.
      double at = 0;
      bool loopDone = true;
      for (TweenHandle c : std::vector<TweenHandle>(t->children)) {
        Tween* child = Get(c);
        if (!child) continue;
        double span = child->delayLeft + child->duration;
        double local = t->elapsed - at - child->delayLeft;
        if (local < 0) {
          loopDone = false;
          break;
        }
        if (!Start(*child)) return Free(h);  // its target is gone: the sequence ends silently
        if (local >= child->duration) {
          // A finished step is passed again on every later frame of the loop, so without this mark
          // its callback would run each time.
          if (!child->doneThisLoop) {
            if (TargetGone(*child)) return Free(h);
            FinishStep(c);
            t = Get(h);
            if (!t) return;
          }
          at += span;
          continue;
        }
        if (!Apply(*child, static_cast<float>(local / child->duration))) return Free(h);
        loopDone = false;
        break;
      }
      t = Get(h);
      if (!t || !loopDone) return;
      ++t->loopsDone;
      if (t->loops >= 0 && t->loopsDone >= t->loops) return Complete(h);
      // Only the done marks are cleared; started stays set, so the steps keep their start values.
      for (TweenHandle c : t->children)
        if (Tween* child = Get(c)) child->doneThisLoop = false;
      // Steps that take no time would never use up elapsed, and an endless sequence would spin
      // here forever without this return.
      if (at <= 0) {
        t->elapsed = 0;
        return;  // an empty loop plays once per frame
      }
      t->elapsed -= at;  // the next loop starts again from the start
    }
  }

  void Advance(TweenHandle h, double dt) {
    Tween* t = Get(h);
    if (!t || t->parent != 0) return;
    if (t->kind == Kind::Sequence)
      AdvanceSequence(h, dt);
    else
      AdvanceSingle(h, dt);
  }

  // Whether the tween, or a step of the sequence, works on the object.
  bool Concerns(const Tween& t, const SceneObject& object) {
    // Goes at most one level down, since Append refuses a sequence inside a sequence.
    if (TargetObject(t) == &object) return true;
    for (TweenHandle c : t.children)
      if (Tween* child = Get(c); child && Concerns(*child, object)) return true;
    return false;
  }

  std::vector<TweenHandle> Playing() {
    // Drops handles of ended tweens and of steps, then hands out a copy, so callbacks may add to
    // the list while a caller walks it. Tweens made by callbacks during the tween pass are not in
    // that copy and first move in the next one.
    std::erase_if(m_.playing, [this](TweenHandle h) {
      Tween* t = Get(h);
      return !t || t->parent != 0;
    });
    return m_.playing;
  }

  static TweenHandle MakeTween(Tween t, const char* what);
  static Tween Targeted(Kind kind, const Tracked& target, float seconds);

 private:
  // Uses up the delay; false while it lasts (dt keeps what is left over).
  static bool TakeDelay(Tween& t, double& dt) {
    if (t.delayLeft <= 0) return true;
    // With 0.1 of delay left and a dt of 0.25 the result is -0.15, so dt becomes 0.15 and the
    // tween begins that far in instead of losing the rest of the frame.
    t.delayLeft -= static_cast<float>(dt);
    if (t.delayLeft > 0) return false;
    dt = -t.delayLeft;
    t.delayLeft = 0;
    return true;
  }

  TweenService& s_;
  TweenService::Impl& m_;
};

void TweenService::AddAnimator(StateAnimator& animator) {
  if (std::find(impl_->animators.begin(), impl_->animators.end(), animator.handle()) ==
      impl_->animators.end())
    impl_->animators.push_back(animator.handle());
}

// Storage of tweens ended earlier is released first, before this pass takes any pointer. Animators
// go before tweens, so where both set the same property the tween's value stays.
void TweenService::AdvanceAnimations() {
  impl_->ended.clear();
  const TimeState& time = Runtime::Current().time();
  std::erase_if(impl_->animators, [](Handle h) { return !ObjectTable::Resolve(h); });
  for (Handle h : std::vector<Handle>(impl_->animators)) {
    auto* a = dynamic_cast<StateAnimator*>(ObjectTable::Resolve(h));
    if (!a || !a->started() || !a->isActiveAndEnabled() || a->object().destroying()) continue;
    a->Advance(a->unscaledTime ? time.unscaledDeltaTime() : time.deltaTime());
  }
  TweenWork work(*this);
  for (TweenHandle h : work.Playing()) {
    Tween* t = Resolve(h);
    if (!t) continue;
    work.Advance(h, t->realTime ? time.unscaledDeltaTime() : time.deltaTime());
  }
}

// Tells whether a pass could still change something. A tween waiting out its delay counts, as does
// an endless one; an animator counts only when it is active, has a speed other than 0 and has not
// finished its state.
bool TweenService::Animating() const {
  // What runs on scaled time stands still while the game is paused.
  bool scaledRuns = !Runtime::Exists() || Runtime::Current().time().timeScale() > 0;
  for (Handle h : impl_->animators) {
    auto* a = dynamic_cast<StateAnimator*>(ObjectTable::Resolve(h));
    if (a && a->isActiveAndEnabled() && a->speed != 0 && (a->unscaledTime || scaledRuns) &&
        a->IsPlaying(a->currentState()))
      return true;
  }
  for (TweenHandle h : impl_->playing) {
    const Tween* t = Resolve(h);
    if (t && t->parent == 0 && (t->realTime || scaledRuns)) return true;
  }
  return false;
}

// --- Handles --------------------------------------------------------------------

namespace {

// Runs fn with the work of the current runtime's service, when there is one.
template <class F>
void WithTween(const TweenHandle&, F fn) {
  // Without a service fn does not run; with one, Get gives nothing for a null or ended handle.
  // Either way the setters below change nothing and still return the handle for chaining.
  if (TweenService* s = Existing()) {
    TweenWork work(*s);
    fn(work);
  }
}

}  // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
  WithTween(*this, [&](TweenWork& w) {
    if (auto* t = w.Get(*this)) t->ease = ease;
  });
  return *this;
}

TweenHandle& TweenHandle::SetEase(std::string_view name) {
  std::optional<Ease> ease = EaseFromName(name);
  if (!ease) {
    Log::Warning("Tween: unknown easing '" + std::string(name) + "'; the curve is kept");
    return *this;
  }
  return SetEase(*ease);
}

// Matters for tweens that play on their own. A step runs on the clock of its sequence, as the
// frame pass reads this flag from the sequence alone.
TweenHandle& TweenHandle::SetRealTime(bool realTime) {
  WithTween(*this, [&](TweenWork& w) {
    if (auto* t = w.Get(*this)) t->realTime = realTime;
  });
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops) {
  WithTween(*this, [&](TweenWork& w) {
    auto* t = w.Get(*this);
    if (!t) return;
    if (t->parent != 0) {
      Log::Warning("Tween: a step of a sequence loops with its sequence");
      return;
    }
    // Below 0 becomes -1, which never reaches its count and loops without end; 0 is raised to 1.
    t->loops = loops < 0 ? -1 : std::max(loops, 1);
  });
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  WithTween(*this, [&](TweenWork& w) {
    if (auto* t = w.Get(*this); t && !t->started) t->delayLeft = std::max(seconds, 0.0f);
  });
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  WithTween(*this, [&](TweenWork& w) {
    // A callback step keeps its work in onComplete, so setting another would replace the step
    // itself.
    if (auto* t = w.Get(*this); t && t->kind != TweenWork::Kind::Callback)
      t->onComplete = std::move(callback);
  });
  return *this;
}

void TweenHandle::Kill(bool complete) {
  WithTween(*this, [&](TweenWork& w) {
    auto* t = w.Get(*this);
    if (!t) return;
    if (t->parent != 0) {
      Log::Warning("Tween: a step of a sequence ends with its sequence");
      return;
    }
    w.End(*this, complete);
  });
}

bool TweenHandle::IsActive() const {
  bool active = false;
  WithTween(*this, [&](TweenWork& w) { active = w.Get(*this) != nullptr; });
  return active;
}

TweenHandle& TweenHandle::Append(TweenHandle tween) {
  WithTween(*this, [&](TweenWork& w) {
    auto* seq = w.Get(*this);
    auto* t = w.Get(tween);
    if (!seq || !t) return;
    const char* refusal = nullptr;
    if (seq->kind != TweenWork::Kind::Sequence)
      refusal = "only a sequence takes appended tweens";
    else if (t->kind == TweenWork::Kind::Sequence)
      refusal = "a sequence cannot hold a sequence";
    else if (t->parent != 0)
      refusal = "the tween is already in a sequence";
    else if (t->started)
      refusal = "the tween has already started";
    if (refusal) {
      Log::Warning(std::string("Tween: cannot append: ") + refusal);
      return;
    }
    if (t->loops != 1) Log::Warning("Tween: a step of a sequence plays once per loop of it");
    // From here the tween no longer advances by itself: Advance and Playing both skip what has a
    // parent.
    t->parent = slot_;
    t->loops = 1;
    seq->children.push_back(tween);
  });
  return *this;
}

TweenHandle& TweenHandle::AppendInterval(float seconds) {
  TweenService* s = Existing();
  // Checked before the step is made, as a step without a living sequence to join would start
  // playing on its own.
  if (!s || !s->Resolve(*this)) return *this;
  TweenService::Tween step;
  step.kind = TweenService::Tween::Kind::Interval;
  step.duration = std::max(seconds, 0.0f);
  return Append(s->Make(std::move(step)));
}

TweenHandle& TweenHandle::AppendCallback(std::function<void()> callback) {
  TweenService* s = Existing();
  if (!s || !s->Resolve(*this)) return *this;
  TweenService::Tween step;
  step.kind = TweenService::Tween::Kind::Callback;
  step.onComplete = std::move(callback);
  return Append(s->Make(std::move(step)));
}

// --- Making tweens ----------------------------------------------------------------

TweenHandle TweenWork::MakeTween(TweenService::Tween t, const char* what) {
  // Installs the service if this is the first tween. Without a runtime the result is a null
  // handle, on which chained calls do nothing.
  TweenService* s = TweenService::Current();
  if (!s) {
    Log::Error(std::string("Tweens: no runtime to run the ") + what + " on");
    return {};
  }
  t.ease = Tweens::defaultEase();
  if (!(t.duration >= 0)) t.duration = 0;  // negative or NaN: at once
  return s->Make(std::move(t));
}

TweenService::Tween TweenWork::Targeted(Kind kind, const Tracked& target, float seconds) {
  TweenService::Tween t;
  t.kind = kind;
  t.hasTarget = true;
  t.target = target.handle();
  t.duration = seconds;
  return t;
}

TweenHandle Tweens::Move(SceneObject& object, Vec3 target, float seconds) {
  auto t = TweenWork::Targeted(TweenService::Tween::Kind::Move, object, seconds);
  t.to = target;
  return TweenWork::MakeTween(std::move(t), "move");
}

TweenHandle Tweens::MoveX(SceneObject& object, float x, float seconds) {
  auto t = TweenWork::Targeted(TweenService::Tween::Kind::MoveX, object, seconds);
  t.to.x = x;
  return TweenWork::MakeTween(std::move(t), "move");
}

TweenHandle Tweens::MoveY(SceneObject& object, float y, float seconds) {
  auto t = TweenWork::Targeted(TweenService::Tween::Kind::MoveY, object, seconds);
  t.to.y = y;
  return TweenWork::MakeTween(std::move(t), "move");
}

TweenHandle Tweens::Scale(SceneObject& object, Vec3 target, float seconds) {
  auto t = TweenWork::Targeted(TweenService::Tween::Kind::Scale, object, seconds);
  t.to = target;
  return TweenWork::MakeTween(std::move(t), "scale");
}

TweenHandle Tweens::Fade(Graphic& graphic, float alpha, float seconds) {
  auto t = TweenWork::Targeted(TweenService::Tween::Kind::Fade, graphic, seconds);
  t.toValue = alpha;
  return TweenWork::MakeTween(std::move(t), "fade");
}

TweenHandle Tweens::Value(float from, float to, float seconds, std::function<void(float)> setter,
                          SceneObject* owner) {
  TweenService::Tween t;
  t.kind = TweenService::Tween::Kind::Value;
  // With an owner the tween ends silently once that object is gone. Without one it runs until it
  // ends or is killed, so whatever the setter captures must live as long.
  if (owner) {
    t.hasTarget = true;
    t.target = owner->handle();
  }
  t.duration = seconds;
  t.fromValue = from;
  t.toValue = to;
  t.setter = std::move(setter);
  return TweenWork::MakeTween(std::move(t), "value tween");
}

// Starts empty, and an empty loop counts as played: append the steps before the next frame pass,
// or a sequence with one loop completes there.
TweenHandle Tweens::Sequence() {
  TweenService::Tween t;
  t.kind = TweenService::Tween::Kind::Sequence;
  return TweenWork::MakeTween(std::move(t), "sequence");
}

int Tweens::Kill(SceneObject& object, bool complete) {
  TweenService* s = Existing();
  if (!s) return 0;
  TweenWork w(*s);
  int count = 0;
  for (TweenHandle h : w.Playing()) {
    TweenService::Tween* t = w.Get(h);
    // A sequence is ended whole when one of its steps works on the object, and it counts as one.
    if (!t || !w.Concerns(*t, object)) continue;
    w.End(h, complete);
    ++count;
  }
  return count;
}

int Tweens::KillAll(bool complete) {
  TweenService* s = Existing();
  if (!s) return 0;
  TweenWork w(*s);
  int count = 0;
  for (TweenHandle h : w.Playing()) {
    if (!w.Get(h)) continue;
    w.End(h, complete);
    ++count;
  }
  return count;
}

void Tweens::Reset() {
  TweenService* s = Existing();
  if (!s) return;
  TweenService::Impl& m = *s->impl_;
  // No completion calls are made, and the animators stay registered. Storage goes to ended because
  // Reset may be called from a callback whose tween is still being worked on.
  for (auto& slot : m.slots)
    if (slot) {
      slot->generation = 0;
      m.ended.push_back(std::move(slot));
    }
  m.slots.clear();
  // Slot 0 has to exist again before a tween is made, or the first one would get the number of the
  // null handle. nextGeneration is not reset, so old handles stay dead although slots count from 1
  // again.
  m.slots.emplace_back();
  m.slots.shrink_to_fit();
  m.freeSlots.clear();
  m.freeSlots.shrink_to_fit();
  m.playing.clear();
  m.playing.shrink_to_fit();
  m.defaultEase = Ease::OutQuad;
}

int Tweens::ActiveCount() {
  TweenService* s = Existing();
  if (!s) return 0;
  return static_cast<int>(TweenWork(*s).Playing().size());
}

Ease Tweens::defaultEase() {
  TweenService* s = Existing();
  return s ? s->impl_->defaultEase : Ease::OutQuad;
}

void Tweens::SetDefaultEase(Ease ease) {
  // Goes through Current, so it installs the service when needed; without a runtime the call has
  // no effect. Tweens already made keep their curve, as MakeTween reads the default once.
  if (TweenService* s = TweenService::Current()) s->impl_->defaultEase = ease;
}

}  // namespace engine
