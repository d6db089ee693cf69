/*
 * Follows the queue below the field through its cycle: a block is dragged from its slot, placed or
 * sent home, and the slot is refilled after a delay. The first test draws from chooseRefill
 * directly to measure its odds; the others play real touches on a headless level and read slots,
 * field and screens. Slot 1 has a special role, since it holds owned boosters or opens the shop,
 * so tests that need ordinary blocks use slots 2 to 4.
 */
#include <gtest/gtest.h>

#include "drive/level_hand.hpp"
#include "platform/view/camera.hpp"
#include "platform/view/sprite_renderer.hpp"
#include "play/blocks/refill.hpp"
#include "play/field/bg_tile.hpp"
#include "play/level_fixture.hpp"

namespace qx {
namespace {

// Touches are given in screen coordinates, while the level geometry answers in world coordinates.
Vec2 onScreen(const LevelFixture& game, Vec2 world) {
    return game.engine().camera().worldToScreen(world);
}

Vec2 slotOnScreen(const LevelFixture& game, int slot) {
    return onScreen(game, game.level().geometry().slotPosition(slot));
}

/// A booster that has been explained often enough.
void own(std::string_view booster, int count) {
    progress().grant(booster, count);
    progress().GetInAppItemById(booster)->tutorialShowedTimes = 3;
}

TEST(Refill, BonusesShiftTheOdds) {
    // The position in this pool is the index that a refill returns. The last entry is the wild
    // block, which comes up far less often than a colour.
    const BlockTemplate pool[]{{"normal", "red"}, {"normal", "blue"}, {"normal", "green"}, {"normal", "all"}};
    // The shares can be checked by hand: for kT3MoreColor a quarter of the draws go to the first
    // colour, which gives 0.25 + 0.75 * 0.313 = 0.485, and the other colours keep 0.75 * 0.313 =
    // 0.235. The quick refills depend on canDoBonuses; the two colour bonuses at the end work
    // without it.
    const struct {
        std::string_view bonus;
        bool canDoBonuses;
        std::array<double, 4> shares;
        double quick;
    } cases[]{
        {bonus_id::kNone, true, {0.313, 0.313, 0.313, 0.06}, 0},
        {bonus_id::kT1Color, true, {1, 0, 0, 0}, 0},
        {bonus_id::kT2Color, true, {0.5, 0.5, 0, 0}, 0},
        {bonus_id::kT2Resp05, true, {0.313, 0.313, 0.313, 0.06}, 0.37},
        {bonus_id::kT2Resp05, false, {0.313, 0.313, 0.313, 0.06}, 0},
        {bonus_id::kT3Resp08, true, {0.313, 0.313, 0.313, 0.06}, 0.2},
        {bonus_id::kT3MoreColor, false, {0.485, 0.235, 0.235, 0.045}, 0},
        {bonus_id::kT3SuperColor, false, {0.26, 0.26, 0.26, 0.22}, 0},
    };
    // At this many draws the standard error of a share is at most 0.0025, so the tolerance of 0.01
    // leaves four times that. The fixed seed makes the run repeatable.
    constexpr int kDraws = 40'000;
    Random random(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bonus);
        std::array<double, 4> shares{};
        double quick = 0;
        for (int draw = 0; draw < kDraws; ++draw) {
            const Refill refill = chooseRefill(pool, {c.bonus, c.canDoBonuses}, random);
            shares[refill.dealt] += 1.0 / kDraws;
            quick += refill.quick() ? 1.0 / kDraws : 0;
            // If a bonus picks the block that was shown anyway, nothing is swapped and no bonus
            // may be reported.
            ASSERT_EQ(refill.bonus && !refill.quick(), refill.shown != refill.dealt) << "an effect marks each swap";
        }
        for (std::size_t i = 0; i < shares.size(); ++i) EXPECT_NEAR(shares[i], c.shares[i], 0.01);
        EXPECT_NEAR(quick, c.quick, 0.01);
    }
}

TEST(Queue, AUsedSlotShowsItsNextBlockAndWaitsThroughAPause) {
    LevelFixture game;
    const BlockQueue& queue = game.startQuiet().queue();
    ASSERT_TRUE(dropBlock(game, 3, 1));
    EXPECT_NE(game.level().blocks().at(3, 1), nullptr);
    // Noted now because the preview is gone once the block has arrived.
    const std::string_view coming = queue.previewIn(3)->color;

    // Ten seconds at scale 0 must not count towards the refill, which still needs its more than
    // 4.2 s afterwards.
    game.engine().time().scale = 0;
    game.wait(10);
    game.engine().time().scale = 1;
    game.wait(4.2);
    EXPECT_EQ(queue.blockIn(3), nullptr);
    game.wait(0.15);
    ASSERT_NE(queue.blockIn(3), nullptr);
    EXPECT_EQ(queue.blockIn(3)->color, coming);
    EXPECT_EQ(queue.previewIn(3), nullptr);
}

TEST(Queue, TheQuickRefillBonusSkipsTheWaitAndPopsItsIcon) {
    LevelFixture game;
    const BlockQueue& queue = game.startQuiet(LevelFixture::plainRecord(), bonus_id::kT2Resp05).queue();
    EXPECT_EQ(game.screens.bonusIconPops, 0) << "never in the first fill";
    int quick = 0;
    for (int drop = 0; drop < 15; ++drop) {
        // Going round the five columns puts three drops in each, so that none fills up.
        ASSERT_TRUE(dropBlock(game, 2, drop % 5));
        game.wait(0.15);
        // An ordinary refill takes over 4 s, so a block after 0.15 s must be a quick one. The
        // longer wait below lets the ordinary ones finish before the next drop.
        quick += queue.blockIn(2) != nullptr;
        game.wait(4.3);
    }
    // At a chance of 0.37, fifteen refills bring five or six quick ones on average.
    EXPECT_GT(quick, 0);
    EXPECT_EQ(game.screens.bonusIconPops, quick);
}

TEST(Queue, ABlockGoesBackWhenItsDropComesToNothing) {
    LevelSetupObject record = LevelFixture::plainRecord();
    record.lines[0].opened = false;
    LevelFixture game;
    Level& level = game.startQuiet(record);
    // Two blocks at the bottom do not give way, so column 1 refuses the drop.
    game.put(8, 1, "black");
    game.put(9, 1, "black");
    const FieldGeometry& geometry = level.geometry();
    const Vec2 slot = geometry.slotPosition(2);
    // A closed line, a full one, outside the field, and not high enough.
    for (const Vec2 cell : {Vec2(0, 6), Vec2(1, 6), Vec2(5, 6), Vec2(3, 10.1f)}) {
        // Each target is written as column and row, but returnPosition takes the row first.
        game.drag(slotOnScreen(game, 2), onScreen(game, geometry.returnPosition(cell.y, cell.x)), 0.1);
        ASSERT_NE(level.queue().blockIn(2), nullptr) << cell.x;
        const Transform& block = level.queue().blockIn(2)->transform();
        // It glides home, so that the refusal is seen.
        const float released = distance(block.position(), slot);
        game.wait(0.1);
        const float gliding = distance(block.position(), slot);
        EXPECT_GT(gliding, 0) << cell.x;
        EXPECT_LT(gliding, released / 2) << cell.x;
        game.wait(0.2);
        EXPECT_EQ(block.position(), slot) << cell.x;
    }
    // While the level is held, even a drag to an open column places nothing, so just the two black
    // blocks are on the field.
    level.hold();
    game.drag(slotOnScreen(game, 2), onScreen(game, geometry.returnPosition(6, 3)), 0.1);
    EXPECT_EQ(level.blocks().blocksArray.size(), 2u);

    // Caught on its way home, it can be dropped at once.
    level.release();
    game.drag(slotOnScreen(game, 2), onScreen(game, geometry.returnPosition(6, 0)), 0.1);
    // The glide home lasts longer than 0.1 s, so the block is picked up in mid-air and not from
    // its slot.
    game.wait(0.1);
    ASSERT_TRUE(dropBlock(game, 2, 3));
    EXPECT_EQ(level.blocks().blocksArray.size(), 3u);
}

TEST(Queue, ADragLightsItsColumnUpToTheFirstBlock) {
    LevelFixture game;
    Level& level = game.startQuiet();
    game.put(6, 2, "black");
    game.putStillMob(8, 2);
    // Lists the lit tiles in the order of bgTilesArr, and the comparison below depends on that
    // order.
    const auto lit = [&] {
        std::vector<std::pair<int, int>> cells;
        for (const Handle<BgTile>& tile : level.tiles().bgTilesArr)
            if (tile->highLight->object().activeSelf()) cells.emplace_back(tile->x, tile->y);
        return cells;
    };
    const Vec2 target = onScreen(game, level.geometry().returnPosition(4, 2));
    game.touch(TouchPhase::Began, slotOnScreen(game, 4));
    game.touch(TouchPhase::Moved, target);
    // The light runs from the queue row up to row 7, below the block in row 6. The mob in row 8
    // does not stop it.
    EXPECT_EQ(lit(), (std::vector<std::pair<int, int>>{{2, 7}, {2, 8}, {2, 9}, {2, 10}}));
    game.touch(TouchPhase::Ended, target);
    EXPECT_TRUE(lit().empty());
}

TEST(Queue, EachBoosterActsAndIsSpentOnce) {
    const struct {
        std::string_view id;
        int blocks;
        std::size_t mobsLeft;
    } cases[]{
        {booster_id::kLine, 4, 1},       {booster_id::kStrongLine, 5, 1}, {booster_id::kSuperColor, 1, 1},
        {booster_id::kSuperTower, 1, 1}, {booster_id::kKillAll, 0, 0},
    };
    // Two open lines that lie apart, so that nothing merges.
    LevelSetupObject record = LevelFixture::plainRecord();
    for (const int closed : {0, 2, 4}) record.lines[closed].opened = false;
    LevelFixture game;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        own(c.id, 1);
        Level& level = game.startQuiet(record);
        // With a life of 50 the mob dies from the strike, which takes 100, and survives the other
        // boosters.
        game.putStillMob(0, 0, 50);
        ASSERT_TRUE(dropBlock(game, 1, 3));
        game.wait(0.5);
        EXPECT_EQ(static_cast<int>(level.blocks().blocksArray.size()), c.blocks);
        EXPECT_EQ(level.mobs().mobsArray.size(), c.mobsLeft);
        if (c.id == booster_id::kSuperColor) {
            for (const int slot : {2, 3, 4}) EXPECT_EQ(level.queue().blockIn(slot)->color, "all");
        }
        // Longer than a refill takes, so an empty slot 1 shows that the spent booster is not
        // offered again.
        game.wait(5);
        EXPECT_EQ(progress().owned(c.id), 0);
        EXPECT_EQ(level.queue().blockIn(1), nullptr);
    }
}

