/*
 * Checks how the SoundManager filters repeated effects, fades between two music sources and
 * follows pauses and the sound option. The fixture gives it a small table of sounds, and the
 * mixer's onPlay hook notes each started clip in `started`. Tests move time on with wait() and
 * read the music() levels, often in the middle of a fade, where a wrong length or direction shows.
 */
#include "audio/sound_manager.hpp"

#include <set>

#include <gmock/gmock.h>

#include "headless/headless.hpp"

namespace qx {
namespace {

using testing::ElementsAre;

class Sound : public testing::Test, protected Headless {
protected:
    Sound() {
        Mixer& mixer = engine().mixer();
        mixer.onPlay = [this](std::string_view clip) { started.emplace_back(clip); };
        engine().world().addChild("sound", [&](Object& object) {
            manager = &object.add<SoundManager>();
            // The two music volumes differ so that a level tells which track is playing: 80 is the
            // menu and 60 the level. "hit" and "click" differ in isInterface, which decides the
            // clock that filters them.
            manager->allSounds = {
                {.audioClips = {mixer.clip("menu")}, .name = "menu", .isMusic = true, .Volume = 0.8f},
                {.audioClips = {mixer.clip("level")}, .name = "level", .isMusic = true, .Volume = 0.6f},
                {.audioClips = {mixer.clip("hit")}, .name = "hit", .filterManySounds = true},
                {.audioClips = {mixer.clip("click")}, .name = "click", .filterManySounds = true, .isInterface = true},
                {.audioClips = {mixer.clip("pop-1"), mixer.clip("pop-2")}, .name = "pop"},
            };
            manager->effectsSource = object.add<AudioSource>();
            manager->effectsSource->volume = 0.7f;
            manager->musicSources = {object.add<AudioSource>(), object.add<AudioSource>()};
        });
    }

    /// The volumes of the two music sources in per cent, or -1 for one that is stopped.
    std::pair<long, long> music() const {
        // Rounding hides small float errors. A source playing at volume 0 gives 0, which a test
        // can tell from the -1 of a stopped one.
        const auto level = [](const AudioSource& source) {
            return source.isPlaying() ? std::lround(source.volume * 100) : -1;
        };
        return {level(*manager->musicSources[0]), level(*manager->musicSources[1])};
    }
    static std::pair<long, long> levels(long first, long second) { return {first, second}; }

    void startMenuMusic() {
        manager->Play("menu");
        // Long enough for the first music to get past its opening wait and reach its full 80.
        wait(1);
    }

