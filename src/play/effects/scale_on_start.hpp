#pragma once

#include "platform/scene/object.hpp"
#include "platform/view/camera.hpp"

namespace qx {

/// Fits two parts of the world to the screen's shape, once, keeping the upper one under the safe area's top edge.
class ScaleOnStart : public Component {
public:
    Handle<Camera> cam;
    Handle<Object> top;
    Handle<Object> center;

    void onFirstFrame() override;
};

}  // namespace qx
