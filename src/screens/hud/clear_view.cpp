/*
 * Each frame collects the screen rectangles of mobs and boss bones, then moves the alpha of every
 * watched piece one step towards faded or full, depending on whether the piece's own area overlaps
 * one of them.
 */
#include "screens/hud/clear_view.hpp"

#include <algorithm>

#include "core/root_access.hpp"
#include "platform/engine.hpp"
#include "platform/view/camera.hpp"
#include "platform/view/sprite_renderer.hpp"
#include "play/boss/boss_fight.hpp"
#include "play/level.hpp"
#include "play/mobs/mobs.hpp"

namespace qx {
namespace {

void addArea(const Object& object, std::optional<Rect>& bounds) {
    // A group without a size adds nothing itself, but its children are still visited.
    if (object.transform.size.x > 0 && object.transform.size.y > 0) {
        const Rect rect = object.transform.localToWorld().bounds(object.transform.rect());
        if (!rect.empty()) bounds = bounds ? bounds->united(rect) : rect;
    }
    for (const Object* child : object.children())
        if (child->activeSelf()) addArea(*child, bounds);
}

}  // namespace

std::optional<Rect> screenArea(const Object& piece) {
    std::optional<Rect> bounds;
    addArea(piece, bounds);
    return bounds;
}

void addMobsOnScreen(const Level& level, std::vector<Rect>& found) {
    const Camera& camera = level.engine().camera();
    const auto add = [&](const Object& object) {
        if (const std::optional<Rect> ink = inkBounds(object))
            found.push_back(Rect{camera.worldToScreen(ink->min), camera.worldToScreen(ink->max)});
    };
    for (const Handle<Enemy>& mob : level.mobs().mobsArray)
        if (mob) add(mob->object());
    if (const Boss* boss = level.boss().onField())
        for (const Handle<Object>& bone : boss->bonesPositions.bones)
            if (bone) add(*bone);
}

void ClearView::watch(Object& piece) {
    pieces_.push_back({piece, piece.color.a});
}

void ClearView::onFrame(float deltaTime) {
    mobs_.clear();
    // Outside a level the list stays empty, so faded pieces come back.
    if (const Level* level = currentLevel()) addMobsOnScreen(*level, mobs_);
    // A frame of 0.03 s gives 0.03 * 0.75 / 0.15 = 0.15, so the way from 1 to 0.25 takes five such
    // frames.
    const float step = deltaTime * (1 - kFaded) / kFadeTime;
    for (Piece& piece : pieces_) {
        if (!piece.object) continue;
        Object& object = *piece.object;
        bool covers = false;
        // A hidden piece counts as uncovered and regains its alpha while out of sight.
        if (object.activeInHierarchy())
            if (const std::optional<Rect> area = screenArea(object))
                covers = std::any_of(mobs_.begin(), mobs_.end(), [&](const Rect& mob) { return mob.overlaps(*area); });
        piece.shown = std::clamp(piece.shown + (covers ? -step : step), kFaded, 1.f);
        // Scales the alpha noted in watch, so a piece that began at 0.8 fades to 0.2.
        object.color.a = piece.alpha * piece.shown;
    }
}

}  // namespace qx
