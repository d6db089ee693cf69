#pragma once

#include <vector>

#include "meta/map/coin_amounts.hpp"
#include "platform/scene/object.hpp"
#include "platform/ui/canvas.hpp"

namespace qx {

class MetaScreens;

/// A pile of coins on a map button, picked up by taps or by itself. Whatever is left when the map closes is paid then.
class BonusCoin : public Component, public PointerListener {
public:
    explicit BonusCoin(MetaScreens& screens) : screens_(screens) {}

    std::vector<Handle<Object>> coins;  ///< kMostCoins of them, each with an image.
    int coinsNumber = 0;                ///< Not yet picked.
    bool canPickUp = false;
    Vec2 coinsRnd{0};

    void Init(int _levelNo, bool isBoss = true, bool smallAmaunt = false, int exactCoins = kNoExactCoins);
    void CanPickUp() { canPickUp = true; }
    void DoPickCoin();

    void onPointerDown() override;
    void onDisable() override;

private:
    void payCoin();

    MetaScreens& screens_;
};

}  // namespace qx
