/*
 * Handles leaving from the pause window and switches effects and music, which are stored together
 * as one option in the progress. Each mute button reads both states, flips its own and passes the
 * pair to setSoundOption, which stores, saves, applies and redraws. Whether a level is on the
 * screen decides which exit button is shown and what it does.
 */
#include "screens/windows/pause_window.hpp"

#include "audio/sound_manager.hpp"
#include "audio/sound_option.hpp"
#include "core/root_access.hpp"
#include "platform/ui/image.hpp"
#include "screens/ui.hpp"
#include "screens/windows/yes_no_window.hpp"

namespace qx {
namespace {

bool inLevel() {
    return Ui::inst->stat == screen_id::kLevel;
}

bool effectsOn() {
    return sound_option::hasEffects(progress().soundOptions);
}

bool musicOn() {
    return sound_option::hasMusic(progress().soundOptions);
}

}  // namespace

void PauseWindow::onEnable() {
    mapBtn->setActive(inLevel());
    backBtn->setActive(!inLevel());
    UpdateSoundMusicIcons();
}

void PauseWindow::OnBackClick() {
    // Leaving a level needs a yes first, while any other screen is left at once.
    if (inLevel())
        Ui::inst->ShowYesNo(YesNoWindow::kExitLevelQuestion);
    else
        Ui::inst->ChangeStatBack();
}

void PauseWindow::OnCloseClick() {
    Ui::inst->pause(false);
}

void PauseWindow::PauseMuteSound() {
    setSoundOption(!effectsOn(), musicOn());
}

void PauseWindow::PauseMuteMusic() {
    setSoundOption(effectsOn(), !musicOn());
}

void PauseWindow::setSoundOption(bool effects, bool music) {
    // Must come first: the save, the sound manager and the icons all work from the stored option.
    progress().soundOptions = sound_option::of(effects, music);
    SaveSystem::SaveGame();
    game().soundManager->Unmute(progress().soundOptions);
    UpdateSoundMusicIcons();
}

void PauseWindow::UpdateSoundMusicIcons() {
    soundBtn->child("glyph")->get<Image>()->sprite = soundBtn_sprites[effectsOn() ? 0 : 1];
    musicBtn->child("glyph")->get<Image>()->sprite = musicBtn_sprites[musicOn() ? 0 : 1];
}

}  // namespace qx
