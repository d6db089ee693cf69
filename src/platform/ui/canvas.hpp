#pragma once

#include "platform/input/touch.hpp"
#include "platform/scene/component.hpp"

namespace qx {

class ScrollView;

/// Mixed into a component that wants touches on its object, or on a child that has no listener of its own.
class PointerListener {
public:
    virtual void onPointerDown() {}
    /// Follows every press: at the release, or when the touch turns into a scroll.
    virtual void onPointerUp() {}
    /// After onPointerUp, if the finger was lifted on the object that it pressed.
    virtual void onPointerClick() {}

protected:
    ~PointerListener() = default;
};

/// The root of the interface. Its rectangle covers the screen and holds at least 1080x1920 design units.
class Canvas : public Component {
public:
    static constexpr float kDesignWidth = 1080;
    static constexpr float kDesignHeight = 1920;

    /// Pixels a design unit.
    float scaleFactor() const;
    /// What notches may hide, in design units: for Transform::stretch.
    Insets safeInsets() const;

    /// The topmost touch target at a pixel, or null.
    Object* targetAt(Vec2 pixel) const;
    /// The object whose listeners a press at that pixel would reach, or null.
    Object* listenerAt(Vec2 pixel) const;

    /// Routes one step of the finger. False if it came down on no target, and so belongs to the field.
    bool route(const Touch& touch);

    void onAttach() override;

private:
    void press(Vec2 pixel);
    void drag(Vec2 pixel);
    void release(const Touch& touch);

    bool taken_ = false;
    bool scrolling_ = false;
    Vec2 pressedAt_{0};
    Handle<Object> pressed_;
    Handle<ScrollView> scrollView_;
};

}  // namespace qx
