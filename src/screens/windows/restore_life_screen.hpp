#pragma once

#include <vector>

#include "platform/scene/object.hpp"

namespace qx {

/// Offers all lives for gold, or one for an advert.
class RestoreLifeScreen : public Component {
public:
    Handle<Object> adsBtn;
    Handle<Object> coinsBtn;  ///< Its first label shows the price.
    std::vector<Handle<Object>> adsToHideObjects;

    /// With `_playAfter`, buying lives starts the current level.
    void Init(bool _playAfter);
    void DoRestoreCoins();
    /// The advert's life always starts the current level.
    void DoRestoreAds();

private:
    bool playAfter_ = false;
};

}  // namespace qx
