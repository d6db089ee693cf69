#pragma once

#include "platform/scene/component.hpp"
#include "platform/services/local_advert_sdk.hpp"
#include "platform/services/local_analytics.hpp"
#include "platform/services/local_games_service.hpp"

namespace qx {

/// Owns the three local services and gives them their frames, pause or no pause.
class LocalServices final : public Component {
public:
    explicit LocalServices(Storage& storage) : games(storage), analytics(storage) {}

    LocalGamesService games;
    LocalAnalytics analytics;
    LocalAdvertSdk adverts;

    void onFrame(float deltaTime) override;
};

}  // namespace qx
