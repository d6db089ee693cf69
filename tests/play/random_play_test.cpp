/*
 * Lets a seeded bot play whole stretches of levels and checks what must hold whatever it does.
 * RandomPlay looks for grid faults in every step of single levels, with a bonus and a stock of
 * boosters. Replay runs the whole game several times over and compares dumps of the level, so that
 * play depends on the seed and the touches but not on drawing. EveryStep is the hook that both use
 * to run a check or a draw within the level's own frames.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "drive/bot.hpp"
#include "drive/driver.hpp"
#include "drive/level_commands.hpp"
#include "drive/level_dump.hpp"
#include "platform/graphics/draw_list.hpp"
#include "play/level_fixture.hpp"

namespace qx {
namespace {

/// Does something once in every step.
class EveryStep final : public Component {
public:
    explicit EveryStep(std::function<void()> action) : action_(std::move(action)) {}
    void onFrame(float /*deltaTime*/) override { action_(); }

private:
    std::function<void()> action_;
};

void grantBoosters() {
    for (InAppItems& item : GameManager::inst->levelManager->itemsSave) item = {item.id, 2, 3};
}

struct Outing {
    // Also serves as the name of the test case, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char* levelSetupId;
    std::string_view bonus;
};

class RandomPlay : public testing::TestWithParam<Outing> {};

TEST_P(RandomPlay, KeepsEveryOccupantInExactlyOneCell) {
    LevelFixture game;
    grantBoosters();
    Level& level = game.startEntry(GetParam().levelSetupId, GetParam().bonus);
    std::string fault;
    level.object().add<EveryStep>([&] {
        // Only the first fault is kept, since later ones may merely follow from it.
        if (fault.empty()) fault = game.gridFault();
    });

    int drops = 0;
    for (std::uint64_t attempt = 0; attempt < 2; ++attempt) {
        drops += runBot(game, randomStrategy(attempt), 150);
        game.wait(3.5);
        // A negative count means that no result has been earned yet, so play is continued and the
        // second attempt uses another strategy.
        if (level.starsEarned() >= 0) break;
        level.ContinuePlay();
    }
    EXPECT_EQ(fault, "");
    // Without this a bot that could hardly drop anything would pass, having tested nothing.
    EXPECT_GT(drops, 10);
    for (const InAppItems& item : progress().itemsSave) EXPECT_GE(item.num, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, RandomPlay,
                         testing::Values(Outing{"g7", bonus_id::kT1Towers}, Outing{"g33", bonus_id::kT2Resp05},
                                         Outing{"st20", bonus_id::kT3Towers3}, Outing{"st85", bonus_id::kT3SuperColor},
                                         Outing{"boss3", bonus_id::kNone}, Outing{"boss38", bonus_id::kNone},
                                         Outing{"bowling05", bonus_id::kNone}, Outing{"bowling24", bonus_id::kNone}),
                         [](const auto& outing) { return outing.param.levelSetupId; });

/// The level's state after each ten seconds of a bot's play in the whole game.
std::vector<nlohmann::ordered_json> history(int levelNo, std::uint64_t seed, bool drawn) {
    Driver game({.seed = seed});
    game.step();
    grantBoosters();
    Level& level = startLevel(game, levelNo);
    DrawList list;
    if (drawn) level.object().add<EveryStep>([&] { game.engine().draw(list); });

    std::vector<nlohmann::ordered_json> states;
    for (std::uint64_t leg = 0; leg < 5; ++leg) {
        // The strategies are seeded by the leg alone, so two histories of a level can differ only
        // through the game's seed or the drawing.
        runBot(game, randomStrategy(leg), 10);
        states.push_back(dumpLevel(level));
    }
    return states;
}

TEST(Replay, TheSameSeedAndTouchesGiveTheSameLevelDrawnOrNot) {
    // A normal level, a boss and bowling.
    for (const int levelNo : {23, 8, 22}) {
        const auto unseen = history(levelNo, 7, false);
        EXPECT_EQ(history(levelNo, 7, true), unseen) << levelNo;
        // Another seed has to give another history, or else the equality above could hold just
        // because the dump shows too little.
        EXPECT_NE(history(levelNo, 8, false), unseen) << levelNo;
    }
}

}  // namespace
}  // namespace qx
