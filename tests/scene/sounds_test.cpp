/*
 * Checks the game's audio by measuring samples instead of listening. Clips are measured one by
 * one, the music is mixed across its loop point, and a bot plays a level three times under
 * different sound options to compare peak and loudness. The helpers work on interleaved stereo
 * samples, so positions and lengths count two floats for each moment.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "audio/sound_ids.hpp"
#include "audio/sound_manager.hpp"
#include "core/game_manager.hpp"
#include "drive/bot.hpp"
#include "drive/driver.hpp"
#include "drive/level_commands.hpp"
#include "scene/balance.hpp"

namespace qx {
namespace {

constexpr std::size_t kSamplesPerSecond = std::size_t{2} * Mixer::kSampleRate;
constexpr std::size_t kTenth = kSamplesPerSecond / 10;

float peakOf(std::span<const float> samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.f,
                           [](float most, float s) { return std::max(most, std::abs(s)); });
}

// The root mean square. An empty span would divide zero by zero, so callers pass at least one
// sample.
double levelOf(std::span<const float> samples) {
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) /
                     static_cast<double>(samples.size()));
}

/// The level that the loudest fifth of the time passes: how loud it is while it sounds.
double loudLevelOf(std::span<const float> samples) {
    // Whatever is left over at the end, shorter than a tenth of a second, is dropped.
    std::vector<double> levels;
    for (; samples.size() >= kTenth; samples = samples.subspan(kTenth))
        levels.push_back(levelOf(samples.first(kTenth)));
    std::sort(levels.begin(), levels.end());
    // Of 200 sorted tenths, which is twenty seconds, this takes index 160, so quiet stretches do
    // not pull the result down. A recording shorter than one tenth has no levels, and at() throws.
    return levels.at(levels.size() * 4 / 5);
}

TEST(Sounds, EveryClipIsThereAndNeitherSilentNorClipped) {
    Driver driver;
    std::vector<std::string> names;
    for (const AudioClips& sound : GameManager::inst->soundManager->allSounds) {
        names.push_back(sound.name);
        for (const AudioClip clip : sound.audioClips) {
            const ClipMeasures measures = driver.engine().mixer().measure(clip);
            EXPECT_THAT(measures.peak, testing::AllOf(testing::Gt(0.2f), testing::Lt(0.99f))) << sound.name;
            EXPECT_TRUE(sound.isMusic ? measures.seconds >= 45 : measures.seconds < 3) << sound.name;
        }
    }
    for (const balance::Tower& tower : balance::kTowers)
        EXPECT_THAT(names, testing::Contains(std::string(sound_id::kTowerHitPrefix).append(tower.color)));
}

TEST(Sounds, MusicLoopsWithoutAGapOrAClick) {
    for (const std::string_view name : {sound_id::kMenuMusic, sound_id::kIngameMusic}) {
        Headless game;
        Mixer& mixer = game.engine().mixer();
        auto& source = game.engine().world().addChild().add<AudioSource>();
        source.clip = mixer.clip(name);
        source.loop = true;
        source.play();
        // The index of the first sample of the second round. The length in seconds is rounded to
        // whole frames before doubling, so that the index falls on the first channel.
        const auto seam =
            2 * static_cast<std::size_t>(std::lround(mixer.measure(source.clip).seconds * Mixer::kSampleRate));
        std::vector<float> samples(seam + kSamplesPerSecond);
        mixer.mix(samples);

        // Two back is the same channel one frame earlier; one back would compare left with right.
        EXPECT_LT(std::abs(samples[seam] - samples[seam - 2]), 0.03f) << name;
        for (const std::size_t from : {seam - kTenth, seam})
            EXPECT_GT(levelOf(std::span(samples).subspan(from, kTenth)), 0.005) << name;
    }
}

TEST(Sounds, ABusyLevelStaysClearOfTheLimiterWithTheMusicUnderTheEffects) {
    // Plays the level anew for each option with the same strategy seeds, so that the recordings
    // can be compared. The first run is cleared away, and only the second, with the level well
    // under way, is measured.
    const auto record = [](std::string_view option) {
        Driver driver;
        driver.step();
        GameManager::inst->soundManager->Unmute(option);
        driver.recording.emplace();
        startLevel(driver, 40, bonus_id::kT1Towers);
        runBot(driver, randomStrategy(1), 45);
        driver.recording->clear();
        runBot(driver, randomStrategy(2), 20);
        return *driver.recording;
    };
    const std::vector<float> all = record("all");
    const double music = loudLevelOf(record("music"));
    const double effects = loudLevelOf(record("sound"));
    RecordProperty("levels", std::to_string(peakOf(all)) + " " + std::to_string(music) + " " + std::to_string(effects));
    EXPECT_LT(peakOf(all), 0.94f);
    EXPECT_GT(music, 0.01);
    EXPECT_LT(music, effects);
}

}  // namespace
}  // namespace qx
