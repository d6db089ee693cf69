/*
 * Shows how a level ended: a table row supplies the window, experience and sounds, and openResult
 * applies it. Ui::enter asks isResult first, so only states with a row get that far. The
 * experience is granted at once, while echoes, chimes and most steps of the bar follow on delays,
 * and the save comes last. The delayed sounds are tweens, so blanking the screen drops those still
 * waiting.
 */
#include "screens/results.hpp"

#include <algorithm>

#include "ads/ads_manager.hpp"
#include "audio/sound_ids.hpp"
#include "core/root_access.hpp"
#include "platform/animation/animator.hpp"
#include "platform/time/tween.hpp"
#include "play/level.hpp"
#include "screens/experience_display.hpp"
#include "screens/ui.hpp"
#include "screens/windows/win_window.hpp"

namespace qx {
namespace {

struct Result {
    std::string_view state;
    // A pointer to member, so that the table can be constexpr; openResult applies it to the Ui at
    // hand.
    Handle<Object> UiParts::*window;
    int experience;
    int experiencePerIndex;  ///< For each step along the level table.
    std::string_view sound;
    std::string_view echo;  ///< The crowd's answer.
    float echoTime;
};

constexpr Result kResults[]{
    {screen_id::kWin, &UiParts::winWindow, 10, 2, sound_id::kWin, sound_id::kWinApplause, 1},
    {screen_id::kWinBoss, &UiParts::bonusWindow, 150, 2, sound_id::kWinBonus, sound_id::kWinApplause, 1},
    {screen_id::kWinBowling, &UiParts::winWindowBowling, 100, 2, sound_id::kWin, sound_id::kWinApplause, 1},
    {screen_id::kLose, &UiParts::loseWindow, 20, 0, sound_id::kLose, sound_id::kLoosing, 2.5f},
};

/// The first three levels offer no gold.
constexpr int kFirstLevelWithGold = 3;

const Result* resultOf(std::string_view state) {
    for (const Result& result : kResults)
        if (result.state == state) return &result;
    return nullptr;
}

constexpr int experiencePerStar(int levelNo) {
    // Index 0 pays 5 a star and index 9 pays 14; from index 10 on it is 30.
    return levelNo <= 9 ? levelNo + 5 : 30;
}

void playAfter(Ui& ui, float delay, std::string_view sound) {
    tween::delayedCall(ui, delay, [sound] { game().PlaySound(sound); });
}

/// Each star is stamped, chimes and adds to the experience.
void celebrateStars(Ui& ui, const ExperienceDisplay& bar, int stars) {
    constexpr std::string_view kChimes[]{sound_id::kWin1, sound_id::kWin2, sound_id::kWin3};
    constexpr float kCountTimes[]{1.8f, 2.5f, 3.3f};

    auto& animator = *ui.winWindow->get<Animator>();
    animator.rebind();
    animator.setInteger(WinWindow::kStarsParameter, stars);
    animator.setTrigger(WinWindow::kStartTrigger);

    const int award = experiencePerStar(game().currentLevelNo);
    // The whole sum is granted here and the loop only stages it: three stars at index 4 add 27
    // now, while the bar counts 9 at a time.
    progress().addExperience(stars * award);
    for (int star = 0; star < stars; ++star) {
        playAfter(ui, kStarChimes[star], kChimes[star]);
        bar.countAfter(kCountTimes[star], award);
    }
}

}  // namespace

bool isResult(std::string_view state) {
    return resultOf(state) != nullptr;
}

bool openResult(Ui& ui, std::string_view state) {
    // ChangeStat records the state in tmpStat once this returns true, so asking again for the same
    // result stops here instead of granting twice.
    if (ui.tmpStat == state || ui.stat != screen_id::kLevel) return false;
    const Result& result = *resultOf(state);
    Level* level = currentLevel();

    ui.ingameUiWindow->setActive(false);
    ui.pauseBt->setActive(false);
    Object& window = *(ui.*result.window);
    window.setActive(true);
    const ExperienceDisplay bar(window);
    bar.show();

    // A boss win at index 9 gives 150 + 2 * 9 = 168.
    const int award = result.experience + result.experiencePerIndex * game().currentLevelNo;
    progress().addExperience(award);
    if (level) level->untouchBlocksInQueue();
    game().StopMusic();
    game().PlaySound(result.sound);
    playAfter(ui, result.echoTime, result.echo);

    if (state == screen_id::kWin) {
        // celebrateStars indexes its tables by star, hence the clamp. Without a level no star
        // counts.
        const int stars = level ? std::clamp(level->starsEarned(), 0, kMostStars) : 0;
        celebrateStars(ui, bar, stars);
        bar.count(award);
        // Three stars keep the bar for 6 seconds, past its last count at 3.3.
        bar.hideAfter(static_cast<float>(stars) + 3);
        window.get<WinWindow>()->Init(game().currentLevelNo >= kFirstLevelWithGold);
    } else {
        bar.countAfter(1, award);
        bar.hideAfter(3.5f);
    }
    if (state == screen_id::kLose) ui.loseWindow_btn_replay->setActive(game().adsManager->adsEnabled);
    // What the result grants is in the file before anything shows it.
    SaveSystem::SaveGame();
    return true;
}

}  // namespace qx
