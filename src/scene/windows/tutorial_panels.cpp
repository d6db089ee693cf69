#include "screens/hud/tutorial_panels.hpp"

#include "platform/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "scene/looks/single_clip.hpp"
#include "scene/ui_kit/flourish.hpp"
#include "scene/ui_kit/frame.hpp"
#include "scene/ui_kit/lesson.hpp"
#include "scene/windows/windows.hpp"
#include "screens/ui.hpp"

namespace qx {
namespace {

using namespace kit;

// Heights for a card, each of which leaves something else in sight.
constexpr float kUnderTheBlocks = -556;
constexpr float kOverTheTray = -210;
constexpr float kOverTheRedRow = -20;

struct Card {
    Lesson lesson;
    float y = kUnderTheBlocks;
};

/// From panel 1 on. Panel N shows the text "tutorial_N".
constexpr Card kCards[]{
    {{"b/b/B", "S"}},                    // 1: three in a column
    {{"brb/.B.", "r/t"}},                // 2: pushing
    {{"sss", "*"}},                      // 3: strong blocks make a star
    {{"bbB", "T"}},                      // 4: three in a row
    {{"_", "^"}},                        // 5: spikes
    {{"bBb", "T"}},                      // 6: filling a gap
    {{"yy/yY", "U"}},                    // 7: a square
    {{"rrRr", "VV"}},                    // 8: four in a row
    {{"m/o", "d"}, kOverTheTray},        // 9: bowling
    {{".m./===", "!"}, kOverTheRedRow},  // 10: how a level is won and lost
    {{"m/s/B", "sd/b."}},                // 11: squashing a mob
    {{"m/b", "m/S"}},                    // 12: the strong block
    {{"yWy", "U"}, kOverTheTray},        // 13: the wild block
    {{"ts", "+++"}},                     // 14: stars
    {{"1", "www"}, kOverTheTray},        // 15: the rainbow booster
    {{"2", "dad"}, kOverTheTray},        // 16: the firestorm
    {{"3", "###"}, kOverTheTray},        // 17: the stone wall
    {{"4", "rbg/ywb"}, kOverTheTray},    // 18: the block rush
    {{"5", "X"}, kOverTheTray},          // 19: the super tower
};

constexpr Vec2 kCardSize{960, 720};
constexpr Vec2 kWell{0, 138};
/// How large a chip is on the screen at most. It stays there while the level is played.
constexpr Vec2 kLargestChip{350, 180};
constexpr float kChipScale = 0.5f;
constexpr float kChipPadding = 28;
/// Keeps chips below the HUD.
constexpr Vec2 kChipMargin{12, 150};

Clip dragging() {
    // Press, carry the block up towards the middle of the field, let go.
    const auto carry = [](Channel channel, float to) { return Track{"grip", channel, {{0.55f, 0}, {1.35f, to}}}; };
    return {.name = "pointer dragging",
            .length = 2,
            .loop = true,
            .tracks = {carry(Channel::X, -110),
                       carry(Channel::Y, 400),
                       {"grip", Channel::Opacity, {{0, 0}, {0.15f, 1}, {1.6f, 1}, {1.85f, 0}}},
                       {"hand", Channel::Scale, {{0.15f, 1.15f}, {0.4f, 0.92f}, {1.4f, 0.92f}, {1.6f, 1.15f}}},
                       {"pulse-ring", Channel::Scale, {{0.3f, 0.3f}, {0.6f, 1, Ease::OutBack}}},
                       {"pulse-ring", Channel::Opacity, {{0.3f, 0}, {0.4f, 1}, {1.35f, 1}, {1.55f, 0}}}}};
}

Tutorilas addPointer(Object& root) {
    Object& pointer = group(root, "pointer");
    Object& grip = group(pointer, "grip");
    picture(grip, "pulse-ring", {}, 150);
    picture(grip, "hand", {}, 190).transform().pivot = {0.3f, 0.95f};
    addClip(pointer, dragging());
    return {pointer, {}};
}

/// Gives the panel its chip background, and the size by which its corner rule puts the chip just where it belongs.
void prepareChip(Object& panel, const Lesson& lesson, Vec2 pictureSize, const ChipCorner& corner) {
    const Vec2 room = kLargestChip / kChipScale - 2 * kChipPadding;
    const float shrink = std::min({1.f, room.x / pictureSize.x, room.y / pictureSize.y});
    const Vec2 size = pictureSize * shrink + 2 * kChipPadding;

    Object& chip = plate(panel, "card-green", {0, -4}, size + Vec2(0, 14)).object();
    chip.name = TutorialPanels::kChipBackground;
    chip.color.a = 0.92f;
    chip.setActive(false);
    Object& reminder = group(chip, "lesson", {0, 8});
    reminder.transform.localScale = Vec2(shrink);
    drawLesson(reminder, lesson);

    const Insets notch = panel.engine().canvas().safeInsets();
    const Vec2 fromCorner =
        size * kChipScale / 2.f + kChipMargin + Vec2(corner.left ? notch.left : notch.right, notch.top);
    panel.transform.size = fromCorner / corner.sizesAway;
}

Tutorilas addPanel(Object& root, int no, const Card& card) {
    Object& panel = group(root, "tutorial" + std::to_string(no));
    // Large enough for any screen. A faded-off dim layer takes no touches, so a chip shields nothing.
    dim(panel, 0.3f).transform.size = root.transform.size * 2.f;

    Object& page = popIn(group(panel, TutorialPanels::kOpenBackground, {0, card.y}));
    kit::panel(page, {}, kCardSize);
    plate(page, "well", kWell, {776, 300});
    Object& picture = group(page, "lesson", kWell + Vec2(0, 4));
    picture.transform.localScale = Vec2(0.85f);
    const Vec2 pictureSize = drawLesson(picture, card.lesson);

    Object& words = popIn(group(panel, TutorialPanels::kText, {0, card.y}));
    text(words, "tutorial_" + std::to_string(no), onPaper(50), {0, -124}, {760, 196}).object().add<TutorialSubtitles>();
    button(words, {"HideTutorialIngame", [] { Ui::inst->HideTutorialIngame(); }},
           {.textId = "tutorial_ok", .at = {0, -304}, .size = {460, 136}});

    if (const std::optional<ChipCorner> corner = chipCornerOf(no))
        prepareChip(panel, card.lesson, pictureSize, *corner);
    return {panel, {picture.children().begin(), picture.children().end()}};
}

}  // namespace

std::vector<Tutorilas> buildTutorialPanels(Object& root) {
    std::vector<Tutorilas> panels{addPointer(root)};
    for (const Card& card : kCards) panels.push_back(addPanel(root, static_cast<int>(panels.size()), card));
    for (const Tutorilas& panel : panels) panel.go->setActive(false);
    return panels;
}

}  // namespace qx
