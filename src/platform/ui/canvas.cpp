/*
 * Finds what lies under a finger and turns its touches into presses, scrolls and clicks. A press
 * picks both a listener and a scroll view around the target; the drag decides between them, and
 * the release may click. The choices made at the press hold until the next one.
 */
#include "platform/ui/canvas.hpp"

#include "platform/engine.hpp"
#include "platform/ui/scroll_view.hpp"

namespace qx {
namespace {

/// How far, in design units, a finger may wander before its press becomes a scroll.
constexpr float kDragThreshold = 24;

Object* topmostTarget(Object& object, Vec2 inParent) {
    const Transform& transform = object.transform;
    // A scale of 0 has no inverse, and nothing under it can be hit.
    if (!object.activeSelf() || transform.localScale.x * transform.localScale.y == 0) return nullptr;
    const Vec2 local =
        Affine::from(transform.localPosition, transform.localRotation, transform.localScale).inverse().point(inParent);
    const bool inside = transform.rect().contains(local);

    // The last child is asked first and the object itself last, so the topmost one wins. Children
    // that stick out still count unless the object clips them.
    if (inside || !object.clipsChildren)
        for (auto child = object.children().rbegin(); child != object.children().rend(); ++child)
            if (Object* target = topmostTarget(**child, local)) return target;
    return inside && object.touchTarget ? &object : nullptr;
}

void notify(Object* object, void (PointerListener::*event)()) {
    if (!object) return;
    for (std::size_t i = 0; i < object->components().size(); ++i)
        if (auto* listener = dynamic_cast<PointerListener*>(object->components()[i].get())) (listener->*event)();
}

}  // namespace

float Canvas::scaleFactor() const {
    const Vec2 screen = engine().screenSize();
    // The smaller ratio keeps the whole design on the screen: 1440x1920 pixels give 1, and a
    // canvas 1440 units wide.
    return std::min(screen.x / kDesignWidth, screen.y / kDesignHeight);
}

Insets Canvas::safeInsets() const {
    const Rect safe = engine().safeArea();
    const Vec2 low = safe.min / scaleFactor();
    const Vec2 high = (engine().screenSize() - safe.max) / scaleFactor();
    return {.left = low.x, .top = high.y, .right = high.x, .bottom = low.y};
}

void Canvas::onAttach() {
    transform().localPosition = engine().screenSize() / 2.f;
    transform().localScale = Vec2(scaleFactor());
    transform().size = engine().screenSize() / scaleFactor();
}

Object* Canvas::targetAt(Vec2 pixel) const {
    // The canvas's own transform maps units to pixels, so a pixel is already a point in its
    // parent's space.
    return topmostTarget(object(), pixel);
}

Object* Canvas::listenerAt(Vec2 pixel) const {
    Object* listener = targetAt(pixel);
    while (listener && !listener->get<PointerListener>()) listener = listener->parent();
    return listener;
}

bool Canvas::route(const Touch& touch) {
    if (touch.phase == TouchPhase::Began)
        press(touch.position);
    else if (taken_ && touch.released())
        release(touch);
    else if (taken_)
        drag(touch.position);
    // Still true at the release, as only a press changes it.
    return taken_;
}

void Canvas::press(Vec2 pixel) {
    const Object* target = targetAt(pixel);
    taken_ = target != nullptr;
    if (!taken_) return;

    pressedAt_ = pixel;
    scrollView_ = target->findInParents<ScrollView>();
    // A touch that catches a gliding view only stops it.
    scrolling_ = scrollView_ && scrollView_->gliding();
    pressed_ = scrolling_ ? nullptr : listenerAt(pixel);
    // Must follow the gliding() test, since grabbing stops the glide.
    if (scrollView_) scrollView_->grab(pixel);
    notify(pressed_.get(), &PointerListener::onPointerDown);
}

void Canvas::drag(Vec2 pixel) {
    if (!scrollView_) return;
    if (!scrolling_) {
        if (distance(pixel, pressedAt_) < kDragThreshold * scaleFactor()) return;
        scrolling_ = true;
        // The listener gets its onPointerUp now and is then forgotten, so the release cannot click
        // it.
        notify(pressed_.get(), &PointerListener::onPointerUp);
        pressed_ = nullptr;
    }
    scrollView_->dragTo(pixel);
}

void Canvas::release(const Touch& touch) {
    if (scrollView_) scrollView_->release();
    Object* pressed = pressed_.get();
    // Looked up before onPointerUp, whose handler may change what lies there. If both are null,
    // notify does nothing.
    const bool clicked = touch.phase == TouchPhase::Ended && listenerAt(touch.position) == pressed;
    notify(pressed, &PointerListener::onPointerUp);
    if (clicked) notify(pressed, &PointerListener::onPointerClick);
}

}  // namespace qx
