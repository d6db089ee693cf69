#include "scene/level/signs.hpp"

#include "leveldata/ids.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/particle_system.hpp"
#include "platform/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/view/sprite_renderer.hpp"
#include "play/staging/bonus_ingame.hpp"
#include "scene/level/worlds.hpp"
#include "scene/looks/bonus_pictures.hpp"
#include "scene/looks/motion.hpp"
#include "scene/ui_kit/style.hpp"

namespace qx {
namespace {

constexpr int kSignOrder = 300;

Object& addSign(Object& level, std::string_view name, float height) {
    Object& sign = level.addChild(name);
    sign.transform.localPosition.y = height;
    sign.add<SortingGroup>(SortingLayer::Top, kSignOrder);
    return sign;
}

Object& addBox(Object& sign, std::string_view name, float y, Vec2 size) {
    Object& box = sign.addChild(name);
    box.transform.localPosition.y = y;
    box.transform.size = size;
    return box;
}

Image& addImage(Object& sign, std::string_view drawing, float y, Vec2 size) {
    Image& image = addBox(sign, drawing, y, size).add<Image>(sign.engine().sprite(drawing));
    image.borderScale = looks::kUnit;
    return image;
}

/// Turning rays and sparkles in a pool of colour, behind all else on the sign. The field under it is pale.
void addSunburst(Object& sign, float y, Color backdrop) {
    const auto addLight = [&](std::string_view drawing, Vec2 size, Color color) -> Object& {
        Image& light = addImage(sign, drawing, y, size);
        light.color = color;
        light.sorting.layer = SortingLayer::Background;
        return light.object();
    };
    const auto turning = [] { return AnimationSet{{looks::Motion::loop("turn", 24).spin("", -360)}, "turn"}; };
    addLight("sign-backdrop", {10, 9}, backdrop.withAlpha(0.9f));
    addLight("rays", Vec2(8), kit::kCream.faded(0.7f)).add<Animator>(sign.engine().shared("sign rays", turning));
    addLight("halo", Vec2(4.5f), kit::kCream.faded(0.8f));
    addBox(sign, "sparkles", y, Vec2(0))
        .add<ParticleSystem>(ParticleSettings{.sprites = {sign.engine().sprite("twinkle")},
                                              .rate = 12,
                                              .loop = true,
                                              .life = {0.6f, 1},
                                              .radius = {1.5f, 2.6f},
                                              .speed = 0.5f,
                                              .size = {0.25f, 0.5f},
                                              .startScale = 0,
                                              .endScale = 0.2f,
                                              .colors = {kWhite, kit::kSunlight}})
        .sorting.layer = SortingLayer::Background;
}

}  // namespace

Object& addTitlePanel(Object& level, const LevelWorld& world) {
    Object& panel = addSign(level, "pregame", -7.5f);
    addSunburst(panel, 1.9f, world.backdrop);
    // In front of the mobs, which lunge forward.
    Object& front = panel.addChild("front");
    front.add<SortingGroup>(SortingLayer::Top);
    addImage(front, "ribbon", 0.62f, {5.8f, 1.45f});
    addBox(front, "title", 0.82f, {3.9f, 0.9f}).add<Label>(kit::outlined(0.66f, kit::deepShade(kit::Hue::Red)));
    return panel;
}

BonusIngame& addBonusBanner(Object& level, const LevelWorld& world) {
    Object& sign = addSign(level, "pregameBonus", -6);
    BonusIngame& banner = sign.add<BonusIngame>();
    addSunburst(sign, 1.1f, world.backdrop);
    addImage(sign, "panel", -0.85f, {5.4f, 2.3f}).borderScale = looks::kUnit * 0.62f;

    banner.prizeSprites = bonusPictures(level.engine());
    Object& picture = addBox(sign, "picture", 1.1f, Vec2(0));
    picture.transform.localScale = Vec2(2.2f);
    banner.prizeImage = picture.add<SpriteRenderer>();
    banner.prizeText = addBox(sign, "caption", -0.85f, {4.4f, 1.1f}).add<Label>(kit::onPaper(0.42f));
    return banner;
}

}  // namespace qx
