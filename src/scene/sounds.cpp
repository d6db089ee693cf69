#include "scene/sounds.hpp"

#include "audio/sound_ids.hpp"
#include "leveldata/ids.hpp"

namespace qx {
namespace {

using namespace sound_id;

enum class Kind { Music, Effect, Filtered };

/// The clips are all baked equally loud, so the volumes here are the mix.
struct Sound {
    std::string_view id;
    float volume;
    int variants = 1;
    Kind kind = Kind::Effect;
};

constexpr Sound kSounds[] = {
    {kMenuMusic, 0.42F, 1, Kind::Music},
    {kIngameMusic, 0.22F, 1, Kind::Music},

    {kStartGame, 0.7F},
    {kBonusIngame, 0.75F},
    {kBlockOnField, 0.7F, 3, Kind::Filtered},
    {kMatch3, 0.8F, 3, Kind::Filtered},
    {kSmallDamage, 0.55F, 3, Kind::Filtered},
    {kStar, 0.45F, 3, Kind::Filtered},
    {kStarMain, 0.7F},
    {kJump, 0.45F, 2, Kind::Filtered},
    {kMoveUp, 0.6F},
    {kLoseLine, 0.9F, 1, Kind::Filtered},
    {kPlayAgain, 0.75F},
    {kTutorial, 0.6F},

    {kTowerBlue, 0.42F, 3, Kind::Filtered},
    {kTowerRed, 0.24F, 3, Kind::Filtered},
    {kTowerGreen, 0.28F, 3, Kind::Filtered},
    {kTowerYellow, 0.3F, 3, Kind::Filtered},
    {kTowerPurple, 0.26F, 3, Kind::Filtered},
    {kTowerGrey, 0.36F, 3, Kind::Filtered},
    {kTowerSuper, 0.4F, 3, Kind::Filtered},

    {kEnemy, 0.55F, 4, Kind::Filtered},
    {kExplosion, 0.8F, 3, Kind::Filtered},
    {kBowling, 0.75F, 2, Kind::Filtered},
    {kClock0, 0.65F},
    {kClock1, 0.65F},
    {kClock2, 0.65F},
    {kWind, 0.6F},

    {booster_id::kLine, 0.8F},
    {booster_id::kStrongLine, 0.85F},
    {booster_id::kSuperColor, 0.8F},
    {booster_id::kSuperTower, 0.8F},
    {booster_id::kKillAll, 0.95F},

    {kClick, 0.55F, 2, Kind::Filtered},
    {kQuestion, 0.6F},
    {kWin, 0.8F},
    {kWinBonus, 0.8F},
    {kWinApplause, 0.4F},
    {kWin1, 0.7F},
    {kWin2, 0.75F},
    {kWin3, 0.8F},
    {kLose, 0.7F},
    {kLoosing, 0.6F},

    {kCoinDrop, 0.5F},
    {kCoinClick, 0.5F, 3},
    {kUnlock, 0.7F},
    {kSpinBtn, 0.7F},
    {kSpin, 0.5F},
    {kSpinMatch, 0.6F, 2},
    {kSpinWin, 0.75F},
    {kSpinResult, 0.6F},
    {kClickBuy, 0.65F},
};

/// By the shooter's colour.
constexpr Sound kHits[] = {
    {color_id::kBlue, 0.34F, 3},   {color_id::kRed, 0.16F, 2},         {color_id::kGreen, 0.18F, 2},
    {color_id::kYellow, 0.24F, 2}, {color_id::kPurple, 0.3F, 3},       {color_id::kGrey, 0.22F, 3},
    {color_id::kBlack, 0.45F, 2},  {booster_id::kSuperTower, 0.3F, 2}, {kStar, 0.4F, 2},
    {ball_id::kYellow, 0.55F, 2},
};

AudioClips entry(Mixer& mixer, const std::string& name, const Sound& sound, Kind kind) {
    AudioClips made{.name = name,
                    .isMusic = kind == Kind::Music,
                    .Volume = sound.volume,
                    .filterManySounds = kind == Kind::Filtered};
    for (int number = 1; number <= sound.variants; ++number)
        made.audioClips.push_back(mixer.clip(sound.variants == 1 ? name : name + "." + std::to_string(number)));
    return made;
}

}  // namespace

std::vector<AudioClips> allSounds(Mixer& mixer) {
    std::vector<AudioClips> all;
    for (const Sound& sound : kSounds) all.push_back(entry(mixer, std::string(sound.id), sound, sound.kind));
    for (const Sound& hit : kHits)
        all.push_back(entry(mixer, std::string(kTowerHitPrefix).append(hit.id), hit, Kind::Filtered));
    return all;
}

}  // namespace qx
