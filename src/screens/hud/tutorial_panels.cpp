/*
 * Opens one numbered panel at a time and closes it by hiding it or, if it has a chip corner, by
 * shrinking it into that corner, where it stays active. currentShowingTutorial_ joins the two
 * halves: ShowTutorial sets it, and HideTutorial acts on it and clears it. Some panels leave the
 * pointer showing, and some bring up the next panel after a delay.
 */
#include "screens/hud/tutorial_panels.hpp"

#include "audio/sound_ids.hpp"
#include "core/root_access.hpp"
#include "platform/time/tween.hpp"
#include "play/effects/shadow_alpha.hpp"
#include "play/level.hpp"
#include "screens/ui.hpp"

namespace qx {
namespace {

constexpr bool keepsPointer(int panel) {
    return panel >= 6 && panel <= 8;
}

/// The next panel goes on where these leave off.
constexpr bool hasFollowUp(int panel) {
    return panel == 10 || panel == 13;
}

// The object and its transform are separate tween targets, so both have to be cleared.
void killTweens(Object& panel) {
    tween::kill(panel);
    tween::kill(panel.transform);
}

void showWords(Object& panel, bool shown) {
    if (Object* text = panel.child(TutorialPanels::kText)) text->setActive(shown);
}

/// Puts a chip panel in the middle of the screen at full size, on one of its two backgrounds.
void sendHome(Object& panel, bool asChip) {
    // Undoes the half scale and corner position that shrinkToChip leaves behind.
    panel.transform.localScale = Vec2(1);
    panel.transform.localPosition = Vec2(0);
    panel.child(TutorialPanels::kOpenBackground)->setActive(!asChip);
    panel.child(TutorialPanels::kChipBackground)->setActive(asChip);
}

// Goes depth first with one counter for all parts, so a part starts at 0.1 s, its first child at
// 0.2 s and so on. A hidden part is skipped with its children and uses up no turn.
void punchInTurn(Object& part, int& punched) {
    if (!part.activeSelf()) return;
    tween::punchScale(part.transform, Vec2(0.2f), 0.3f, 1, 1).delay(0.1f * static_cast<float>(punched++));
    for (Object* child : part.children()) punchInTurn(*child, punched);
}

}  // namespace

std::optional<ChipCorner> chipCornerOf(int panel) {
    switch (panel) {
        case 1:
        case 8: return ChipCorner{true, {2, 3.85f}};
        case 2:
        case 4: return ChipCorner{false, {2.5f, 4.4f}};
        case 3: return ChipCorner{true, {2.5f, 4.4f}};
        case 6:
        case 7: return ChipCorner{false, {2.5f, 3.4f}};
        default: return std::nullopt;
    }
}

void TutorialPanels::ShowTutorial(int no, Vec2 coords) {
    // Has to come before the number is stored below, because it resets that number to kNone.
    DeactivateTutorials(no);
    Object& shown = panel(no);
    shown.setActive(true);
    currentShowingTutorial_ = no;
    if (coords != Vec2(0)) SetTutorial(no, coords);
    // Runs after the coordinates are applied, so a chip panel opens in the middle whatever they
    // were.
    if (chipCornerOf(no)) sendHome(shown, false);

    int punched = 0;
    for (const Handle<Object>& part : tutorials[static_cast<std::size_t>(no)].animateArr) punchInTurn(*part, punched);
    if (no != kPointer) game().PlaySound(sound_id::kTutorial);
    showWords(shown, true);
}

void TutorialPanels::SetTutorial(int no, Vec2 coords) {
    panel(no).transform.setPosition(coords);
}

bool TutorialPanels::HideTutorial() {
    const int no = currentShowingTutorial_;
    if (const std::optional<ChipCorner> corner = chipCornerOf(no)) {
        shrinkToChip(panel(no), *corner);
        if (keepsPointer(no)) panel(kPointer).setActive(true);
        currentShowingTutorial_ = kNone;
        game().PlaySound(sound_id::kClick);
        return false;
    }
    // With nothing open the number is kNone, and this hides every panel, including chips and the
    // pointer.
    DeactivateTutorials(no);
    // The level owns the call, so that nothing follows once it is gone.
    Level* level = currentLevel();
    if (!level || !hasFollowUp(no)) return false;
    // Captures the number by value, as the member has been reset by now. Panel 10 leads to 11, and
    // 13 to 14.
    tween::delayedCall(*level, 0.5f, [no] { Ui::inst->ShowTutorialIngame(no + 1); });
    return true;
}

void TutorialPanels::DeactivateTutorials(int no) {
    // For panels 6 to 8 the loop starts at 1 and so leaves the pointer alone.
    for (int other = keepsPointer(no) ? kPointer + 1 : kPointer; other < static_cast<int>(tutorials.size()); ++other) {
        panel(other).setActive(false);
        killTweens(panel(other));
    }
    currentShowingTutorial_ = kNone;
}

void TutorialPanels::shrinkToChip(Object& open, const ChipCorner& corner) const {
    constexpr float kDuration = 0.45f;
    // The move has to start from the middle at full size, already on the chip background.
    sendHome(open, true);
    open.find<ShadowAlpha>()->FadeOff();
    showWords(open, false);

    // Measured from the middle: on a canvas of 1000 by 2000, a 100 by 100 panel with sizes {2.5,
    // 4.4} ends at x = 500 - 250 = 250 and y = 1000 - 440 = 560. A left corner turns x into -250.
    Vec2 place = canvasWidthHeight / 2.f - corner.sizesAway * open.transform.size;
    if (corner.left) place.x = -place.x;
    tween::scale(open.transform, 0.5f, kDuration).ease(Ease::InBack);
    tween::localMove(open.transform, place, kDuration).ease(Ease::InBack);
}

}  // namespace qx
