#include <optional>

#include "drive/level_hand.hpp"
#include "play/blocks/block.hpp"
#include "play/blocks/block_queue.hpp"
#include "play/blocks/field_blocks.hpp"
#include "play/field/field.hpp"
#include "play/level_parts.hpp"
#include "play/mobs/mobs.hpp"
#include "screens/hud/ingame_ui.hpp"
#include "screens/screens_fixture.hpp"

namespace qx {
namespace {

constexpr int kFirstLesson = 0;
constexpr int kMiddle = 2;
/// The phase in which the outer lines open and the player is on their own.
constexpr int kOnTheirOwn = 9;

/// The numbered panel that is open, not shrunk to a chip, or none.
std::optional<int> openPanel() {
    const IngameUi& hud = *Ui::inst->ingameUiWindow->get<IngameUi>();
    for (std::size_t no = 1; no < hud.tutorials.size(); ++no) {
        const Object& panel = *hud.tutorials[no].go;
        if (panel.activeSelf() && panel.child(TutorialPanels::kText)->activeSelf()) return static_cast<int>(no);
    }
    return std::nullopt;
}

struct Pace {
    double seconds;  ///< Between the moment an action can be done and the moment it is.
    /// A pause of a few seconds this long into each phase, if any.
    std::optional<double> pauseInto;
};

/// A new player in the first level, who does what each panel says, each time `pace` seconds after it can be done,
/// and checks that what the panel speaks of is on the field and that what it promises comes true.
class Beginner {
public:
    Beginner(GameOnCover& app, Pace pace) : app_(app), pace_(pace), level_(app.startLevel(kFirstLesson)) {}

    /// Until the outer lines open, or the level ends.
    void play() {
        for (double waited = 0; waited < 600 && !level_.gameEnded && phase() < kOnTheirOwn;) {
            if (pace_.pauseInto && phase() != lastPaused_ && sincePhase_ >= *pace_.pauseInto) pause();
            const std::optional<Action> action = next();
            if (!action) {
                idle(0.1);
                waited += 0.1;
                continue;
            }
            idle(pace_.seconds);
            waited += pace_.seconds;
            // Something may have come up while the player made up their mind.
            if (next() == action) act(*action);
        }
        EXPECT_FALSE(level_.gameEnded && level_.starsEarned() < 0) << "lost in phase " << phase();
        EXPECT_EQ(panelsSeen_, (std::vector{1, 12, 10, 11, 4}));
        EXPECT_TRUE(squashed_) << "the squash of panel 11";
        EXPECT_TRUE(towerBuilt_) << "the tower of panel 4";
    }

private:
    /// A panel to close, or a block to drop: its slot and column.
    struct Action {
        int slot = 0;
        int column = 0;
        bool operator==(const Action&) const = default;
    };

    int phase() const { return level_.tutorial().tutorialPhase; }
    const Field& field() const { return level_.field(); }

    std::optional<Action> next() {
        // Nothing is left to do once the level has ended: the tower may win it before the outer lines open.
        if (level_.gameEnded) return std::nullopt;
        if (app_.canTap("HideTutorialIngame")) return Action{};
        // The pointer shows the first slot to use; then the lesson speaks of the middle line until the squash, and
        // of the two new ones after it.
        const int column = phase() == 6 ? 1 : phase() == 7 ? 3 : phase() == 8 ? 1 : kMiddle;
        for (int slot = phase() == 1 ? 3 : BlockQueue::kFirstColorSlot; slot <= BlockQueue::kLastSlot; ++slot)
            if (const Block* block = level_.queue().blockIn(slot); block && block->touchable)
                return Action{slot, column};
        return std::nullopt;
    }

    void act(const Action& action) {
        if (!action.slot) {
            app_.tap("HideTutorialIngame");
            return;
        }
        const int before = phase();
        const int killed = level_.mobs().enemiesKilled;
        ASSERT_TRUE(dropBlock(app_, action.slot, action.column)) << "in phase " << before;
        idle(1);
        if (before == 5) {
            squashed_ = level_.mobs().enemiesKilled == killed + 1;
            const Block* strong = level_.blocks().at(field().line(kMiddle).stopAt, kMiddle);
            EXPECT_TRUE(strong && strong->type == block_kind::kStrong) << "pushed up to the stop row";
        }
        if (before == 7) {
            const Block* tower = level_.blocks().at(field().line(kMiddle).stopAt + 1, kMiddle);
            towerBuilt_ = tower && tower->type == block_kind::kTower;
        }
    }

    /// Steps, noting each panel as it opens and what the field shows then.
    void idle(double seconds) {
        for (double passed = 0; passed < seconds; passed += 1.0 / 60) {
            const int before = phase();
            app_.step();
            sincePhase_ = phase() == before ? sincePhase_ + 1.0 / 60 : 0;
            const std::optional<int> panel = openPanel();
            if (panel && (panelsSeen_.empty() || panelsSeen_.back() != *panel)) {
                panelsSeen_.push_back(*panel);
                lookAt(*panel);
            }
        }
    }

    void lookAt(int panel) {
        const int stopAt = field().line(kMiddle).stopAt;
        const auto strongRow = [&]() -> std::optional<int> {
            for (int row = 0; row < field().fieldNoLenY(); ++row)
                if (const Block* block = level_.blocks().at(row, kMiddle); block && block->type == block_kind::kStrong)
                    return row;
            return std::nullopt;
        };
        switch (panel) {
            case 12:
                EXPECT_TRUE(strongRow()) << "the strong block that it praises";
                EXPECT_TRUE(level_.mobs().mobsArray.empty()) << "no mob before the praise";
                break;
            case 10:
            case 11: {
                // A mob on the strong block, which has a free row above the stop row to be pushed into.
                const std::optional<int> row = strongRow();
                ASSERT_TRUE(row) << "panel " << panel;
                EXPECT_GT(*row, stopAt) << "panel " << panel;
                EXPECT_TRUE(field().at(*row - 1, kMiddle).holdsMob()) << "panel " << panel;
                break;
            }
            case 4:
                EXPECT_TRUE(field().line(1).opened && field().line(3).opened);
                EXPECT_TRUE(level_.mobs().mobsArray.empty()) << "the new lines are the player's to build in";
                break;
            default: break;
        }
    }

    void pause() {
        lastPaused_ = phase();
        app_.tap("pause:true");
        app_.wait(3);
        app_.tap("pause:false");
    }

    GameOnCover& app_;
    const Pace pace_;
    Level& level_;
    std::vector<int> panelsSeen_;
    double sincePhase_ = 0;
    int lastPaused_ = 0;
    bool squashed_ = false;
    bool towerBuilt_ = false;
};

class FirstLesson : public testing::TestWithParam<Pace> {};

TEST_P(FirstLesson, ComesTrueAtTheBeginnersPace) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GameOnCover app({.seed = seed});
        Beginner(app, GetParam()).play();
    }
}

INSTANTIATE_TEST_SUITE_P(Paces, FirstLesson,
                         testing::Values(Pace{0.3}, Pace{0.5}, Pace{2}, Pace{4}, Pace{6}, Pace{10}, Pace{1, 0.2},
                                         Pace{4, 0.8}, Pace{8, 1.6}),
                         [](const testing::TestParamInfo<Pace>& info) {
                             const Pace& pace = info.param;
                             return "Every" + std::to_string(static_cast<int>(pace.seconds * 1000)) + "ms" +
                                    (pace.pauseInto ? "Pausing" : "");
                         });

}  // namespace
}  // namespace qx
