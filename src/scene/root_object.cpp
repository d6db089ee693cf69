/*
 * Puts together the object that owns the services, the game and level managers, and the children
 * for sound and adverts. The services come first, because the managers and the advert object are
 * built on them. The sound and advert managers are then hung on the GameManager, through which
 * other code such as kit::watchAdvert reaches them.
 */
#include "scene/root_object.hpp"

#include "ads/ads_manager.hpp"
#include "core/game_manager.hpp"
#include "platform/engine.hpp"
#include "platform/graphics/assets.hpp"
#include "platform/services/local_services.hpp"
#include "scene/settings.hpp"
#include "scene/sounds.hpp"

namespace qx {
namespace {

SoundManager& addSoundObject(Object& root) {
    Object& object = root.addChild("sound");
    SoundManager& sound = object.add<SoundManager>();
    sound.allSounds = allSounds(root.engine().mixer());
    sound.effectsSource = object.add<AudioSource>();
    sound.effectsSource->volume = 0.88f;  // Room for many effects at once.
    // The loop variable is a reference, so each music slot is filled in place with a source of its
    // own, apart from the one for effects.
    for (Handle<AudioSource>& source : sound.musicSources) source = object.add<AudioSource>();
    return sound;
}

AdsManager& addAdvertObject(Object& root, AdvertSdk& sdk) {
    const AdvertSettings keys{.applicationKey = settings::kApplicationKey, .gameId = settings::kGameId};
    return root.addChild("adverts").add<AdsManager>(sdk, keys);
}

}  // namespace

Object& addRootObject(Engine& engine, std::vector<LevelTemplate> levelTemplates) {
    return engine.world().addChild("root", [&](Object& root) {
        LocalServices& services = root.add<LocalServices>(engine.storage());
        GameManager& game = root.add<GameManager>(services.analytics, services.adverts);

        LevelManager& levels = root.add<LevelManager>(services.games);
        const Assets& assets = engine.assets();
        // The templates are taken over by move, so levelTemplates must not be read after this.
        levels.levelsArray = std::move(levelTemplates);
        levels.fontAssets = {assets.font("basic"), assets.font("alphabetic"), assets.font("chinese")};

        game.soundManager = &addSoundObject(root);
        game.adsManager = &addAdvertObject(root, services.adverts);
    });
}

}  // namespace qx
