/*
 * Opens the shared tooltip on a press, closes it on release or by a timer, and works out where its
 * bubble fits on the screen.
 */
#include "screens/widgets/show_popup.hpp"

#include "screens/ui.hpp"

namespace qx {

void ShowPopup::onPointerDown() {
    if (textId.empty()) return;
    // A timer left over from an earlier press would hide the new tooltip too soon.
    cancelInvoke("Hide");
    Ui::inst->ShowPopup(transform().position(), textId);
    if (!autoHide) invoke("Hide", 5, [this] { Hide(); });
}

void ShowPopup::onPointerUp() {
    if (autoHide) Hide();
}

void ShowPopup::Hide() {
    Ui::inst->HidePopup();
}

BubblePlace placeBubble(Vec2 element, float bubbleWidth, int screenWidth) {
    const float y = element.y + bubbleWidth / 15;
    const float leftmost = bubbleWidth / 2;
    const float rightmost = static_cast<float>(screenWidth) - bubbleWidth / 2;
    const int middle = screenWidth / 2;
    // With a bubble 300 wide on a screen of 1080, an element at 400 gives x = 370, mirrored; one
    // at 100 gives 70, which is raised to 150 and not mirrored.
    if (element.x < static_cast<float>(middle)) {
        const float x = element.x - bubbleWidth / 10;
        return x < leftmost ? BubblePlace{{leftmost, y}, false} : BubblePlace{{x, y}, true};
    }
    const float x = element.x + bubbleWidth / 10;
    return x > rightmost ? BubblePlace{{rightmost, y}, true} : BubblePlace{{x, y}, false};
}

}  // namespace qx
