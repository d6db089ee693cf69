/*
 * Builds the two signs of a level's intro as object trees under the level: a title panel with a
 * ribbon and a boss portrait, and a bonus banner with a picture and a caption. Both start as a
 * group that sorts as one and get a sunburst in the world's backdrop colour before their pictures
 * are added. The title's label gets no text here. The banner's picture, caption and sprites are
 * handed to its BonusIngame component, which the caller gets back.
 */
#include "scene/level/signs.hpp"

#include "platform/animation/particle_system.hpp"
#include "platform/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/view/sprite_renderer.hpp"
#include "play/boss/boss_fight.hpp"
#include "play/level.hpp"
#include "play/staging/bonus_ingame.hpp"
#include "scene/level/worlds.hpp"
#include "scene/looks/bonus_pictures.hpp"
#include "scene/looks/motion.hpp"
#include "scene/looks/single_clip.hpp"
#include "scene/ui_kit/widgets.hpp"
#include "screens/widgets/shown_while.hpp"

namespace qx {
namespace {

constexpr int kSignOrder = 300;

Object& addSign(Object& level, std::string_view name, float height) {
    Object& sign = kit::group(level, name, {0, height});
    sign.add<SortingGroup>(SortingLayer::Top, kSignOrder);
    return sign;
}

Image& addImage(Object& sign, std::string_view drawing, float y, Vec2 size) {
    Image& image = kit::plate(sign, drawing, {0, y}, size);
    image.borderScale = looks::kUnit;
    return image;
}

/// Turning rays and sparkles in a pool of colour, behind all else on the sign. The field under it is pale.
void addSunburst(Object& sign, float y, Color backdrop) {
    const auto addLight = [&](std::string_view drawing, Vec2 size, Color color) -> Object& {
        Image& light = addImage(sign, drawing, y, size);
        light.color = color;
        // Layers rank parts within the sign's own SortingGroup, so Background puts the light
        // behind the ribbon or panel without sinking it behind the field.
        light.sorting.layer = SortingLayer::Background;
        return light.object();
    };
    addLight("sign-backdrop", {10, 9}, backdrop.withAlpha(0.9f));
    // A whole turn per loop ends where it began, so the rays don't jump when the clip repeats.
    addClip(addLight("rays", Vec2(8), kit::kCream.faded(0.7f)), looks::Motion::loop("sign rays", 24).spin("", -360));
    addLight("halo", Vec2(4.5f), kit::kCream.faded(0.8f));
    kit::group(sign, "sparkles", {0, y})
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

/// A boss level has no mobs to parade, and no tutorial to explain the marks on its tiles.
void addBossPortrait(Object& panel, Object& level) {
    Object& portrait = panel.addChild("boss");
    portrait.setActive(false);
    addImage(portrait, "boss-head", 2.35f, Vec2(2.7f));
    kit::text(portrait, "boss_hint", kit::outlined(0.34f, kit::kInk, kit::kCream), {0, -0.45f}, {5, 0.5f});
    // The condition sits on the panel because the portrait itself starts switched off. It keeps
    // `level` by reference and looks up Level when it is asked, so the level must outlive the
    // panel.
    panel.add<ShownWhile>(portrait, [&level] { return level.get<Level>()->boss().isBoss; });
}

}  // namespace

Object& addTitlePanel(Object& level, const LevelWorld& world) {
    Object& panel = addSign(level, "pregame", -7.5f);
    addSunburst(panel, 1.9f, world.backdrop);
    // In front of the mobs, which lunge forward.
    Object& front = panel.addChild("front");
    front.add<SortingGroup>(SortingLayer::Top);
    addImage(front, "ribbon", 0.62f, {5.8f, 1.45f});
    kit::group(front, "title", {0, 0.82f}, {3.9f, 0.9f})
        .add<Label>(kit::outlined(0.66f, kit::deepShade(kit::Hue::Red)));
    addBossPortrait(panel, level);
    return panel;
}

BonusIngame& addBonusBanner(Object& level, const LevelWorld& world) {
    Object& sign = addSign(level, "pregameBonus", -6);
    BonusIngame& banner = sign.add<BonusIngame>();
    addSunburst(sign, 1.1f, world.backdrop);
    // Replaces the border scale that addImage has just set. At 0.62 of it, the borders leave more
    // room inside a panel that is 2.3 high.
    addImage(sign, "panel", -0.85f, {5.4f, 2.3f}).borderScale = looks::kUnit * 0.62f;

    banner.prizeSprites = bonusPictures(level.engine());
    // At the same height as the sunburst's middle, 1.1, so that the rays turn around the prize.
    // Move both together.
    Object& picture = kit::group(sign, "picture", {0, 1.1f});
    picture.transform.localScale = Vec2(2.2f);
    banner.prizeImage = picture.add<SpriteRenderer>();
    // Centred on the panel, the caption's 4.4 by 1.1 leaves 0.5 free at the sides and 0.6 above
    // and below.
    banner.prizeText = kit::group(sign, "caption", {0, -0.85f}, {4.4f, 1.1f}).add<Label>(kit::onPaper(0.42f));
    return banner;
}

}  // namespace qx
