#pragma once

namespace qx {

class Engine;

/// Adds the card that the local advert SDK shows. It must be the canvas's last child, so that it covers everything.
void buildAdvertCard(Engine& engine);

}  // namespace qx
