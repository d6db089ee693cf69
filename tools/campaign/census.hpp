#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace qx {

class Engine;

/// How many objects live under each path of names, the maps' and the ladder's clouds aside.
using Census = std::map<std::string, int>;

Census takeCensus(const Engine& engine);
int objectsIn(const Census& census);
/// A line for each path whose count differs; empty if none does.
std::string differences(const Census& before, const Census& after);

/// The bytes that the process holds on its heap.
std::size_t heapInUse();

}  // namespace qx
