#include "scene/game_scene.hpp"

#include "platform/engine.hpp"
#include "scene/level/level_templates.hpp"
#include "scene/root_object.hpp"
#include "scene/screens.hpp"
#include "scene/windows/advert_card.hpp"
#include "screens/ui.hpp"

namespace qx {

void buildGame(Engine& engine) {
    engine.loadScene("Main", [](Engine& game) {
        addRootObject(game, levelTemplates(game, []() -> LevelScreens& { return *Ui::inst; }));
        // The screens outlive a reload. A second Ui would remove itself, but leave its windows behind.
        if (Ui::inst) return;
        buildScreens(game);
        buildAdvertCard(game);
    });
}

}  // namespace qx
