/*
 * Puts together one level template for each world. levelTemplates only registers the build
 * functions; when one runs, buildLevel sets up the scenery and then adds the Level, which takes
 * the scenery, the screens and the world's LevelTemplates. Those come from engine.shared under the
 * level's id.
 */
#include "scene/level/level_templates.hpp"

#include "platform/engine.hpp"
#include "play/level.hpp"
#include "play/level_scenery.hpp"
#include "play/level_templates.hpp"
#include "play/staging/bonus_ingame.hpp"
#include "scene/level/block_templates.hpp"
#include "scene/level/combat_templates.hpp"
#include "scene/level/effect_templates.hpp"
#include "scene/level/ground.hpp"
#include "scene/level/signs.hpp"
#include "scene/level/surround.hpp"
#include "scene/level/tray.hpp"
#include "scene/level/worlds.hpp"

namespace qx {
namespace {

const LevelTemplates& templatesOf(Engine& engine, const LevelWorld& world) {
    return engine.shared(world.levelId, [&] {
        // The effects must be in place before addBlockTemplates, which takes the damage chips from
        // them.
        LevelTemplates templates{.effects = levelEffects(engine), .combat = combatTemplates(engine, world.index)};
        addGroundTemplates(templates, engine, world);
        addBlockTemplates(templates, engine, world.index);
        return templates;
    });
}

void buildLevel(Object& object, const LevelWorld& world, LevelScreens& screens) {
    LevelScenery scenery{.bgColor = world.land, .bg = object.addChild("bg")};
    addTray(*scenery.bg, scenery, world);
    // Laying out the surround needs the field's geometry, so it is handed on as a function for the
    // level to call.
    scenery.layOutSurround = [&world](Object& level, const FieldGeometry& geometry) {
        layOutSurround(level, geometry, world);
    };
    scenery.pregame = addTitlePanel(object, world);
    scenery.pregameBonus = addBonusBanner(object, world);
    object.add<Level>(templatesOf(object.engine(), world), scenery, screens).levelId = world.levelId;
}

}  // namespace

std::vector<LevelTemplate> levelTemplates(Engine& engine, const std::function<LevelScreens&()>& screens) {
    std::vector<LevelTemplate> levels;
    for (const LevelWorld& world : kWorlds) {
        // The screens are asked for only when a level is built: buildGame registers these
        // templates before it builds the screens, so asking here could come too early.
        const auto build = [&world, screens](Object& level) { buildLevel(level, world, screens()); };
        levels.push_back({std::string(world.levelId), engine.makeTemplate(world.levelId, build)});
    }
    return levels;
}

}  // namespace qx
