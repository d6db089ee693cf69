/*
 * Builds the list of bonus pictures, pairing each listed bonus id with a sprite name and storing
 * the sprite at that bonus's picture index.
 */
#include "scene/looks/bonus_pictures.hpp"

#include "leveldata/ids.hpp"
#include "platform/engine.hpp"

namespace qx {

std::vector<Sprite> bonusPictures(Engine& engine) {
    using namespace bonus_id;
    constexpr std::pair<std::string_view, std::string_view> kPictures[]{
        {kNone, "bonus-unknown"},           {kT1Color, "bonus-one-color"},     {kT1Towers, "bonus-towers"},
        {kT2Hp03, "bonus-weak-mobs"},       {kT2Hp06, "bonus-tired-mobs"},     {kT2Color, "bonus-fewer-colors"},
        {kT2Resp05, "bonus-fast-refill"},   {kT3Resp08, "bonus-quick-refill"}, {kT3Towers3, "bonus-tower-and-walls"},
        {kT3Towers2, "bonus-tower"},        {kT3Towers1, "bonus-walls"},       {kT3SuperColor, "bonus-rainbow"},
        {kT3MoreColor, "bonus-more-color"},
    };
    std::vector<Sprite> pictures(kEvery.size());
    // The index decides the place, so the table's own order is free. It must stay below
    // kEvery.size(), since operator[] does not check it.
    for (const auto& [bonus, sprite] : kPictures) pictures[bonusPictureIndex(bonus)] = engine.sprite(sprite);
    return pictures;
}

}  // namespace qx