    SoundManager* manager = nullptr;
    std::vector<std::string> started;
};

TEST_F(Sound, FilteredEffectsWaitAFifthOfAScaledSecondAndButtonSoundsAFifthOfARealOne) {
    for (const char* sound : {"hit", "click"}) manager->Play(sound);
    wait(0.15);
    // Only 0.15 seconds after the first plays both repeats are dropped, and the unknown name
    // starts nothing.
    for (const char* sound : {"hit", "click", "unknown"}) manager->Play(sound);
    engine().time().scale = 0;
    // With the scale at 0 only real time moves on, so "click" may sound again while "hit" is still
    // held back.
    wait(1);
    for (const char* sound : {"hit", "click"}) manager->Play(sound);
    EXPECT_THAT(started, ElementsAre("hit", "click", "click"));

    engine().time().scale = 1;
    // Brings the scaled time since the first "hit" to 0.25 seconds, past the limit of 0.2.
    wait(0.1);
    manager->Play("hit");
    EXPECT_THAT(started, ElementsAre("hit", "click", "click", "hit"));
}

TEST_F(Sound, VariantsVaryWithoutTouchingThePlaysRandomNumbers) {
    // A copy of the generator in its present state. If playing had drawn a number from the
    // original, the two values compared at the end would differ.
    Random untouched = engine().random();
    for (int i = 0; i < 20; ++i) manager->Play("pop");
    EXPECT_EQ(started.size(), 20u);
    EXPECT_EQ(std::set(started.begin(), started.end()).size(), 2u);
    EXPECT_EQ(engine().random().value(), untouched.value());
}

TEST_F(Sound, TheFirstMusicWaitsAndTheNextCrossFades) {
    manager->Play("menu");
    wait(0.45);
    EXPECT_EQ(music(), levels(-1, -1));
    wait(0.2);
    EXPECT_EQ(music(), levels(-1, 80));

    // Asking for the music that is already playing starts nothing, which is why "menu" is noted
    // only once at the end.
    manager->Play("menu");
    manager->Play("level");
    wait(0.25);
    // Halfway through a fade of half a second, the new music is at 30 of its 60 and the old one at
    // 40 of its 80.
    EXPECT_EQ(music(), levels(30, 40));
    wait(0.3);
    EXPECT_EQ(music(), levels(60, -1));

    manager->StopMusic();
    wait(0.25);
    EXPECT_EQ(music(), levels(30, -1));
    wait(0.3);
    EXPECT_EQ(music(), levels(-1, -1));
    // Once stopped, the same track counts as new and starts at once, without the wait of the first
    // music.
    manager->Play("level");
    EXPECT_THAT(started, ElementsAre("menu", "level", "level"));
}

TEST_F(Sound, APauseSilencesAtOnceAndEvenADoubleOneEnds) {
    startMenuMusic();
    manager->Pause(true);
    manager->Pause(true);
    // The paused music is silent but not stopped, hence 0 and not -1.
    EXPECT_EQ(music(), levels(-1, 0));
    EXPECT_EQ(manager->effectsSource->volume, 0);

    // One call ends both pauses. The second pause must not have stored the silenced volume as the
    // one to return to, or 0.7 would be lost.
    manager->Pause(false);
    EXPECT_EQ(manager->effectsSource->volume, 0.7f);
    wait(0.25);
    EXPECT_EQ(music(), levels(-1, 40));
}

TEST_F(Sound, ACrossFadeThatIsCutShortLeavesNoEarlierMusicPlaying) {
    startMenuMusic();
    manager->Play("level");
    wait(0.1);
    // Cuts the cross-fade off after 0.1 seconds. The menu music must still end, leaving the
    // level's alone at 60.
    manager->Pause(false);
    wait(1);
    EXPECT_EQ(music(), levels(60, -1));

    manager->Play("menu");
    wait(0.1);
    // Here both sources are sounding when the stop comes, and both have to fall silent.
    manager->StopMusic();
    wait(1);
    EXPECT_EQ(music(), levels(-1, -1));

    manager->Pause(true);
    manager->Pause(false);  // As after an advert over a result: stopped music stays stopped,
    wait(1);
    EXPECT_EQ(music(), levels(-1, -1));
    manager->Play("menu");  // until music is asked for again.
    wait(1);
    // The sources take turns: the level had the first and the interrupted menu the second, so this
    // one is on the first again.
    EXPECT_EQ(music(), levels(80, -1));
}

TEST_F(Sound, TheOptionReachesEffectsAtOnceAndMusicAtItsNextFade) {
    startMenuMusic();
    // The order matters: "all" follows "none", so music has to come back after having been off. An
    // unknown option silences both.
    const std::tuple<const char*, bool, bool> cases[] = {{"sound", true, false},
                                                         {"music", false, true},
                                                         {"none", false, false},
                                                         {"all", true, true},
                                                         {"?", false, false}};
    for (const auto& [option, effects, hasMusic] : cases) {
        const auto before = music();
        manager->Unmute(option);
        wait(1);
        EXPECT_EQ(manager->effectsSource->mute, !effects) << option;
        // A full second after the option changed the music is as before, since no fade has begun.
        EXPECT_EQ(music(), before) << option;
        // Serves here to start a new fade, the moment at which the music takes up the option.
        manager->Pause(false);
        wait(1);
        EXPECT_EQ(music(), levels(-1, hasMusic ? 80 : -1)) << option;
    }
}

}  // namespace
}  // namespace qx
