#pragma once

namespace qx {

class Engine;
struct LevelTemplates;
struct LevelWorld;

/// Fills in a world's tile, jump tile and stop marker, and their sprite sets.
void addGroundTemplates(LevelTemplates& templates, Engine& engine, const LevelWorld& world);

}  // namespace qx
