#pragma once

#include <functional>

#include "platform/base/geometry.hpp"
#include "platform/scene/component.hpp"

namespace qx {

/// Scrolls a tall child up and down inside its object's rectangle, the viewport, which must have its size already.
class ScrollView : public Component {
public:
    explicit ScrollView(float contentHeight) : contentHeight_(contentHeight) {}

    /// Told the normalised position in each frame in which it has changed, whoever changed it.
    std::function<void(Vec2)> onValueChanged;

    /// As wide as the viewport, with its origin at the middle of its top edge: its children have negative y.
    Object& content() const { return *content_; }

    /// 0 shows the bottom of the content and 1 its top.
    float verticalNormalizedPosition() const;
    /// Clamps, and ends a glide.
    void setVerticalNormalizedPosition(float position);
    /// Brings an object of the content as near the middle of the viewport as it goes.
    void centreOn(const Object& target);
    /// The content's local position after centreOn.
    Vec2 placeCentredOn(const Object& target) const;

    // For the canvas. Positions are pixels.
    bool gliding() const;
    void grab(Vec2 pixel);
    void dragTo(Vec2 pixel);
    void release();

    void onAttach() override;
    void onDisable() override;
    void onFrame(float deltaTime) override;

private:
    float travel() const;
    float offset() const;
    /// Returns false if it had to clamp.
    bool setOffset(float offset);

    float contentHeight_;
    Object* content_ = nullptr;
    bool held_ = false;
    float fingerY_ = 0;
    float velocity_ = 0;  ///< Local units a second.
    float reported_ = -1;
};

}  // namespace qx
