/*
 * Asks a condition again at every frame and switches the target on or off to match.
 */
#pragma once

#include <functional>
#include <utility>

#include "platform/scene/object.hpp"

namespace qx {

/// Shows another object exactly while a condition holds.
class ShownWhile : public Component {
public:
    ShownWhile(Object& target, std::function<bool()> condition) : target_(target), condition_(std::move(condition)) {}

    void onEnable() override {
        // The first enabling leaves the question to onFirstFrame; later ones ask at once instead
        // of waiting for the next frame.
        if (started()) refresh();
    }
    void onFirstFrame() override { refresh(); }
    void onFrame(float /*deltaTime*/) override { refresh(); }

private:
    void refresh() { target_->setActive(condition_()); }

    Handle<Object> target_;
    std::function<bool()> condition_;
};

}  // namespace qx
