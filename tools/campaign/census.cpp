/*
 * Counts the scene's objects by path and the bytes on the heap, so that two moments of a run can
 * be compared for leftovers. takeCensus first notes the clouds of the two kinds of screen, then
 * walks the tree without them.
 */
#include "campaign/census.hpp"

#include <set>

#include <malloc.h>

#include "meta/experience/screen_level_up.hpp"
#include "meta/map/level_select_scroll.hpp"
#include "platform/engine.hpp"
#include "platform/scene/scene.hpp"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT
#endif

namespace qx {
namespace {

void count(const Object& object, const std::string& path, const std::set<const Object*>& clouds, Census& census) {
    if (clouds.contains(&object)) return;
    // Siblings of the same name share a path and add up. The root's path is empty, so its child
    // "A" is "/A".
    ++census[path];
    for (const Object* child : object.children()) count(*child, path + "/" + child->name, clouds, census);
}

}  // namespace

Census takeCensus(const Engine& engine) {
    const Object& root = engine.scene().root();
    std::set<const Object*> clouds;
    const auto note = [&](const auto& screen) {
        for (const Handle<Object>& cloud : screen.cloudLayer.allClouds) clouds.insert(cloud.get());
    };
    root.forEach<LevelSelectScroll>(note, Search::All);
    root.forEach<ScreenLevelUp>(note, Search::All);

    Census census;
    count(root, "", clouds, census);
    return census;
}

int objectsIn(const Census& census) {
    int sum = 0;
    for (const auto& [path, objects] : census) sum += objects;
    return sum;
}

std::string differences(const Census& before, const Census& after) {
    Census change = after;
    // Paths that are gone afterwards start from 0 here and turn negative: 3 before and none after
    // give -3.
    for (const auto& [path, objects] : before) change[path] -= objects;
    std::string text;
    for (const auto& [path, objects] : change)
        if (objects != 0) text += "\n  " + std::to_string(objects) + " " + path;
    return text;
}

std::size_t heapInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto info = mallinfo2();
    // Large blocks that malloc maps on their own are not part of uordblks, so they are added.
    return info.uordblks + info.hblkhd;
#endif
}

}  // namespace qx
