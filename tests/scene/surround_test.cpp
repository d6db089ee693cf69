/*
 * Plans the surround of each world for three shapes of field and view, and checks two opposite
 * needs: stamps must keep off the tiles, yet some must stand near each corner of the view.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "headless/headless.hpp"
#include "scene/level/surround_plan.hpp"
#include "scene/level/worlds.hpp"

namespace qx {
namespace {

constexpr float kCell = 128;

// Margins are in cells, and the field hangs down from y = 0, centred on x. Cells {5, 10} with
// margins {1.1, 4} give a field from (-320, -1280) to (320, 0) and a view from (-460.8, -1792) to
// (460.8, 512).
Site siteFor(Vec2 cells, Vec2 margins) {
    const Vec2 size = cells * kCell;
    const Rect field{{-size.x / 2, -size.y}, {size.x / 2, 0}};
    return {.field = field,
            .tray = Rect::around({0, -size.y - 60}, {size.x * 1.12f, 260}),
            .view = {field.min - margins * kCell, field.max + margins * kCell}};
}

// The surround is drawn over the tiles, so whatever strays onto the field hides them.
TEST(Surround, LeavesTheFieldFreeAndReachesEveryCornerOfTheView) {
    Headless headless;
    for (const LevelWorld& world : kWorlds) {
        for (const Site& site :
             {siteFor({5, 10}, {1.1f, 4}), siteFor({7, 12}, {1.3f, 5.5f}), siteFor({5, 14}, {4.6f, 3})}) {
            const std::vector<Stamp> stamps = planSurround(headless.engine(), site, world);
            // Walls may lean over the sides a little, and the tray hides the lowest half row.
            const Rect free{site.field.min + Vec2(kCell / 4, kCell), site.field.max - Vec2(kCell / 4, 0)};
            for (const Stamp& stamp : stamps) {
                // Glowing and twinkling stamps may lie over the field, so they are left out here.
                if (stamp.motion == StampMotion::Glow || stamp.motion == StampMotion::Twinkle) continue;
                const Rect ink = Affine::from(stamp.at, 0, stamp.scale).bounds(stamp.sprite->ink);
                EXPECT_FALSE(ink.overlaps(free)) << world.name << ": " << stamp.sprite->name;
            }
            for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
                const auto near = [&](const Stamp& stamp) {
                    // Within 256 units, measured to the stamp's place and not to its edge.
                    return distance(stamp.at, site.view.at(corner)) < 2 * kCell;
                };
                EXPECT_TRUE(std::any_of(stamps.begin(), stamps.end(), near)) << world.name;
            }
        }
    }
}

}  // namespace
}  // namespace qx
