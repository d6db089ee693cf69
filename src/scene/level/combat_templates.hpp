#pragma once

#include "play/combat/combat_templates.hpp"

namespace qx {

class Block;

/// The mobs, the boss and the boosters' effects of a world: 0 is the green one, 1 the blue and 2 the red.
CombatTemplates combatTemplates(Engine& engine, int world);

/// Gives a tower its rate, damage, range, bullets and explosions, and a ball what it explodes with.
/// Other blocks are left as they are.
void armBlock(Block& block, int world);

}  // namespace qx
