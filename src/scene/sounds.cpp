/*
 * Turns two constant tables into the list of clips that the SoundManager plays from. The first
 * table is keyed by the sound's own id, the second by what was fired, with a common prefix put
 * before the id. Both go through the same helper, which fetches the variants from the mixer and
 * translates the kind into flags. A new sound needs a row here and clips under matching names.
 */
#include "scene/sounds.hpp"

#include "audio/sound_ids.hpp"
#include "leveldata/ids.hpp"

namespace qx {
namespace {

using namespace sound_id;

/// A filtered button sound counts real time, so that the click that opens a pause does not hold the one that closes it.
enum class Kind { Music, Effect, Filtered, FilteredButton };

/// The clips are all baked equally loud, so the volumes here are the mix.
struct Sound {
    std::string_view id;
    float volume;
    // More than one variant changes the clip names as well: they then carry a number, so going
    // from one to two means renaming the first clip.
    int variants = 1;
    // Read for the first table only. Hits are passed as Filtered whatever stands here.
    Kind kind = Kind::Effect;
};

constexpr Sound kSounds[] = {
    {kMenuMusic, 0.42f, 1, Kind::Music},
    {kIngameMusic, 0.22f, 1, Kind::Music},

    {kStartGame, 0.7f},
    {kBonusIngame, 0.75f},
    {kBlockOnField, 0.7f, 3, Kind::Filtered},
    {kMatch3, 0.74f, 3, Kind::Filtered},
    {kSmallDamage, 0.55f, 3, Kind::Filtered},
    {kStar, 0.45f, 3, Kind::Filtered},
    {kStarMain, 0.7f},
    {kJump, 0.45f, 2, Kind::Filtered},
    {kMoveUp, 0.6f},
    {kLoseLine, 0.9f, 1, Kind::Filtered},
    {kPlayAgain, 0.75f},
    {kTutorial, 0.6f},

    {kTowerBlue, 0.42f, 3, Kind::Filtered},
    {kTowerRed, 0.24f, 3, Kind::Filtered},
    {kTowerGreen, 0.28f, 3, Kind::Filtered},
    {kTowerYellow, 0.3f, 3, Kind::Filtered},
    {kTowerPurple, 0.26f, 3, Kind::Filtered},
    {kTowerGrey, 0.36f, 3, Kind::Filtered},
    {kTowerSuper, 0.4f, 3, Kind::Filtered},

    {kEnemy, 0.55f, 4, Kind::Filtered},
    {kExplosion, 0.8f, 3, Kind::Filtered},
    {kBowling, 0.75f, 2, Kind::Filtered},
    {kClock0, 0.65f},
    {kClock1, 0.65f},
    {kClock2, 0.65f},
    {kWind, 0.6f},

    {booster_id::kLine, 0.8f},
    {booster_id::kStrongLine, 0.85f},
    {booster_id::kSuperColor, 0.8f},
    {booster_id::kSuperTower, 0.8f},
    {booster_id::kKillAll, 0.95f},

    {kClick, 0.55f, 2, Kind::FilteredButton},
    {kQuestion, 0.6f},
    {kWin, 0.8f},
    {kWinBonus, 0.8f},
    {kWinApplause, 0.4f},
    {kWin1, 0.7f},
    {kWin2, 0.75f},
    {kWin3, 0.8f},
    {kLose, 0.7f},
    {kLoosing, 0.6f},

    {kCoinDrop, 0.5f},
    {kCoinClick, 0.5f, 3},
    {kUnlock, 0.7f},
    {kSpinBtn, 0.7f},
    {kSpin, 0.5f},
    {kSpinMatch, 0.6f, 2},
    {kSpinWin, 0.75f},
    {kSpinResult, 0.6f},
    {kClickBuy, 0.65f},
};

/// By the shooter's colour.
constexpr Sound kHits[] = {
    {color_id::kBlue, 0.34f, 3},   {color_id::kRed, 0.16f, 2},         {color_id::kGreen, 0.18f, 2},
    {color_id::kYellow, 0.24f, 2}, {color_id::kPurple, 0.3f, 3},       {color_id::kGrey, 0.22f, 3},
    {color_id::kBlack, 0.45f, 2},  {booster_id::kSuperTower, 0.3f, 2}, {kStar, 0.4f, 2},
    {ball_id::kYellow, 0.55f, 2},
};

// The kind becomes three flags: Music sets isMusic alone, Filtered sets the filter alone,
// FilteredButton sets the filter and isInterface, and Effect sets none.
AudioClips entry(Mixer& mixer, const std::string& name, const Sound& sound, Kind kind) {
    AudioClips made{.name = name,
                    .isMusic = kind == Kind::Music,
                    .Volume = sound.volume,
                    .filterManySounds = kind == Kind::Filtered || kind == Kind::FilteredButton,
                    .isInterface = kind == Kind::FilteredButton};
    // Numbers start at 1: a sound with three variants asks for name.1, name.2 and name.3, one with
    // a single variant for the bare name.
    for (int number = 1; number <= sound.variants; ++number)
        made.audioClips.push_back(mixer.clip(sound.variants == 1 ? name : name + "." + std::to_string(number)));
    return made;
}

}  // namespace

std::vector<AudioClips> allSounds(Mixer& mixer) {
    std::vector<AudioClips> all;
    // The ids are views of constants, and the clips get strings of their own. kStar stands in both
    // tables, once under its plain id and once behind the hit prefix.
    for (const Sound& sound : kSounds) all.push_back(entry(mixer, std::string(sound.id), sound, sound.kind));
    for (const Sound& hit : kHits)
        all.push_back(entry(mixer, std::string(kTowerHitPrefix).append(hit.id), hit, Kind::Filtered));
    return all;
}

}  // namespace qx
