#pragma once

// The two signs of a level's intro. Their units are cells; the intro moves them from the top of the field.

namespace qx {

class BonusIngame;
class Object;
struct LevelWorld;

/// The level's name, with room above it for the parade of mobs.
Object& addTitlePanel(Object& level, const LevelWorld& world);
BonusIngame& addBonusBanner(Object& level, const LevelWorld& world);

}  // namespace qx
