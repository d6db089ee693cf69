#pragma once

// The ids that level records, saves, templates and screens share. Saves hold them as text, so their spelling is fixed.

#include <array>
#include <string_view>

namespace qx {

/// Colours of block templates.
namespace color_id {
inline constexpr std::string_view kBlue = "blue";
inline constexpr std::string_view kRed = "red";
inline constexpr std::string_view kGreen = "green";
inline constexpr std::string_view kYellow = "yellow";
inline constexpr std::string_view kPurple = "purple";
inline constexpr std::string_view kGrey = "grey";
/// The wall block; it may stand on the field even where the level does not offer it.
inline constexpr std::string_view kBlack = "black";
/// The wild block, which matches every colour.
inline constexpr std::string_view kAll = "all";
/// Listed by two levels; not the same id as kGrey, so it keeps no grey template.
inline constexpr std::string_view kGray = "gray";

inline constexpr std::array kPlain{kBlue, kRed, kGreen, kYellow, kPurple, kGrey};
/// The colours that have a block, a strong block and a tower of their own.
inline constexpr std::array kDrawn{kBlue, kRed, kGreen, kYellow, kPurple, kGrey, kBlack};
}  // namespace color_id

/// What a start block may ask for besides a colour.
namespace block_request {
/// A strong block or a tower in a random one of the level's colours.
inline constexpr std::string_view kStrong = "strong";
inline constexpr std::string_view kTower = "tower1";
/// Followed by a colour: the strong block or the tower of that colour.
inline constexpr std::string_view kStrongPrefix = "strong_";
inline constexpr std::string_view kTowerPrefix = "tower1_";
}  // namespace block_request

/// Colours of the bowling ball templates.
namespace ball_id {
inline constexpr std::string_view kBlue = "ball_blue";
inline constexpr std::string_view kRed = "ball_red";
inline constexpr std::string_view kGreen = "ball_green";
inline constexpr std::string_view kYellow = "ball_yellow";

inline constexpr std::array kEvery{kBlue, kRed, kGreen, kYellow};
}  // namespace ball_id

namespace level_type {
inline constexpr std::string_view kNormal = "normal";
inline constexpr std::string_view kBoss = "boss";
inline constexpr std::string_view kBowling = "bowling";
}  // namespace level_type

namespace booster_id {
inline constexpr std::string_view kLine = "line";
inline constexpr std::string_view kStrongLine = "strongLine";
inline constexpr std::string_view kSuperColor = "superColor";
inline constexpr std::string_view kSuperTower = "superTower";
inline constexpr std::string_view kKillAll = "killAll";

/// In inventory order.
inline constexpr std::array kEvery{kLine, kStrongLine, kSuperColor, kSuperTower, kKillAll};
}  // namespace booster_id

/// The slot machine's prizes, each good for the next play of one level.
namespace bonus_id {
inline constexpr std::string_view kNone = "no_bonus";
inline constexpr std::string_view kT1Color = "t1_color";
inline constexpr std::string_view kT1Towers = "t1_towers";
inline constexpr std::string_view kT2Hp03 = "t2_0.3hp";
inline constexpr std::string_view kT2Hp06 = "t2_0.6hp";
inline constexpr std::string_view kT2Color = "t2_color";
inline constexpr std::string_view kT2Resp05 = "t2_0.5resp";
inline constexpr std::string_view kT3Resp08 = "t3_0.8resp";
inline constexpr std::string_view kT3Towers3 = "t3_3towers";
inline constexpr std::string_view kT3Towers2 = "t3_2towers";
inline constexpr std::string_view kT3Towers1 = "t3_1towers";
inline constexpr std::string_view kT3SuperColor = "t3_supercolor";
inline constexpr std::string_view kT3MoreColor = "t3_morecolor";

/// In the order of every list of bonus pictures.
inline constexpr std::array kEvery{kNone,     kT1Color,   kT1Towers,  kT2Hp03,    kT2Hp06,       kT2Color,    kT2Resp05,
                                   kT3Resp08, kT3Towers3, kT3Towers2, kT3Towers1, kT3SuperColor, kT3MoreColor};
}  // namespace bonus_id

/// A bonus's place in the picture lists of the HUD, the banner and the slot machine: 1 to 12, or 0 for no bonus and
/// for an unknown id.
constexpr int bonusPictureIndex(std::string_view bonus) {
    for (std::size_t i = 0; i < bonus_id::kEvery.size(); ++i)
        if (bonus_id::kEvery[i] == bonus) return static_cast<int>(i);
    return 0;
}

namespace mob_id {
inline constexpr std::string_view kBoss = "boss";
inline constexpr std::array<std::string_view, 15> kBasic{"basicEnemy1",  "basicEnemy2",  "basicEnemy3",  "basicEnemy4",
                                                         "basicEnemy5",  "basicEnemy6",  "basicEnemy7",  "basicEnemy8",
                                                         "basicEnemy9",  "basicEnemy10", "basicEnemy11", "basicEnemy12",
                                                         "basicEnemy13", "basicEnemy14", "basicEnemy15"};

/// The id of mob `number`, 1 to 15.
constexpr std::string_view basic(int number) {
    return kBasic.at(static_cast<std::size_t>(number - 1));
}
}  // namespace mob_id

/// The level templates, one for each world.
namespace level_template_id {
inline constexpr std::string_view kGreen = "basic_green_test";
inline constexpr std::string_view kBlue = "basic_blue_test";
inline constexpr std::string_view kRed = "basic_red_test";
}  // namespace level_template_id

/// The set-up ids that the tutorial script, the in-level shop or the unlocking single out.
namespace setup_id {
/// What a level calls itself when it was set up without a record.
inline constexpr std::string_view kNone = "no_levelSetup";
inline constexpr std::string_view kTutorial1 = "tutorial1";
inline constexpr std::string_view kTutorial2 = "tutorial2";
inline constexpr std::string_view kG1 = "g1";
inline constexpr std::string_view kG2 = "g2";
inline constexpr std::string_view kG11 = "g11";
inline constexpr std::string_view kBowling01 = "bowling01";
inline constexpr std::string_view kBoss1 = "boss1";
}  // namespace setup_id

}  // namespace qx
