#pragma once
// The ordering contract of the runtime. Everything else relies on it; the
// test tests/engine/core/lifecycle_test.cpp records every callback and pins it.
//
// Component callbacks:
//   OnCreate      once, the first time the object is active in the hierarchy
//                 (also for a switched-off component); never for objects that
//                 are never switched on.
//   OnSwitchOn    each time the component becomes enabled on an active object,
//                 right after OnCreate the first time.
//   OnStart       once, before the component's first physics step or frame,
//                 only while it is switched on.
//   OnPhysicsStep each fixed step (0.02 s of scaled time; none while the time
//                 scale is 0), for started, switched-on components.
//   OnFrame, OnLateFrame   once per frame, for started, switched-on components.
//   OnSwitchOff   when the component or its object stops being active.
//   OnDestroyed   when destroyed, if OnCreate ran; after OnSwitchOff.
//   OnQuit        when the application quits, before the scene is torn down.
//
// A scene load: the old scene's objects are destroyed; the new scene's objects
// are all built; then every object is created and switched on (depth first,
// components in order: OnCreate then OnSwitchOn of each); then the
// scene-loaded notification; then every OnStart.
// An object created at run time is created and switched on inside the
// creating call. An object marked for destruction gets no further callbacks
// but OnSwitchOff and OnDestroyed.
// Switching a tree on marks its whole effective state first, then runs the
// callbacks: while a parent is created its switched-on children already read
// as active.
//
// Frame order (Runtime::Frame):
//   1. pending scene load
//   2. starts
//   3. fixed steps: OnPhysicsStep, then the services' physics step (bodies,
//      contact callbacks)
//   4. input and pointer events (services)
//   5. starts of components created since step 2, then OnFrame
//   6. routines
//   7. OnLateFrame
//   8. animations (services)
//   9. render (services)
//  10. delayed and end-of-frame destroys; destroyed memory is freed
//
// Routines: the first step runs inside StartRoutine; later steps run in step 6
// of a later frame. They stop silently when the host is destroyed or its
// object is switched off.
