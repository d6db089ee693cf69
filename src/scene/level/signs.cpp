#include "scene/level/signs.hpp"

#include "leveldata/ids.hpp"
#include "platform/animation/animator.hpp"
#include "platform/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/view/sprite_renderer.hpp"
#include "play/staging/bonus_ingame.hpp"
#include "scene/bonus_pictures.hpp"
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

/// Turning rays, behind all else on the sign.
void addSunburst(Object& sign, float y) {
    const auto turning = [] { return AnimationSet{{looks::Motion::loop("turn", 24).spin("", -360)}, "turn"}; };
    Image& halo = addImage(sign, "halo", y, Vec2(7));
    Image& rays = addImage(sign, "rays", y, Vec2(7.5f));
    rays.object().add<Animator>(sign.engine().shared("sign rays", turning));
    for (Image* light : {&halo, &rays}) {
        light->color = kit::kSunlight.faded(0.85f);
        light->sorting.layer = SortingLayer::Background;
    }
}

}  // namespace

Object& addTitlePanel(Object& level) {
    Object& panel = addSign(level, "pregame", -7.5f);
    addSunburst(panel, 1.6f);
    // In front of the mobs, which lunge forward.
    Object& front = panel.addChild("front");
    front.add<SortingGroup>(SortingLayer::Top);
    addImage(front, "ribbon", 0.5f, {5.8f, 1.45f});
    addBox(front, "title", 0.7f, {3.9f, 0.9f}).add<Label>(kit::outlined(0.66f, kit::deepShade(kit::Hue::Red)));
    return panel;
}

BonusIngame& addBonusBanner(Object& level) {
    Object& sign = addSign(level, "pregameBonus", -6);
    BonusIngame& banner = sign.add<BonusIngame>();
    addSunburst(sign, 0.9f);
    addImage(sign, "card", -0.7f, {5.2f, 1.9f});
    addImage(sign, "medal", 0.9f, Vec2(2.4f));

    banner.prizeSprites = bonusPictures(level.engine());
    Object& picture = addBox(sign, "picture", 0.9f, Vec2(0));
    picture.transform.localScale = Vec2(1.5f);
    banner.prizeImage = picture.add<SpriteRenderer>();
    banner.prizeText = addBox(sign, "caption", -0.85f, {4.6f, 1.05f}).add<Label>(kit::onPaper(0.42f));
    return banner;
}

}  // namespace qx
