#pragma once

#include "runtime/Geometry.h"
#include "runtime/Object.h"

class Node;

struct PointerEvent {
    Node* target = nullptr; ///< what took the hit
    Point position;         ///< on the screen
};

/// What the mouse or a finger does to a node.
namespace Pointer {

// These go to the topmost drawn thing and then to each of its ancestors.
inline constexpr EventType<PointerEvent> Press{"press"};
inline constexpr EventType<PointerEvent> Release{"release"};
inline constexpr EventType<PointerEvent> Move{"move"};
/// Follows a release on the target that took the press.
inline constexpr EventType<PointerEvent> Click{"click"};

// These go to a node when the pointer comes onto, or goes off, it and all inside it.
inline constexpr EventType<PointerEvent> Over{"over"};
inline constexpr EventType<PointerEvent> Out{"out"};

/// Goes to the stage at every release, also outside the window.
inline constexpr EventType<PointerEvent> ReleaseAnywhere{"release anywhere"};

} // namespace Pointer
