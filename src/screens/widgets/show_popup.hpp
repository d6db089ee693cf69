#pragma once

#include <string>

#include "platform/ui/canvas.hpp"

namespace qx {

/// Shows the shared tooltip while its element is pressed.
class ShowPopup : public Component, public PointerListener {
public:
    std::string textId;    ///< Empty for no tooltip.
    bool autoHide = true;  ///< If false, the tooltip stays for five seconds after the press.

    void onPointerDown() override;
    void onPointerUp() override;

private:
    void Hide();
};

struct BubblePlace {
    Vec2 position;
    bool mirrored;
};

/// Where the bubble goes so that it stays on the screen and its tail leans towards the element. All in pixels.
BubblePlace placeBubble(Vec2 element, float bubbleWidth, int screenWidth);

}  // namespace qx
