/*
 * Moves a content object by an offset that runs from 0, its top, to travel(), its bottom. The
 * canvas feeds it through grab, dragTo and release; the speed gathered in the drag then carries on
 * in onFrame, which also reports changes.
 */
#include "platform/ui/scroll_view.hpp"

#include "platform/engine.hpp"

namespace qx {
namespace {

// The speed halves in about 18 steps.
constexpr float kGlideKeptPerStep = 0.962f;
/// How much of a step's finger movement goes into the speed; the rest smooths the jitter of touch screens.
constexpr float kSpeedResponse = 0.4f;
// Local units a second.
constexpr float kStoppedSpeed = 15;
// Below this speed a touch still presses what it lands on.
constexpr float kGlidingSpeed = 300;

}  // namespace

float ScrollView::verticalNormalizedPosition() const {
    // Content 1000 high in a viewport of 400 has a travel of 600, so an offset of 150 gives 0.75.
    // Content that fits gives 0.
    return travel() > 0 ? 1 - offset() / travel() : 0;
}

void ScrollView::setVerticalNormalizedPosition(float position) {
    velocity_ = 0;
    setOffset((1 - position) * travel());
}

void ScrollView::centreOn(const Object& target) {
    velocity_ = 0;
    content_->transform.localPosition = placeCentredOn(target);
}

Vec2 ScrollView::placeCentredOn(const Object& target) const {
    const Rect viewport = transform().rect();
    const Vec2 inViewport = transform().localToWorld().inverse().point(target.transform.position());
    // With the viewport's centre at 0, an offset of 100 and the target at -300, the content must
    // rise to 400.
    const float wanted = offset() + viewport.centre().y - inViewport.y;
    return {content_->transform.localPosition.x, viewport.max.y + std::clamp(wanted, 0.f, travel())};
}

bool ScrollView::gliding() const {
    return !held_ && std::abs(velocity_) > kGlidingSpeed;
}

void ScrollView::grab(Vec2 pixel) {
    held_ = true;
    fingerY_ = pixel.y;
    velocity_ = 0;
}

void ScrollView::dragTo(Vec2 pixel) {
    if (!held_) return;
    // The world scale turns pixels into local units.
    const float moved = (pixel.y - fingerY_) / transform().worldScale().y;
    fingerY_ = pixel.y;
    setOffset(offset() + moved);
    velocity_ = mix(velocity_, moved / Engine::kStep, kSpeedResponse);
}

void ScrollView::release() {
    held_ = false;
}

void ScrollView::onAttach() {
    object().touchTarget = true;
    object().clipsChildren = true;
    content_ = &object().addChild("Content");
    content_->transform.size = {transform().size.x, contentHeight_};
    // With the pivot on the top edge, localPosition.y is the height of the content's top, which
    // offset() relies on.
    content_->transform.pivot = {0.5f, 1};
    content_->transform.anchor({0.5f, 1});
}

void ScrollView::onDisable() {
    held_ = false;
    velocity_ = 0;
}

void ScrollView::onFrame(float /*deltaTime*/) {
    if (!held_ && velocity_ != 0) {
        velocity_ *= kGlideKeptPerStep;
        // A clamped offset means that an end was reached, so the glide stops there.
        if (!setOffset(offset() + velocity_ * Engine::kStep) || std::abs(velocity_) < kStoppedSpeed) velocity_ = 0;
    }
    const float position = verticalNormalizedPosition();
    // reported_ starts at -1, so the first frame reports too.
    if (position == reported_) return;
    reported_ = position;
    if (onValueChanged) onValueChanged({0, position});
}

float ScrollView::travel() const {
    return std::max(content_->transform.size.y - transform().size.y, 0.f);
}

float ScrollView::offset() const {
    return content_->transform.localPosition.y - transform().rect().max.y;
}

bool ScrollView::setOffset(float offset) {
    const float clamped = std::clamp(offset, 0.f, travel());
    content_->transform.localPosition.y = transform().rect().max.y + clamped;
    return clamped == offset;
}

}  // namespace qx
