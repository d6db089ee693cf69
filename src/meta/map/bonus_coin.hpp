#pragma once

#include <vector>

#include "core/progress/coin_drop.hpp"
#include "platform/scene/object.hpp"
#include "platform/ui/canvas.hpp"

namespace qx {

class MetaScreens;

/// A pile of coins on a map button, picked up by taps or by itself. It brings gold that was granted and saved with the
/// result, so a pick only shows it arriving: whatever is left when the map closes arrives then, and nothing pays twice.
class BonusCoin : public Component, public PointerListener {
public:
    explicit BonusCoin(MetaScreens& screens) : screens_(screens) {}

    std::vector<Handle<Object>> coins;  ///< kMostCoins of them, each with an image.
    int coinsNumber = 0;                ///< Not yet picked.
    bool canPickUp = false;

    /// One worth a coin, at most kMostCoins, picked from the last.
    void Init(std::vector<int> worths);
    void CanPickUp() { canPickUp = true; }
    void DoPickCoin();

    void onPointerDown() override;
    void onDisable() override;

private:
    MetaScreens& screens_;
    std::vector<int> worths_;
};

}  // namespace qx