TEST(Queue, ABoosterIsExplainedThreeTimes) {
    LevelFixture game;
    progress().grant(booster_id::kKillAll, 1);
    // The booster is not used between the starts, so the panels stop because of the number of
    // showings and not because the stock runs out.
    for (const std::size_t panels : {1, 1, 1, 0}) {
        game.startQuiet();
        // The parentheses matter: they build a list of that many 16s, where braces would build the
        // two numbers themselves.
        EXPECT_EQ(game.screens.panels, std::vector<int>(panels, 16));
    }
}

TEST(Queue, ASlotNeverGetsASecondBlock) {
    LevelFixture game;
    Level& level = game.startQuiet();
    own(booster_id::kKillAll, 1);
    // As when the shop is closed again and again: first while the slot waits, then while it is full.
    for (int closing = 0; closing < 4; ++closing) {
        // The delay of 0.5 s is longer than the 0.3 s between calls, so the second call comes
        // while the first block is still due.
        level.addNextBlockInQueue(1, 0.5f, true);
        game.wait(0.3);
    }
    game.wait(1);
    // Counting all blocks under the level, and not asking the queue, also finds a second block
    // hidden behind the first. Four means one per slot.
    EXPECT_EQ(level.object().findAll<Block>().size(), 4u);
    dropBlock(game, 1, 0);
    // Slot 1 stays empty once the only booster is used, which leaves the three ordinary blocks.
    game.wait(5);
    EXPECT_EQ(level.object().findAll<Block>().size(), 3u);
    EXPECT_EQ(progress().owned(booster_id::kKillAll), 0);
}

TEST(Queue, TheHotSpotOpensTheShopOnlyWhereThereIsOneAndNoBoosterIsOwned) {
    LevelFixture game;
    const auto opens = [&](std::string_view levelSetupId) {
        // Every call starts the level anew, and the result compares with exactly one opening since
        // then.
        game.startEntry(levelSetupId);
        game.wait(1);
        game.tapAt(slotOnScreen(game, 1));
        return game.screens.shopOpenings == 1;
    };
    EXPECT_TRUE(opens("g3"));
    for (const char* without : {"tutorial1", "tutorial2", "g1", "g2", "boss1", "bowling02"})
        EXPECT_FALSE(opens(without)) << without;
    // Must come after the checks above, because from here on slot 1 of "g3" holds the booster
    // instead of the way to the shop.
    own(booster_id::kLine, 1);
    EXPECT_FALSE(opens("g3"));

    Level& tutorial = game.startEntry("tutorial2");
    // The booster is still owned, but this level has no place for it, so even a direct request
    // leaves slot 1 empty.
    tutorial.addNextBlockInQueue(1, 0.5f, true);
    game.wait(1);
    EXPECT_EQ(tutorial.queue().blockIn(1), nullptr);
}

}  // namespace
}  // namespace qx
