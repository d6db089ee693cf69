/*
 * Fills a preview with the block colours and mobs of a level record. The show method gathers the
 * names for each kind, and showGroup turns on the one group sized for them and swaps in the
 * pictures.
 */
#include "meta/slot_machine/level_preview.hpp"

#include <span>

#include "leveldata/ids.hpp"
#include "leveldata/level_setup_object.hpp"
#include "platform/ui/image.hpp"

namespace qx {
namespace {

using Names = std::vector<std::string_view>;

/// Shows the group that fits the names. An image whose name has no picture stays as it was.
void showGroup(const std::vector<Handle<Object>>& groups, const Names& names,
               std::span<const std::string_view> pictured, const std::vector<Sprite>& pictures) {
    // Three names pick the group at index 2, which holds three images. More names than groups pick
    // the largest group and the surplus is dropped; no names hide them all.
    const std::size_t count = std::min(names.size(), groups.size());
    for (std::size_t k = 0; k < groups.size(); ++k) groups[k]->setActive(k + 1 == count);
    if (count == 0) return;

    const std::vector<Image*> images = groups[count - 1]->findAll<Image>();
    for (std::size_t i = 0; i < count; ++i)
        if (const auto known = std::find(pictured.begin(), pictured.end(), names[i]); known != pictured.end())
            images[i]->sprite = pictures[known - pictured.begin()];
}

}  // namespace

// A null record gives two empty lists, so both previews are hidden. Repeated mobs are shown once,
// while repeated colours are kept.
void LevelPreview::show(const LevelSetupObject* record) const {
    Names colors;
    if (record && record->_blocks)
        for (const std::string& color : *record->_blocks)
            if (color != color_id::kAll) colors.emplace_back(color);
    showGroup(blocks, colors, color_id::kDrawn, blocksImages);

    Names mobs;
    if (record && record->_enemies)
        for (const EnemyToSpawn& enemy : *record->_enemies)
            if (std::find(mobs.begin(), mobs.end(), enemy.id) == mobs.end()) mobs.emplace_back(enemy.id);
    showGroup(enemies, mobs, mob_id::kBasic, enemiesImages);
}

}  // namespace qx
