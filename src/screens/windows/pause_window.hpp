#pragma once

#include <array>

#include "platform/graphics/sprite.hpp"
#include "platform/scene/object.hpp"

namespace qx {

/// The way out of a level or a screen, and the two sound switches.
class PauseWindow : public Component {
public:
    Handle<Object> backBtn;  ///< Shown outside a level,
    Handle<Object> mapBtn;   ///< and this inside one.
    Handle<Object> closeBtn;
    /// Each shows its state on its child "glyph".
    Handle<Object> soundBtn;
    Handle<Object> musicBtn;
    /// On, then off.
    std::array<Sprite, 2> soundBtn_sprites{};
    std::array<Sprite, 2> musicBtn_sprites{};

    void OnBackClick();
    void OnCloseClick();
    void PauseMuteSound();
    void PauseMuteMusic();

    void onEnable() override;

private:
    void setSoundOption(bool effects, bool music);
    void UpdateSoundMusicIcons();
};

}  // namespace qx
