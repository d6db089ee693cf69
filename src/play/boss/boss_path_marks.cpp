/*
 * Prepares and plays the overlays that show the path on the tiles. Laying sets direction and
 * sprite while all is unseen, and flashing then only changes opacity, cell by cell.
 */
#include "play/boss/boss_path_marks.hpp"

#include "platform/time/tween.hpp"
#include "platform/view/sprite_renderer.hpp"
#include "play/field/bg_tile.hpp"
#include "play/field/tiles.hpp"
#include "play/level_templates.hpp"

namespace qx {

void layPathMarks(const Tiles& tiles, const BossPath& path, Random& random) {
    resetArrows(tiles);
    for (std::size_t i = 0; i < path.size(); ++i) {
        BgTile& tile = tiles.tileAt(path[i].y, path[i].x);
        const Heading entered = i == 0 ? Heading::Down : headingBetween(path[i - 1], path[i]);
        // Unturned arrows point down, which the reset above has restored, so only sideways steps
        // need an angle.
        if (entered != Heading::Down) tile.danger->transform().localRotation = entered == Heading::Right ? 90 : -90;
        tile.boss->color = kClear;
        tile.boss->sprite = random.pick(tiles.sprites().bossTiles);
    }
}

void flashPath(const Tiles& tiles, const BossPath& path, PathFlash what) {
    constexpr float kDelayPerCell = 0.06f;
    const bool arrows = what == PathFlash::Arrows;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const BgTile& tile = tiles.tileAt(path[i].y, path[i].x);
        // An opened tile is skipped but still counts in the delay, so the wave keeps its pace.
        if (tile.opened) continue;
        SpriteRenderer& overlay = arrows ? *tile.danger : *tile.boss;
        // Cell 10 starts at 0.6 s, is full at 0.9 s and begins to fade at 1.2 s.
        const float start = static_cast<float>(i) * kDelayPerCell;
        tween::fade(overlay, 1, 0.3f).delay(start);
        tween::fade(overlay, arrows ? 0 : 0.5f, 0.5f).delay(start + 0.6f);
    }
}

void resetArrows(const Tiles& tiles) {
    for (const Handle<BgTile>& tile : tiles.bgTilesArr) {
        // A fade still waiting for its turn would bring the arrow back.
        tween::kill(*tile->danger);
        tile->danger->color = kClear;
        tile->danger->transform().localRotation = 0;
    }
}

}  // namespace qx
