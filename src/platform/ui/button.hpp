#pragma once

#include <functional>
#include <string>

#include "platform/ui/canvas.hpp"

namespace qx {

/// Makes its object a touch target that sinks under the finger and calls `onClick`.
class Button : public Component, public PointerListener {
public:
    /// The name says what it does, as "ClickStart" or "TryBuy:line"; tools find it by that.
    explicit Button(std::string buttonName, std::function<void()> action = {})
        : name(std::move(buttonName)), onClick(std::move(action)) {}

    std::string name;
    /// Empty while no handler is attached; the button then neither sinks nor clicks.
    std::function<void()> onClick;

    /// A button that is not interactable is greyed, and still shields what lies beneath it.
    void setInteractable(bool interactable);
    bool acceptsClicks() const { return interactable_ && onClick; }

    void onAttach() override;
    void onDisable() override;
    void onPointerDown() override;
    void onPointerUp() override;
    void onPointerClick() override;

private:
    void animatePress(float scale);

    bool interactable_ = true;
    RoutineId pressing_ = 0;
};

}  // namespace qx
