/*
 * Draws what surrounds a window's content: the dim layer, the stitched panel, the ribbon with its
 * title, the close button and the bar at the top. Later children lie over earlier ones, so the
 * order of the calls matters throughout. The window function combines the other pieces according
 * to a WindowLook and returns the panel, whose centre is the origin for the content.
 */
#include "scene/ui_kit/frame.hpp"

#include <array>
#include <cmath>

#include "platform/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "play/effects/shadow_alpha.hpp"
#include "scene/ui_kit/flourish.hpp"

namespace qx::kit {
namespace {

// Centres the seam on a point and runs it along the angle in degrees. With strips of 300, a length
// of 750 gives centres at -225, 75 and 375, the last one filled by half so that it ends at 375. A
// length of zero or less draws nothing; the sprite's width must be above zero or the loop would
// not end.
void stitch(Object& page, Vec2 at, float length, float angle) {
    const float natural = page.engine().sprite("stitches")->size.x;
    // Long seams are made of several strips, each cut short rather than stretched, so that all stitches are alike.
    for (float done = 0; done < length; done += natural) {
        Image& strip = picture(page, "stitches", at + direction(angle) * (done + (natural - length) / 2));
        strip.transform().localRotation = angle;
        strip.fillAmount = std::min(1.f, (length - done) / natural);
    }
}

}  // namespace

Object& dim(Object& parent, float strength) {
    Object& shade = layer(parent, "dim");
    shade.touchTarget = true;
    shade.add<Image>(parent.engine().sprite("white"));
    auto& fade = shade.add<ShadowAlpha>();
    // Starts fully transparent; ShadowAlpha brings it up to the strength.
    fade.color = kNight.withAlpha(0);
    fade.fade = strength;
    return shade;
}

Object& panel(Object& parent, Vec2 at, Vec2 size) {
    Object& page = plate(parent, "panel", at, size).object();
    // Seams run along the bottom and both sides, none along the top. On a panel of 860 by 900 the
    // bottom one is 664 long at y = -362, the side ones 690 long at x = -351 and 351.
    stitch(page, {0, 88 - size.y / 2}, size.x - 196, 0);
    for (const float side : {-1.f, 1.f}) stitch(page, {side * (size.x / 2 - 79), 0}, size.y - 210, 90);
    return page;
}

Object& ribbon(Object& parent, Ribbon color, std::string_view titleId, Vec2 at, float width) {
    struct Cloth {
        std::string_view sprite;
        Hue hue;
    };
    // Indexed by the value of Ribbon, so the order must be that of the enum. A colour without an
    // entry makes at() throw.
    constexpr std::array kCloths{Cloth{"ribbon", Hue::Red}, Cloth{"ribbon-blue", Hue::Blue},
                                 Cloth{"ribbon-purple", Hue::Grey}};
    const Cloth& cloth = kCloths.at(static_cast<std::size_t>(color));
    // Title, offset and text box are measured for a width of 960 and scale with it: at 1080 the
    // factor is 1.125 and the letters grow from 90 to 101.25.
    const float k = width / 960;
    Object& band = picture(parent, cloth.sprite, at, width).object();
    text(band, titleId, outlined(90 * k, deepShade(cloth.hue), kCream), Vec2(0, 36) * k, Vec2(600, 112) * k);
    return band;
}

Object& window(Object& root, const WindowLook& look) {
    if (look.dimmed) dim(root);
    Object& page = panel(root, look.at, look.size);
    // This takes the panel's one Animator, so callers should animate children of the returned page
    // and not the page.
    popIn(page);

    const Vec2 corner = look.size / 2.f;
    const bool titled = !look.titleId.empty();
    if (titled) ribbon(page, look.ribbon, look.titleId, {0, corner.y - 30}, std::min(look.size.x + 140, 1080.f));
    if (look.close.run) {
        Vec2 at = corner + (titled ? Vec2(-34, 44) : Vec2(-44, -44));
        // Keeps the button within reach on wide panels: an untitled one 1000 wide would put it at
        // 456, and it goes to 450.
        at.x = std::min(at.x, 450.f);
        roundButton(page, look.close, Hue::Red, "glyph-close", at, kTouchSize);
    }
    return page;
}

Object& topBar(Object& parent) {
    const float notch = parent.engine().canvas().safeInsets().top;
    const Vec2 plank = parent.engine().sprite("top-bar")->size;
    const float width = parent.transform.size.x;

    Object& bar = pinned(parent, "topBar", {0.5f, 1}, {0, -notch - kTopBarHeight / 2});
    bar.transform.size = {width, kTopBarHeight};
    bar.touchTarget = true;
    plate(bar, "fade", {0, -kTopBarHeight / 2 - 10}, {width + 160, 36}).color = kNight.withAlpha(0.4f);
    // Wood behind the planks fills the notch and any hairline between them.
    plate(bar, "white", {0, notch / 2 + 14}, {width, notch + kTopBarHeight - 24}).color = rgb(0xD99655);
    // Rounded up and centred, so the row always spans the bar: a width of 1080 with planks of 400
    // takes three, at -400, 0 and 400. Each is drawn 4 units wider to overlap its neighbour.
    const int planks = static_cast<int>(std::ceil(width / plank.x));
    for (int i = 0; i < planks; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(planks - 1) / 2) * plank.x;
        plate(bar, "top-bar", {x, 0}, {plank.x + 4, plank.y});
    }
    return bar;
}

}  // namespace qx::kit
