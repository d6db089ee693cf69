/*
 * Turns earned points into stars and keeps the HUD in step with both. CollectStars changes the
 * totals at once, but with a trail effect the HUD is redrawn only after the flights, so the screen
 * lags behind the fields for a moment. flyStar is display only and changes neither total.
 */
#include "play/star_progress.hpp"

#include <algorithm>
#include <cstdio>

#include "core/progress/records.hpp"
#include "platform/engine.hpp"
#include "platform/time/tween.hpp"
#include "platform/view/camera.hpp"
#include "play/effects/self_destruct.hpp"
#include "play/field/field_geometry.hpp"
#include "play/level.hpp"
#include "play/level_plan.hpp"
#include "play/level_screens.hpp"
#include "play/level_templates.hpp"

namespace qx {
namespace {

constexpr float kFirstFlight = 1;
/// Each further star of one collection flies this much longer.
constexpr float kFlightStep = 0.35f;
/// A star trembles where it was earned before it sets off.
constexpr float kTremble = 0.3f;
constexpr float kHudLag = 1.2f;

}  // namespace

void StarProgress::CollectStars(int num, Vec2 onPosition) {
    // This comes before the early return, so a plan without a star task still gets the delay and
    // still adds up its points. It just gets no star, flight or HUD update.
    level_.clock.delayTurn(0.5f);
    collectedStars += num;
    const int task = level_.plan().starsCollectTask;
    if (task == LevelPlan::kNoStarTask) return;

    // A block that lands after the loss must not bring a lost level's stars back.
    if (collectedStars >= task && stars != kLost) {
        // The remainder carries over: with a task of 10, 8 points and 5 more give one star and
        // leave 3.
        collectedStars -= task;
        stars = std::min(stars + 1, kMostStars);
    }
    if (!level_.templates().effects.starTrail) return updateHud();
    for (int k = 0; k < num; ++k) flyStar(onPosition, kFirstFlight + kFlightStep * static_cast<float>(k));
    // With three points the HUD stars animate at 1, 1.35 and 1.7 s, and the figures follow at 2.25
    // s.
    tween::delayedCall(level_, kFlightStep * static_cast<float>(num) + kHudLag, [this] { updateHud(); });
}

void StarProgress::CollectStars(int num, int j, int i) {
    // The order flips here: this overload takes the column first, returnPosition the row.
    CollectStars(num, level_.geometry().returnPosition(i, j));
}

void StarProgress::updateHud() const {
    level_.screens().UpdateStarsUi(stars, collectedStars, level_.plan().starsCollectTask);
}

void StarProgress::flyStar(Vec2 from, float flightTime) const {
    const FieldGeometry& geometry = level_.geometry();
    Object& trail = level_.spawn(level_.templates().effects.starTrail, from);
    trail.get<SelfDestruct>()->selfdestruct_in = flightTime;
    tween::shakePosition(trail.transform, {.duration = kTremble, .strength = geometry.fieldBlockSize / 2});
    const Vec2 hudStar = level_.engine().camera().screenToWorld(level_.screens().starTarget());
    tween::move(trail.transform, hudStar, flightTime).delay(kTremble).ease(Ease::InOutCirc);
    tween::delayedCall(level_, flightTime, [this] { level_.screens().AnimateStarsUi(); });

    const Vec2 corner = geometry.returnPosition(-1, 0);
    char line[64];
    std::snprintf(line, sizeof line, "returnPosition(-1, 0)=(%.2f, %.2f)", corner.x, corner.y);
    level_.engine().log(line);
}

}  // namespace qx
