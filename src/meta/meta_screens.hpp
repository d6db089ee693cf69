#pragma once

namespace qx {

/// What the map and its machines need of the screen controller.
class MetaScreens {
public:
    /// Starts the level picked last, if there is a life to spend.
    virtual void playLevel() = 0;
    /// Opens the slot machine over the map, for the level picked last.
    virtual void offerSpin() = 0;
    /// Opens the window that says the gold does not suffice.
    virtual void offerGold() = 0;
    /// Redraws the gold label and the shop's buy buttons.
    virtual void UpdateGold(bool doSave = true) = 0;
    /// A coin drop has brought that much of the gold granted before it to the label.
    virtual void goldArrived(int amount) = 0;
    virtual void HidePopup() = 0;
    /// Redraws the ladder's rungs.
    virtual void ReinitLevelUp() = 0;

protected:
    ~MetaScreens() = default;
};

}  // namespace qx
