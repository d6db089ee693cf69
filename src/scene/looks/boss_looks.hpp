#pragma once

// The boss's parts face down. Each has an animator that knows "Walk", "Stay", "Attack" and "Death".

namespace qx {

class Object;

void dressBossHead(Object& head);
/// `index` counts from the head and times the ripple of the legs.
void dressBossSegment(Object& segment, int index);
void dressBossTail(Object& tail);

}  // namespace qx
