// The order of one frame and of the lifecycle callbacks; tests hold the engine to it.
//
// One frame (Runtime::Step):
//   1. clock: frame delta (clamped to TimeState::maximumDeltaTime), scaled by the time scale
//   2. input and UI events                       EngineSystem::OnInput
//   3. fixed steps (0.02 s each, at most five):  FixedUpdate, EngineSystem::OnFixedStep (physics and
//                                                its queued contact reports), then fixed-step waits
//   4. Start of every behaviour enabled since the last frame (execution order, then creation order)
//   5. Update
//   6. tasks and delayed calls: outside wake-ups, next-frame waits, timed waits and timers in deadline
//      order (equal deadlines in the order they were set), real-time waits, conditions
//   7. EngineSystem::OnAfterTasks (state machines, particles)
//   8. LateUpdate
//   9. EngineSystem::OnLateFrame (immediate-mode drawing)
//  10. scene switch: pending loads and unloads (the last single load of the frame wins)
//  11. destruction sweep: OnDisable and OnDestroy of destroyed objects and removed components, then
//      they leave their parents and scenes
//  12. drawing                                    EngineSystem::OnRender
//  13. end-of-frame waits
//
// A stop of a time skip (Runtime::SkipTime) is a frame without input, fixed steps, updates or drawing:
//   1. clock: on to the next timed wait or delayed call due, or the end; at least one fixed step on,
//      exactly one while a behaviour waits for its Start
//   2. Start of every behaviour enabled since the last frame or stop
//   3. EngineSystem::OnTimeSkipped
//   4. tasks and delayed calls, as in phase 6 of a frame
//   5. destruction sweep
//   6. end-of-frame waits
//
// Lifecycle of a behaviour:
//   - Awake when its object is first active in the hierarchy (at once when added to an active
//     object; after the builder returns for scene and template objects), even when it is disabled.
//   - Wake-ups held while a scene builds or a copy is made (Instantiate, with or without a pose) run
//     together once it is done, in one order: by execution order, then in the order they were asked
//     for (creation order; a copy's tree depth first, each object's components in their order). Each
//     behaviour's OnEnable follows its own Awake.
//   - OnEnable after Awake when enabled and active; again at every re-enable or re-activation.
//   - Start once, in the first frame after it was first enabled, before its first Update.
//   - OnDisable when disabled, deactivated or destroyed while enabled; OnDestroy after it, at the
//     sweep (or at once when its scene is unloaded).
//   - Tasks end when the object is deactivated or destroyed or its scene ends, not when the
//     behaviour is disabled. Delayed calls are skipped while the behaviour is disabled or inactive.
//   - Lists walked in a phase may change during it: what is added runs from the next pass of that
//     phase; what is destroyed is skipped at once and swept at the end of the frame.
//   - A failure thrown by a callback or a task step is logged and ends only that callback or task.
//
// Finders walk the loaded scenes in load order, then the kept objects; inside a scene, root objects in
// hierarchy order and each tree depth first. Inactive and destroyed objects are never found.
#pragma once
