#pragma once

#include <string_view>
#include <vector>

#include "platform/graphics/sprite.hpp"

namespace qx {

class Engine;
class Object;

/// The block of that Block::type and Block::color. Its animator knows "Stay", "Lift", "Slide" and "Appear", and on
/// towers and balls "Attack".
void dressBlock(Object& block, std::string_view kind, std::string_view color);

/// The name of a booster's sprite.
std::string_view boosterDrawing(std::string_view booster);
/// In inventory order.
std::vector<Sprite> boosterPictures(Engine& engine);

/// A child of a block of that kind, with a renderer for the damage stages.
void dressDamageOverlay(Object& overlay, std::string_view kind);
/// Least damaged first.
std::vector<Sprite> damageStages(Engine& engine);

// Children of a block that play for as long as they are shown.

void dressDragTrail(Object& trail);
void dressWobbleDust(Object& dust);
void dressDamageSparks(Object& sparks);
void dressBallLight(Object& light, std::string_view color);

}  // namespace qx
