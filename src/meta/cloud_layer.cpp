/*
 * Scatters clouds in rows over a tall parent, then shows, hides, wobbles or flies them away.
 * Laying fills one list of handles, and the other operations walk that list, so before laying and
 * after removal they do nothing. Flights and wobbles are tweens on the same transform, which is
 * why a flight kills what is running and a wobble skips a cloud that is already moving.
 */
#include "meta/cloud_layer.hpp"

#include "platform/engine.hpp"
#include "platform/time/tween.hpp"
#include "platform/ui/image.hpp"

namespace qx {
namespace {

constexpr float kFlightTime = 2;
// On a screen 1000 wide a cloud travels 1750, so from any x between 0 and 1000 it ends at -750 or
// lower, or at 1750 or higher.
constexpr float kFlightInScreenWidths = 1.75f;

/// Clouds are only seen, and how many wobble depends on the screen's shape, so they leave play's generator alone.
Random& randomOf(const Object& object) {
    return object.engine().effectsRandom();
}

void raiseOrShade(Object& cloud) {
    Random& random = randomOf(cloud);
    // About a third of the clouds move to the end of their siblings and keep their colour; the
    // others are tinted and keep their place.
    if (random.value() > 0.66f) {
        cloud.setAsLastSibling();
        return;
    }
    // Red and green share this value while blue is drawn apart, so the tint leans either way: 0.85
    // with blue 0.95 is bluish, 0.9 with blue 0.8 yellowish. The cloud must contain at least one
    // image, and the last one found is coloured.
    const float grey = random.real(0.8f, 0.9f);
    cloud.findAll<Image>().back()->color = {grey, grey, random.real(0.8f, 1), 1};
}

void flyOut(Object& cloud) {
    const float way = kFlightInScreenWidths * cloud.engine().screenSize().x;
    const float to = cloud.transform.position().x + (randomOf(cloud).value() > 0.5f ? -way : way);
    // A wobble still running would go on writing the position and fight the flight.
    tween::kill(cloud.transform);
    // The cloud stays active until the flight ends. The callback holds a plain reference, so the
    // object has to exist until then.
    tween::moveX(cloud.transform, to, kFlightTime).onComplete([&cloud] { cloud.setActive(false); });
}

}  // namespace

void CloudLayer::lay(Object& parent, float height, const std::array<Span, 2>& spans) {
    // Removal leaves this flag set, so later calls end here.
    if (cloudsAdded) return;
    cloudsAdded = true;
    parent.engine().log("AddClouds");
    allClouds.clear();

    Random& random = randomOf(parent);
    // Rows start at 0, so a height of 500 with a step of 200 gives rows at 0, 200 and 400, and a
    // height of 0 gives none. The step must be above zero for the loop to end.
    for (int y = 0; static_cast<float>(y) < height; y += cloudHeight) {
        // The bound is drawn anew at each check. Two clouds always pass, and a third comes only if
        // the check at k = 2 draws a 3; it falls in the first span again.
        for (int k = 0; k < random.integer(2, 3); ++k) {
            Object& cloud = parent.instantiate(random.pick(clouds));
            Transform& place = cloud.transform;
            place.localPosition.x = random.real(spans[k % 2].from, spans[k % 2].to);
            // With the default row height of 200 the offset runs from -20 to 19, which keeps the
            // rows from looking ruled.
            place.localPosition.y = static_cast<float>(y + random.integer(-cloudHeight / 10, cloudHeight / 10 - 1));
            place.localScale = Vec2(random.real(0.8f, 1.8f));
            // Only the height grows further, so a cloud scaled to 1 may become up to 1.3 high.
            place.localScale.y += random.real(0, 0.3f);
            place.localRotation = random.real(-10, 10);
            allClouds.emplace_back(cloud);
        }
    }
    // This waits until the whole layer exists: a cloud raised during laying would be followed by
    // the siblings made after it.
    for (const Handle<Object>& cloud : allClouds) raiseOrShade(*cloud);
}

void CloudLayer::clearBelow(float limit, bool animate) {
    for (const Handle<Object>& cloud : allClouds) {
        const Vec2 screen = cloud->engine().screenSize();
        const Vec2 position = cloud->transform.position();
        // The limit itself counts as above: at 600, a cloud at y 600 is shown and one at 599 goes.
        // Clouds hidden earlier come back when the limit drops below them.
        if (position.y >= limit)
            cloud->setActive(true);
        else if (!animate || !Rect{-screen / 2.f, screen}.contains(position))
            cloud->setActive(false);
        else if (cloud->activeSelf())
            flyOut(*cloud);
    }
}

void CloudLayer::RemoveCloudsInstantly() {
    for (const Handle<Object>& cloud : allClouds) {
        // Ends flights and wobbles before the list forgets the clouds; the objects are switched
        // off, not destroyed.
        tween::kill(cloud->transform);
        cloud->setActive(false);
    }
    allClouds.clear();
}

void CloudLayer::DoAnimateClouds() {
    for (const Handle<Object>& cloud : allClouds) {
        Transform& place = cloud->transform;
        if (!cloud->activeSelf() || !Rect{Vec2(0), cloud->engine().screenSize()}.contains(place.position())) continue;
        // A second punch would start from a swung position instead of the resting one, and a cloud
        // flying out must keep its course.
        if (tween::isTweening(place)) continue;
        Random& random = randomOf(*cloud);
        tween::punchScale(place, Vec2(0.1f), random.real(3.5f, 4), 0, 1);
        // With the default width of 450 the swing is 112 to 149 units. Scale and position draw
        // their durations separately, so the two movements don't run in step.
        const auto reach = static_cast<float>(random.integer(cloudWidth / 4, cloudWidth / 3 - 1));
        const Vec2 swing(random.value() > 0.5f ? reach : -reach, 0);
        tween::punchPosition(place, swing, random.real(3.5f, 4), 0, 1);
    }
}

}  // namespace qx
