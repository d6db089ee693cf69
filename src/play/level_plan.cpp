/*
 * Turns a level's record and the chosen bonus into the plan for one play. planLevel starts from
 * the defaults and the full block pool, lets readRecord overwrite them, and only then applies the
 * bonus, which needs the final lines, start blocks and jump tiles. The colour list comes last,
 * because it is drawn from the finished pool.
 */
#include "play/level_plan.hpp"

#include <algorithm>

#include "platform/base/random.hpp"
#include "play/level_templates.hpp"

namespace qx {
namespace {

/// What a record's stop row of 0 stands for.
constexpr int kUsualStopRow = 3;

constexpr std::string_view kLevelsWithoutShop[]{setup_id::kTutorial1, setup_id::kTutorial2, setup_id::kG1,
                                                setup_id::kG2, setup_id::kBoss1};

/// A bonus that puts extra blocks on the field, somewhere in rows 2 to 4.
struct StartBonus {
    std::string_view id;
    int towers;
    int strongBlocks;
};
constexpr StartBonus kStartBonuses[]{
    {bonus_id::kT3Towers3, 1, 2},
    {bonus_id::kT3Towers2, 1, 0},
    {bonus_id::kT3Towers1, 0, 2},
};
constexpr int kFirstBonusRow = 2;
constexpr int kLastBonusRow = 4;

// Both divisions drop the remainder: 100 enemies and a pool of 5 give 12 + 1 - 1 = 12 points a
// star. A larger pool lowers the task.
int starTask(int enemies, std::size_t poolSize) {
    return enemies / 8 + 1 - static_cast<int>(poolSize) / 3;
}

// The result follows the order of the record's colours. A colour listed twice goes in twice and is
// drawn more often, and one without a template adds nothing.
std::vector<BlockTemplate> poolOf(const std::vector<std::string>& colors, const std::vector<BlockTemplate>& every) {
    std::vector<BlockTemplate> pool;
    for (const std::string& color : colors)
        for (const BlockTemplate& block : every)
            if (block.color == color) pool.push_back(block);
    return pool;
}

void readRecord(LevelPlan& plan, const LevelSetupObject& record) {
    plan.levelSetupId = record.levelSetupId;
    plan.levelType = record.type;
    plan.enemiesTotal = record.enemiesCount;
    plan.fieldNoLenY = record.fieldNoLenY;
    plan.lines = record.lines;
    for (lineOptions& line : plan.lines)
        if (line.stopAt == 0) line.stopAt = kUsualStopRow;
    plan.openLinesOnTurn = record.openLinesOnTurn;
    plan.startWithBlocks = record.startWithBlocks;
    // A record without its own list keeps the whole pool. This has to come before the star task,
    // which depends on the pool's size.
    if (record._blocks) plan.avaliableBlocks = poolOf(*record._blocks, plan.avaliableBlocks);

    const bool boss = record.type == level_type::kBoss;
    const bool bowling = record.type == level_type::kBowling;
    if (!boss) plan.jumpBlocks = record.jumpBlocks;
    plan.shopAvailable =
        !bowling && std::count(std::begin(kLevelsWithoutShop), std::end(kLevelsWithoutShop), record.levelSetupId) == 0;
    // Boss and bowling levels keep kNoStarTask, for which a win gives full stars.
    if (boss || bowling) return;
    plan.starsCollectTask =
        record.levelSetupId == setup_id::kTutorial1 ? 1 : starTask(record.enemiesCount, plan.avaliableBlocks.size());
}

/// Each colour block stays three times as likely as each tower.
void addTowersToPool(std::vector<BlockTemplate>& pool, const std::vector<BlockTemplate>& towers) {
    // The copy is needed because inserting a vector's own range into itself is not allowed. A pool
    // of 5 colours grows to 15, and each tower then goes in once.
    const std::vector<BlockTemplate> colors = pool;
    for (int copy = 1; copy < 3; ++copy) pool.insert(pool.end(), colors.begin(), colors.end());
    for (const BlockTemplate& tower : towers)
        if (tower.color != booster_id::kSuperTower) pool.push_back(tower);
}

void addStartBlocks(LevelPlan& plan, const StartBonus& bonus, Random& random) {
    // Collects the free cells first and draws from those, so no draw is wasted on a taken cell.
    // The default field has 6 columns and 4 start blocks in these rows, which leaves 18 - 4 = 14.
    std::vector<startBlocksOptions> free;
    for (int y = kFirstBonusRow; y <= kLastBonusRow; ++y) {
        for (int x = 0; x < static_cast<int>(plan.lines.size()); ++x) {
            const auto isHere = [=](const auto& other) { return other.x == x && other.y == y; };
            // A jump tile rises during the intro, and would swallow the gift.
            if (std::none_of(plan.startWithBlocks.begin(), plan.startWithBlocks.end(), isHere) &&
                std::none_of(plan.jumpBlocks.begin(), plan.jumpBlocks.end(), isHere))
                free.push_back({.x = x, .y = y, .doAnimation = true});
        }
    }
    // Towers are handed out first: with 1 tower and 2 strong blocks, pick 0 is the tower and picks
    // 1 and 2 are strong. A chosen cell is erased so that it can't be drawn twice, and a crowded
    // field simply gets fewer blocks.
    for (int pick = 0; pick < bonus.towers + bonus.strongBlocks && !free.empty(); ++pick) {
        const auto chosen = free.begin() + random.integer(0, static_cast<int>(free.size()) - 1);
        chosen->block = pick < bonus.towers ? block_request::kTower : block_request::kStrong;
        plan.startWithBlocks.push_back(*chosen);
        free.erase(chosen);
    }
}

}  // namespace

bool LevelPlan::doWeHaveThisColor(std::string_view color) const {
    return std::find(_colors.begin(), _colors.end(), color) != _colors.end();
}

LevelPlan planLevel(const LevelSetupObject* record, const LevelTemplates& templates, std::string_view bonus,
                    Random& random) {
    LevelPlan plan;
    plan.avaliableBlocks = templates.avaliableBlocks;
    if (record)
        readRecord(plan, *record);
    else
        plan.starsCollectTask = starTask(plan.enemiesTotal, 0);

    // Only a damaged save brings a bonus to an alley, where towers would wall the mobs out for good.
    if (plan.levelType == level_type::kBowling) bonus = bonus_id::kNone;
    // The star task is already set by now, so the larger pool does not make it easier.
    if (bonus == bonus_id::kT1Towers) addTowersToPool(plan.avaliableBlocks, templates.avaliableBlocks_tower);
    for (const StartBonus& startBonus : kStartBonuses)
        if (bonus == startBonus.id) addStartBlocks(plan, startBonus, random);

    // An entry is made for each block in the pool, so after the tower bonus a colour appears here
    // three times, with the same weight as in the pool.
    for (const BlockTemplate& block : plan.avaliableBlocks)
        if (block.color != color_id::kAll) plan._colors.emplace_back(block.color);
    return plan;
}

}  // namespace qx
