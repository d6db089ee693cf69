/*
 * Dresses the prize sign for a bonus id, then switches it off once the HUD's own animation has
 * been started.
 */
#include "play/staging/bonus_ingame.hpp"

#include "core/root_access.hpp"
#include "leveldata/ids.hpp"
#include "platform/scene/object.hpp"
#include "platform/ui/label.hpp"
#include "platform/view/sprite_renderer.hpp"
#include "play/level_screens.hpp"

namespace qx {

void BonusIngame::SetupBonus(std::string_view bonus) {
    const bool granted = bonus != bonus_id::kNone;
    object().setActive(granted);

    // Picture 0 is for no bonus only. A granted bonus with index 0 keeps the sprite already set
    // and changes just the text.
    if (const int picture = bonusPictureIndex(bonus); picture > 0 || !granted)
        prizeImage->sprite = prizeSprites.at(static_cast<std::size_t>(picture));
    if (!granted) return;
    showText(*prizeText, bonus);
}

void BonusIngame::EndAnimation(LevelScreens& screens) {
    screens.AnimateBonus();
    object().setActive(false);
}

}  // namespace qx
