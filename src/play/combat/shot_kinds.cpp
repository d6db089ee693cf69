/*
 * Holds the table of how each tower colour shoots, and the rules that turn its choices into a
 * number of targets. Firing code looks up a row by colour, then asks how many mobs to take from
 * the front of its list, or which run of boss segments. No state is kept here, and the random
 * generator comes from the caller.
 */
#include "play/combat/shot_kinds.hpp"

#include <algorithm>

#include "audio/sound_ids.hpp"
#include "platform/base/random.hpp"
#include "play/ids.hpp"

namespace qx {
namespace {

using enum Flight;

// clang-format off
constexpr ShotKind kShotKinds[]{
    // flight   muzzle explosion, its drop, hit, lingers
    {color_id::kBlue, MobChoice::First, SegmentChoice::Any,
     Lobbed,    0.65f, 0,     0.5f, 0,     0,    sound_id::kTowerBlue},
    {color_id::kStar, MobChoice::First, SegmentChoice::Any,
     Lobbed,    0.65f, 0,     0.5f, 0,     0,    sound_id::kTowerSuper},
    {color_id::kRed, MobChoice::First, SegmentChoice::Foremost,
     Beam,      0.65f, 0.2f,  0,    0,     0,    sound_id::kTowerRed},
    {color_id::kGrey, MobChoice::Volley, SegmentChoice::Rearmost,
     Stays,     0.35f, 0.25f, 0.4f, 0.2f,  2.5f, sound_id::kTowerGrey},
    {color_id::kYellow, MobChoice::First, SegmentChoice::Any,
     Strikes,   0.65f, 0.25f, 0,    0.2f,  0.8f, sound_id::kTowerYellow},
    {color_id::kGreen, MobChoice::Every, SegmentChoice::Every,
     Stays,     0.35f, 0.2f,  0,    0.3f,  0.5f, sound_id::kTowerGreen},
    {color_id::kPurple, MobChoice::Every, SegmentChoice::Every,
     Darts,     0.65f, 0.15f, 0.5f, 0.15f, 0.2f, sound_id::kTowerPurple},
    {booster_id::kSuperTower, MobChoice::Every, SegmentChoice::Every,
     Lightning, 1.15f, 0,     0,    0.1f,  0.9f, sound_id::kTowerSuper},
};
// clang-format on

}  // namespace

const ShotKind& shotKindOf(std::string_view color) {
    for (const ShotKind& kind : kShotKinds)
        if (kind.color == color) return kind;
    // The fallback is whichever row stands first, so blue has to stay at the top of the table.
    return kShotKinds[0];
}

std::size_t mobsShot(MobChoice choice, std::size_t inRange) {
    if (choice == MobChoice::Every) return inRange;
    // With five mobs in range a volley takes three and First takes one; with none in range both
    // give 0.
    return std::min(inRange, choice == MobChoice::Volley ? kVolleyRounds : 1);
}

IndexRange segmentsShot(SegmentChoice choice, std::size_t inRange, Random& random) {
    // An empty list must leave here, because inRange - 1 below would wrap round.
    if (inRange == 0 || choice == SegmentChoice::Every) return {0, inRange};
    std::size_t one = 0;
    // Four segments in range give {3, 4}, the one nearest the tail.
    if (choice == SegmentChoice::Rearmost) one = inRange - 1;
    if (choice == SegmentChoice::Any) one = static_cast<std::size_t>(random.integer(0, static_cast<int>(inRange) - 1));
    return {one, one + 1};
}

}  // namespace qx
