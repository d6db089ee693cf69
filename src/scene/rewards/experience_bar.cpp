/*
 * Builds the experience bar, its small copy that serves as the ladder's button, and the list of
 * friend portraits that the bar and the ladder share. The bar is stacked back to front as a dark
 * plate, the fill, then a front with the text and the medal. Each part that changes later is
 * handed to the LevelUpBar component through its fields.
 */
#include "meta/experience/level_up_bar.hpp"
#include "platform/animation/particle_system.hpp"
#include "platform/engine.hpp"
#include "scene/rewards/reward_windows.hpp"
#include "scene/ui_kit/actions.hpp"
#include "scene/ui_kit/flourish.hpp"
#include "screens/screen_ids.hpp"

namespace qx {

using namespace kit;

// Holds friend-01 to friend-20 in that order, so index 0 is friend-01.
std::vector<Sprite> rewardPictures(Engine& engine) {
    std::vector<Sprite> pictures;
    for (int number = 1; number <= 20; ++number)
        pictures.push_back(engine.sprite((number < 10 ? "friend-0" : "friend-") + std::to_string(number)));
    return pictures;
}

LevelUpBar& addExperienceBar(Object& parent, Vec2 at, float scale) {
    Engine& engine = parent.engine();
    Object& widget = group(parent, "experience", at);
    widget.transform.localScale = Vec2(scale);
    auto& bar = widget.add<LevelUpBar>();
    bar.startScale = scale;

    // Only the fill is measured in the widget's own units. These two layers undo its scale.
    const auto unscaledLayer = [&](std::string_view name) -> Object& {
        Object& object = group(widget, name);
        // At scale 0.375 this is about 2.67, and the product is 1.
        object.transform.localScale = Vec2(1 / scale);
        return object;
    };
    const float length = LevelUpBar::kFullWidth * scale;
    // The bar sits 60 left of the middle to make room for the medal past its right end.
    const float left = -length / 2 - 60;
    const float right = left + length;

    plate(unscaledLayer("back"), "plate-dark", {left + length / 2 + 20, 0}, {length + 68, 78});
    // Dividing by the scale cancels the widget's own, so the fill comes out `length` wide and 48
    // tall.
    Image& fill = plate(widget, "experience-fill", Vec2(left, 2) / scale, {LevelUpBar::kFullWidth, 48 / scale});
    fill.borderScale = 1 / scale;
    // With the pivot on the left edge, a change of width moves only the right end.
    fill.transform().pivot.x = 0;
    bar.bar = fill.object();

    Object& front = unscaledLayer("front");
    bar.exptxt = label(front, {}, outlined(38), {left + length / 2, 4}, {length - 70, 50});
    Object& medal = picture(front, "medal", {right + 62, 0}, 146).object();
    bar.icons = {rewardPictures(engine), picture(medal, "friend-01", {0, 1}, 114)};
    Object& badge = picture(medal, "round-purple", {-54, -46}, 66).object();
    bar.levelNoTxt = label(badge, {}, outlined(38, deepShade(Hue::Purple)), {0, 5}, {50, 46});
    bar.newObj = pulse(picture(medal, "round-red", {46, 42}, 54).object(), 0.18f, 0.8f);
    label(*bar.newObj, "!", outlined(38, deepShade(Hue::Red)), {0, 4}, {40, 46});

    bar.plusT = label(front, {}, outlined(60, kInk, rgb(0x9AF7E6)), {left + length / 2, -76}, {240, 76}).object();
    // Starts at no size, so it stays unseen until its scale is raised.
    bar.plusT->transform.localScale = Vec2(0);
    bar.pt = group(medal, "levelUp").add<ParticleSystem>(starBurst(engine));
    return bar;
}

void addLadderButton(Object& topBar) {
    Object& corner = pinned(topBar, "ladderButton", {1, 0.5f}, {-205, 12});
    addExperienceBar(hotSpot(corner, goTo(screen_id::kLevelUp), {}, {400, 150}), {-8, 0}, 0.375f);
}

}  // namespace qx
