/*
 * Turns life values into a ratio from which the bars are scaled or shifted and the optional marker
 * is placed. The DoHp() overloads differ in what glides: with a float time the front bar and
 * marker do, with a bool only the back bar may. Direct changes first end the running tween on that
 * part, which would otherwise overwrite them.
 */
#include "play/mobs/hp_bar_controll.hpp"

#include <algorithm>

#include "platform/time/tween.hpp"
#include "platform/ui/label.hpp"

namespace qx {
namespace {

constexpr float kTrailDelay = 0.25f;
constexpr float kTrailTime = 0.1f;

/// A last hit may take more life than is left, and a negative scale would draw the bar out of its frame.
float lifeRatio(float hp, float maxHp) {
    // A maximum of zero gives an empty bar instead of a division by zero.
    return maxHp > 0 ? std::max(hp / maxHp, 0.f) : 0;
}

Vec2 markerPosition(float ratio) {
    // Half life puts the marker at x = -0.37 + 4.27 * 0.5 = 1.765.
    return HpBarControll::kMarkerAtEmpty + Vec2(HpBarControll::kMarkerTravel * ratio, 0);
}

void setLength(Object& bar, float ratio) {
    tween::kill(bar.transform);
    bar.transform.localScale = {ratio, 1};
}

}  // namespace

void HpBarControll::Init() {
    showLifeView(false);
}

void HpBarControll::UpdateText(std::string_view text) {
    countText->setActive(true);
    countText->get<Label>()->setText(text);
    tween::punchScale(countText->transform, Vec2(0.3f), 0.5f, 1, 1);
}

void HpBarControll::GoPlay() {
    showLifeView(true);
    SetHp(0, 1);
    // The float literal picks the timed overload, so the front bar and marker fill over one
    // second; the back bar stays where SetHp() put it.
    DoHp(1, 1, 1.f);
}

void HpBarControll::SetHp(float hp, float maxHp) {
    DoHp(hp, maxHp, false);
    if (countText) countText->setActive(false);
    placeMarker(lifeRatio(hp, maxHp));
}

void HpBarControll::DoHp(float hp, float maxHp, float time) {
    const float ratio = lifeRatio(hp, maxHp);
    tween::scale(hpBar->transform, Vec2(ratio, 1), time).ease(Ease::Linear);
    if (!hpPt) return;
    tween::kill(hpPt->transform);
    tween::localMove(hpPt->transform, markerPosition(ratio), time).ease(Ease::Linear);
}

void HpBarControll::DoHp(float hp, float maxHp) {
    DoHp(hp, maxHp, true);
    placeMarker(lifeRatio(hp, maxHp));
}

void HpBarControll::DoHp(float hp, float maxHp, bool animate) {
    const float ratio = lifeRatio(hp, maxHp);
    // This also ends the boss bar's first filling, which would otherwise run on to full over an early hit.
    setLength(*hpBar, ratio);
    if (animate) {
        // Each new hit restarts the delay, so under quick hits the trail waits until 0.25 s after
        // the last one and then closes up in 0.1 s.
        tween::kill(hpBarBack->transform);
        tween::scale(hpBarBack->transform, Vec2(ratio, 1), kTrailTime).ease(Ease::Linear).delay(kTrailDelay);
    } else {
        setLength(*hpBarBack, ratio);
    }
}

void HpBarControll::DoHpMoveX(float hp, float maxHp, bool animate) {
    // The bars keep their scale and move instead: x is -0.12 at full life, -0.835 at half and
    // -1.55 at none.
    const Vec2 place(1.43f * lifeRatio(hp, maxHp) - 1.55f, -0.005f);
    tween::kill(hpBarBack->transform);
    if (animate)
        tween::localMoveX(hpBarBack->transform, place.x, kTrailTime).ease(Ease::Linear).delay(kTrailDelay);
    else
        hpBarBack->transform.localPosition = place;
    hpBar->transform.localPosition = place;
}

void HpBarControll::showLifeView(bool shown) {
    bar->setActive(shown);
    prepare->setActive(!shown);
}

void HpBarControll::placeMarker(float ratio) {
    if (!hpPt) return;
    tween::kill(hpPt->transform);
    hpPt->transform.localPosition = markerPosition(ratio);
}

}  // namespace qx
