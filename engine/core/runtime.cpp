/*
 * Drives the life of scenes, objects and components: one frame swaps in a requested scene, starts
 * new components, runs the callbacks and service hooks, then destroys what was marked. Scenes own
 * their objects through trees of unique_ptr, while the callback, start and destroy queues hold
 * handles, so an entry whose target is gone resolves to null and is skipped. Teardown runs
 * callbacks and releases handles at once, but parks the memory in deadObjects_ and deadComponents_
 * until a later clear. That delay keeps raw pointers in the snapshot loops usable when a callback
 * destroys something the loop has yet to reach.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/run_reset.h"

namespace engine {
namespace {
Runtime* current = nullptr;

// A stale handle and a live one of another type both give null, since dynamic_cast of null is
// null; callers need one check.
template <class T>
T* Resolve(Handle h) {
  return dynamic_cast<T*>(ObjectTable::Resolve(h));
}
}  // namespace

Runtime::Runtime()
    : activeScene_(std::make_unique<Scene>("Untitled", -1)),
      persistentScene_(std::make_unique<Scene>("KeptAcrossLoads", -1)) {
  // Set before the resets run, so a reset that asks for Current() gets this runtime.
  current = this;
  Transform::NoteStepMovesIn(&stepMoves_);
  RunReset::RunAll();
}

Runtime::~Runtime() {
  // Teardown callbacks may use Current(), and DestroyTree calls the services and the routine
  // scheduler, so all of these must still exist here. After an explicit Shutdown() this call
  // returns at once.
  Shutdown();
  routines_.Clear();
  deadObjects_.clear();
  deadComponents_.clear();
  services_.clear();
  // If a newer runtime has taken over, its pointer and step-move hook are left alone.
  if (current == this) {
    current = nullptr;
    Transform::NoteStepMovesIn(nullptr);
  }
}

Runtime& Runtime::Current() {
  if (!current) {
    std::fputs("fatal: no runtime exists\n", stderr);
    std::abort();
  }
  return *current;
}

bool Runtime::Exists() {
  return current != nullptr;
}

// --- Frame ------------------------------------------------------------------

void Runtime::Frame(double realSeconds) {
  time_.BeginFrame(realSeconds);
  ApplyPendingLoad();
  RunStarts();
  RunFixedSteps();
  // Service loops walk a copy of the pointers, because a hook that adds a service could reallocate
  // services_.
  for (const auto& s : std::vector<RuntimeService*>(ServicesSnapshot())) s->DispatchInput();
  // Second pass for components switched on during fixed steps or input, so they get OnStart before
  // this frame's OnFrame. One switched on during OnFrame waits for the next frame's first pass.
  RunStarts();
  RunCallbacks(&Component::OnFrame);
  routines_.Tick();
  RunCallbacks(&Component::OnLateFrame);
  for (const auto& s : ServicesSnapshot()) s->AdvanceAnimations();
  for (const auto& s : ServicesSnapshot()) s->Render();
  RunEndOfFrameDestroys();
}

FrameWake Runtime::NextWake() const {
  FrameWake wake = routines_.NextWake(time_);
  // Queued work is handled inside Frame(), so a non-empty queue must keep frames coming.
  if (pendingLoad_ || !pendingStarts_.empty() || !pendingDestroys_.empty()) wake.EveryFrame();
  for (const DelayedDestroy& d : delayedDestroys_)
    wake.DueAtScaled(d.at, time_.time(), time_.timeScale());
  for (const auto& s : services_)
    if (s->Animating()) wake.EveryFrame();
  return wake;
}

std::vector<RuntimeService*> Runtime::ServicesSnapshot() const {
  std::vector<RuntimeService*> out;
  out.reserve(services_.size());
  for (const auto& s : services_) out.push_back(s.get());
  return out;
}

void Runtime::RunStarts() {
  // Swapping the queue out lets OnStart switch on further components without disturbing the batch;
  // the loop then starts those in the same call.
  while (!pendingStarts_.empty()) {
    std::vector<Handle> batch;
    batch.swap(pendingStarts_);
    for (Handle h : batch) {
      Component* c = Resolve<Component>(h);
      if (!c) continue;
      // Cleared before the checks below, so a component skipped because it is off can be queued
      // again by its next SwitchOn.
      c->startQueued_ = false;
      if (c->started_ || !c->switchedOn_ || c->destroying_ || c->object().destroying()) continue;
      c->started_ = true;
      c->OnStart();
    }
  }
}

void Runtime::RunFixedSteps() {
  // One frame may take several fixed steps or none, depending on what the clock has accumulated.
  while (time_.TakeFixedStep()) {
    time_.SetInFixedStep(true);
    // Opened before the component callbacks and closed after the services, so moves made by either
    // count towards this step.
    stepMoves_.BeginStep();
    RunCallbacks(&Component::OnPhysicsStep);
    for (RuntimeService* s : ServicesSnapshot()) s->PhysicsStep(time_.fixedDeltaTime());
    stepMoves_.EndStep();
    time_.SetInFixedStep(false);
  }
}

void Runtime::RunCallbacks(void (Component::*callback)()) {
  // Iterates a copy because callbacks edit switchedOn_. A component switched on during the pass is
  // not in the copy, and one switched off or destroyed meanwhile fails the checks below.
  for (Handle h : std::vector<Handle>(switchedOn_)) {
    Component* c = Resolve<Component>(h);
    if (!c || !c->switchedOn_ || !c->started_ || c->object().destroying()) continue;
    (c->*callback)();
  }
}

void Runtime::RunEndOfFrameDestroys() {
  for (std::size_t i = 0; i < delayedDestroys_.size();) {
    // With the clock at 2.0, Destroy(object, 0.5) stores 2.5; the entry is taken at the end of the
    // first frame whose time is at least 2.4999999.
    if (time_.time() + 1e-7 >= delayedDestroys_[i].at) {
      pendingDestroys_.push_back(delayedDestroys_[i].object);
      // The next entry slides into index i, so i advances only when nothing is erased.
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  // OnDestroyed may mark more objects; repeating until the queue is empty removes them in this
  // frame too. An object queued twice no longer resolves the second time.
  while (!pendingDestroys_.empty()) {
    std::vector<Handle> batch;
    batch.swap(pendingDestroys_);
    for (Handle h : batch) {
      Tracked* t = ObjectTable::Resolve(h);
      if (auto* o = dynamic_cast<SceneObject*>(t))
        DestroyNow(*o);
      else if (auto* c = dynamic_cast<Component*>(t))
        DestroyNow(*c);
    }
  }
  // No snapshot loop of this function is running any more, so the parked memory can go.
  deadComponents_.clear();
  deadObjects_.clear();
}

// Every created component, inactive ones included, gets OnQuit before anything in either scene is
// torn down.
void Runtime::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  for (Scene* s : {activeScene_.get(), persistentScene_.get()})
    for (const auto& root : s->roots())
      for (Component* c : root->GetComponentsInChildren<Component>(true))
        if (c->created_) c->OnQuit();
  UnloadScene(*activeScene_);
  UnloadScene(*persistentScene_);
  deadComponents_.clear();
  deadObjects_.clear();
}

// --- Scenes -----------------------------------------------------------------

void Runtime::SetSceneSource(std::unique_ptr<SceneSource> source) {
  source_ = std::move(source);
}

bool Runtime::LoadScene(const std::string& name) {
  if (!source_ || source_->IndexOf(name) < 0) {
    Log::Error("Scene '" + name + "' cannot be loaded: it is not in the build list");
    return false;
  }
  // A second request before the next frame replaces the first; a rejected one leaves an earlier
  // request standing.
  pendingLoad_ = name;
  return true;
}

bool Runtime::LoadScene(int buildIndex) {
  // A missing source and an unknown index both end as an empty name and share the error below.
  std::string name = source_ ? source_->NameAt(buildIndex) : std::string();
  if (name.empty()) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) +
               " cannot be loaded: it is not in the build list");
    return false;
  }
  pendingLoad_ = name;
  return true;
}

bool Runtime::ApplyPendingLoad() {
  if (!pendingLoad_) return true;
  std::string name = *pendingLoad_;
  // Cleared before any callback runs, so a load requested while this one is in progress stays
  // pending for the next frame.
  pendingLoad_.reset();
  std::vector<std::unique_ptr<SceneObject>> roots;
  // Built before the old scene is touched, which is what lets a failure leave the current scene
  // running.
  if (!source_->Build(name, roots)) {
    Log::Error("Scene '" + name + "' could not be built; the current scene stays");
    return false;
  }
  UnloadScene(*activeScene_);
  stepMoves_.Clear();
  // The old objects are freed while their Scene still exists; it is replaced just below.
  deadComponents_.clear();
  deadObjects_.clear();
  activeScene_ = std::make_unique<Scene>(name, source_->IndexOf(name));
  Scene& scene = *activeScene_;
  for (auto& root : roots) {
    SetSceneOfTree(*root, &scene);
    scene.roots_.push_back(std::move(root));
  }
  // Activation waits until all roots are placed, so the first callback can already find objects
  // under later roots. The snapshot allows for callbacks that add or remove roots.
  for (SceneObject* root : RootsSnapshot(scene))
    if (root->activeSelf_ && !root->destroying_) ActivateTree(*root);
  for (RuntimeService* s : ServicesSnapshot()) s->OnSceneLoaded(scene);
  sceneLoaded.Emit(scene);
  return true;
}

std::vector<SceneObject*> Runtime::RootsSnapshot(const Scene& scene) {
  std::vector<SceneObject*> out;
  for (const auto& r : scene.roots()) out.push_back(r.get());
  return out;
}

void Runtime::UnloadScene(Scene& scene) {
  // DestroyNow erases the root from roots_, so looping over the live list would invalidate the
  // iterator.
  for (SceneObject* root : RootsSnapshot(scene)) DestroyNow(*root);
}

// --- Objects ----------------------------------------------------------------

SceneObject& Runtime::CreateObject(std::string name, SceneObject* parent) {
  return Adopt(std::make_unique<SceneObject>(std::move(name)), parent);
}

SceneObject& Runtime::Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent) {
  SceneObject& ref = *object;
  Scene& scene = parent && parent->scene_ ? *parent->scene_ : *activeScene_;
  PlaceAt(std::move(object), parent, scene);
  // A root counts as having an active parent. Under an inactive parent the tree is placed but gets
  // no callbacks until that parent is activated.
  bool parentActive = parent ? parent->activeInHierarchy_ : true;
  if (parentActive && ref.activeSelf_) ActivateTree(ref);
  Transform::MarkChanged();
  return ref;
}

// Changes ownership and links only, appending the object as the last sibling. Callers decide
// afterwards whether callbacks are due.
void Runtime::PlaceAt(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene& scene) {
  SceneObject& ref = *object;
  ref.parent_ = parent;
  SetSceneOfTree(ref, &scene);
  if (parent)
    parent->children_.push_back(std::move(object));
  else
    scene.roots_.push_back(std::move(object));
}

void Runtime::SetSceneOfTree(SceneObject& object, Scene* scene) {
  object.scene_ = scene;
  for (const auto& c : object.children_) SetSceneOfTree(*c, scene);
}

// Takes ownership out of whichever list holds the object, or returns null when it is not there.
// parent_ and scene_ keep their old values, and Reparent relies on scene_ when the new parent is
// null.
std::unique_ptr<SceneObject> Runtime::Detach(SceneObject& object) {
  auto& list = object.parent_ ? object.parent_->children_
                              : (object.scene_ ? object.scene_->roots_ : deadObjects_);
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == &object) {
      std::unique_ptr<SceneObject> owned = std::move(*it);
      list.erase(it);
      return owned;
    }
  }
  return nullptr;
}

void Runtime::Reparent(SceneObject& object, SceneObject* newParent) {
  if (newParent == object.parent_) return;
  // The walk starts at newParent itself, so making an object its own parent is refused as well.
  for (SceneObject* p = newParent; p; p = p->parent_)
    if (p == &object) {
      Log::Error("An object cannot become a child of its own descendant", &object);
      return;
    }
  bool wasActive = object.activeInHierarchy_;
  std::unique_ptr<SceneObject> owned = Detach(object);
  if (!owned) return;
  Scene& scene = newParent && newParent->scene_ ? *newParent->scene_
                 : object.scene_                ? *object.scene_
                                                : *activeScene_;
  PlaceAt(std::move(owned), newParent, scene);
  // Callbacks run only if the effective state changes: moving between two active parents is
  // silent, while moving from an active to an inactive one deactivates the subtree.
  bool nowActive = object.activeSelf_ && (newParent ? newParent->activeInHierarchy_ : true);
  if (wasActive && !nowActive) DeactivateTree(object);
  if (!wasActive && nowActive) ActivateTree(object);
  Transform::MarkChanged();
}

void Runtime::KeepAcrossLoads(SceneObject& object) {
  SceneObject& root = object.Root();
  if (root.scene_ == persistentScene_.get()) return;
  std::unique_ptr<SceneObject> owned = Detach(root);
  if (!owned) return;
  // The active state is untouched, so no callbacks run.
  PlaceAt(std::move(owned), nullptr, *persistentScene_);
}

void Runtime::Destroy(SceneObject& object) {
  if (object.released()) return;
  // The flag stops this object's own frame callbacks at once; descendants are flagged later, in
  // DestroyTree.
  object.destroying_ = true;
  pendingDestroys_.push_back(object.handle());
}

void Runtime::Destroy(SceneObject& object, double seconds) {
  if (seconds <= 0) {
    Destroy(object);
    return;
  }
  // The object is not flagged yet and behaves normally until its time comes.
  delayedDestroys_.push_back({object.handle(), time_.time() + seconds});
}

void Runtime::Destroy(Component& component) {
  if (component.released()) return;
  component.destroying_ = true;
  pendingDestroys_.push_back(component.handle());
}

void Runtime::DestroyNow(SceneObject& object) {
  if (object.released()) return;
  object.destroying_ = true;
  // Runs before Detach, so callbacks still find the object at its place in the hierarchy.
  DestroyTree(object);
  std::unique_ptr<SceneObject> owned = Detach(object);
  if (owned) deadObjects_.push_back(std::move(owned));
  Transform::MarkChanged();
}

// Children go before their parent, and services are told while the object's own components are
// still attached. Released children stay in children_, so their memory goes with the root of the
// destroyed tree.
void Runtime::DestroyTree(SceneObject& object) {
  object.destroying_ = true;
  for (SceneObject* child : ChildrenSnapshot(object))
    if (!child->released()) DestroyTree(*child);
  for (RuntimeService* s : ServicesSnapshot()) s->OnObjectDestroyed(object);
  for (Component* c : ComponentsSnapshot(object)) {
    if (c->released()) continue;
    if (c->switchedOn_) SwitchOff(*c);
    // Coming after SwitchOff, this also ends routines started by OnSwitchOff.
    routines_.StopAllOf(*c);
    if (c->created_) c->OnDestroyed();
    c->Release();
  }
  object.activeInHierarchy_ = false;
  object.Release();
}

void Runtime::DestroyNow(Component& component) {
  if (component.released()) return;
  component.destroying_ = true;
  if (component.switchedOn_) SwitchOff(component);
  routines_.StopAllOf(component);
  if (component.created_) component.OnDestroyed();
  component.Release();
  auto& list = component.owner_->components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == &component) {
      // Parking the component lets one that destroys itself finish the method it is in.
      deadComponents_.push_back(std::move(*it));
      list.erase(it);
      break;
    }
  }
}

namespace {

// The first switched-on object of that name, depth first in hierarchy order.
SceneObject* FindActiveNamed(SceneObject& object, std::string_view name) {
  // An inactive object ends the search of its branch, because nothing below it can be active.
  if (object.released() || !object.activeInHierarchy()) return nullptr;
  if (object.name() == name) return &object;
  for (const auto& child : object.children())
    if (SceneObject* found = FindActiveNamed(*child, name)) return found;
  return nullptr;
}

}  // namespace

SceneObject* Runtime::FindObject(std::string_view nameOrPath) const {
  bool isPath = nameOrPath.find('/') != std::string_view::npos;
  for (const Scene* s : {activeScene_.get(), persistentScene_.get()}) {
    if (isPath) {
      // An inactive match in the active scene does not end the search; the persistent scene is
      // tried next.
      if (SceneObject* found = s->Find(nameOrPath); found && found->activeInHierarchy())
        return found;
      continue;
    }
    for (const auto& root : s->roots())
      if (SceneObject* found = FindActiveNamed(*root, nameOrPath)) return found;
  }
  return nullptr;
}

// --- Lifecycle ----------------------------------------------------------------

std::vector<SceneObject*> Runtime::ChildrenSnapshot(const SceneObject& object) {
  std::vector<SceneObject*> out;
  for (const auto& c : object.children_) out.push_back(c.get());
  return out;
}

std::vector<Component*> Runtime::ComponentsSnapshot(const SceneObject& object) {
  std::vector<Component*> out;
  for (const auto& c : object.components_) out.push_back(c.get());
  return out;
}

void Runtime::ActivateTree(SceneObject& object) {
  // The whole subtree reads as active before the first callback runs, so a
  // component that looks at its children while it is created sees them on.
  MarkActiveTree(object);
  SwitchOnTree(object);
}

void Runtime::MarkActiveTree(SceneObject& object) {
  if (object.destroying_ || object.released()) return;
  object.activeInHierarchy_ = true;
  for (SceneObject* child : ChildrenSnapshot(object))
    if (!child->released() && child->activeSelf_) MarkActiveTree(*child);
}

void Runtime::SwitchOnTree(SceneObject& object) {
  if (object.destroying_ || object.released() || !object.activeInHierarchy_) return;
  for (Component* c : ComponentsSnapshot(object)) {
    // An earlier component's callback may have deactivated or destroyed this object, so the state
    // is checked again before each one.
    if (object.destroying_ || !object.activeInHierarchy_) return;
    if (!c->released() && !c->destroying_) CreateAndSwitchOn(*c);
  }
  for (SceneObject* child : ChildrenSnapshot(object)) {
    if (object.destroying_ || !object.activeInHierarchy_) return;
    if (!child->released() && child->activeInHierarchy_) SwitchOnTree(*child);
  }
}

void Runtime::CreateAndSwitchOn(Component& c) {
  // OnCreate runs once in a component's life, on first activation, even if the component is
  // disabled. Later activations go straight to the switch-on check.
  if (!c.created_) {
    c.created_ = true;
    c.OnCreate();
    if (c.released() || c.destroying_ || c.object().destroying_) return;
  }
  if (c.enabled_ && !c.switchedOn_ && c.object().activeInHierarchy_) SwitchOn(c);
}

void Runtime::SwitchOn(Component& c) {
  // State is updated before OnSwitchOn, so a callback that turns the component off again finds its
  // entry to remove.
  c.switchedOn_ = true;
  switchedOn_.push_back(c.handle());
  // Switching on, off and on again before the next start pass queues one start, not two.
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    pendingStarts_.push_back(c.handle());
  }
  c.OnSwitchOn();
}

void Runtime::SwitchOff(Component& c) {
  c.switchedOn_ = false;
  std::erase(switchedOn_, c.handle());
  c.OnSwitchOff();
}

void Runtime::DeactivateTree(SceneObject& object) {
  if (!object.activeInHierarchy_) return;
  // Cleared before the callbacks, so a nested deactivation returns early and SwitchOnTree, if it
  // is mid-loop on this object, stops.
  object.activeInHierarchy_ = false;
  for (Component* c : ComponentsSnapshot(object)) {
    if (c->released()) continue;
    // Applies to disabled components as well, since their routines may still be running.
    routines_.StopAllOf(*c);
    if (c->switchedOn_) SwitchOff(*c);
  }
  for (SceneObject* child : ChildrenSnapshot(object))
    if (!child->released()) DeactivateTree(*child);
}

}  // namespace engine
