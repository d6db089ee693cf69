#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/transform.hpp"

namespace qx {

/// Keeps its object turning clockwise.
class LoadingCircle : public Component {
public:
    void onFrame(float deltaTime) override { transform().localRotation += rotateSpeed_ * deltaTime; }

private:
    float rotateSpeed_ = -200;  ///< Degrees a second.
};

}  // namespace qx
