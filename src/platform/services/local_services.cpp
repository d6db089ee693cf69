/*
 * Passes the connection state on before the updates, so answers delivered in this frame already
 * follow it.
 */
#include "platform/services/local_services.hpp"

#include "platform/engine.hpp"

namespace qx {

void LocalServices::onFrame(float /*deltaTime*/) {
    const bool offline = !engine().system().online();
    games.setOffline(offline);
    adverts.setOffline(offline);

    analytics.update();
    games.update();
    adverts.update(Engine::kStep);
}

}  // namespace qx
