/*
 * Gives windows their motion, light and particles. The simple motions build a clip and hand it to
 * one helper, which names it and attaches it through addClip; the light effects are tinted
 * pictures, some of them set in motion by the same functions. Confetti, twinkles and stars are
 * settings for a ParticleSystem instead. Compound effects put their parts in a group, so that each
 * part can move on its own.
 */
#include "scene/ui_kit/flourish.hpp"

#include <string>

#include "platform/animation/particle_system.hpp"
#include "platform/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "scene/looks/single_clip.hpp"

namespace qx::kit {
namespace {

/// Plays one clip whenever the object is shown. Objects that ask for the same kind and values share the clip.
Object& animate(Object& object, std::string_view kind, Vec2 values, Clip clip) {
    // The name is what sharing goes by, so every value that shapes the clip has to be in it. A
    // pulse with the default values is called "pulse 0.040000 1.300000"; leave out the period and
    // pulses of different speed would share one clip.
    clip.name = std::string(kind) + ' ' + std::to_string(values.x) + ' ' + std::to_string(values.y);
    Animator& animator = addClip(object, clip);
    animator.unscaled = true;
    animator.randomPhase = true;
    return object;
}

// Goes from one value to the other and back within a single period, so the loop closes without a
// jump. The empty path means the object itself.
Clip swing(Channel channel, float from, float to, float period) {
    return {.length = period, .loop = true, .tracks = {thereAndBack("", channel, from, to, period)}};
}

ParticleSettings confettiLook(Engine& engine) {
    // The strip holds two of the four places in the list.
    return {.sprites = {engine.sprite("confetti-strip"), engine.sprite("confetti-strip"), engine.sprite("confetti-dot"),
                        engine.sprite("confetti-curl")},
            .size = {22, 40},
            .rotation = {0, 360},
            .spin = {-160, 160},
            .tumble = 0.9f,
            .colors = {rgb(0xFF5E9A), kGold, rgb(0x2F9BF5), rgb(0x8CF5A8), rgb(0xE2ABFF), rgb(0xFF8F26), rgb(0xFFB3CD)},
            .fadeOut = 0.25f,
            .unscaled = true};
}

}  // namespace

// Overshoots to 1.05 at 0.17 seconds and settles at 1 by 0.28, while the opacity is full after
// 0.08.
Object& popIn(Object& object) {
    return animate(object, "popIn", {},
                   {.length = 0.28f,
                    .tracks = {{"", Channel::Scale, {{0, 0.8f}, {0.17f, 1.05f, Ease::OutQuad}, {0.28f, 1}}},
                               {"", Channel::Opacity, {{0, 0}, {0.08f, 1, Ease::Linear}}}}});
}

// The first key sits at the delay with a scale of 0, and growing takes 0.35 seconds from there: a
// delay of 0.5 ends at 0.85.
Object& appear(Object& object, float delay) {
    const float end = delay + 0.35f;
    return animate(object, "appear", {delay, 0},
                   {.length = end, .tracks = {{"", Channel::Scale, {{delay, 0}, {end, 1, Ease::OutBack}}}}});
}

Object& pulse(Object& object, float amount, float period) {
    return animate(object, "pulse", {amount, period}, swing(Channel::Scale, 1, 1 + amount, period));
}

// The height is the whole travel, half of it to each side: 10 moves the object from -5 to 5.
Object& bob(Object& object, float height, float period) {
    return animate(object, "bob", {height, period}, swing(Channel::Y, -height / 2, height / 2, period));
}

Object& sway(Object& object, float degrees, float period) {
    return animate(object, "sway", {degrees, period}, swing(Channel::Rotation, -degrees, degrees, period));
}

Object& revolve(Object& object, float period) {
    // Linear, so that the speed does not change where one turn runs into the next. The negative
    // angle makes it clockwise.
    return animate(
        object, "revolve", {period, 0},
        {.length = period, .loop = true, .tracks = {{"", Channel::Rotation, {{0, 0}, {period, -360, Ease::Linear}}}}});
}

Image& glow(Object& parent, Vec2 at, float size, Color color) {
    Image& halo = picture(parent, "halo", at, size);
    halo.color = color;
    return halo;
}

Object& sunburst(Object& parent, Vec2 at, float size, Color color) {
    Object& burst = group(parent, "sunburst", at);
    Image& rays = picture(burst, "rays", {}, size);
    rays.color = color.faded(0.6f);
    // Only the rays turn, once in 48 seconds. The group itself gets no Animator here, so a caller
    // can still give it a motion.
    revolve(rays.object(), 48);
    glow(burst, {}, size * 0.5f, color.faded(0.75f));
    return burst;
}

Object& twinkles(Object& parent, Vec2 at, Vec2 area, float perSecond) {
    Object& object = group(parent, "twinkles", at);
    // Scale starts and ends at 0, so sparkles swell and shrink rather than blink. Three a second
    // with lives of about one second make some three visible at a time.
    object.add<ParticleSystem>(ParticleSettings{.sprites = {parent.engine().sprite("twinkle")},
                                                .rate = perSecond,
                                                .loop = true,
                                                .life = {0.8f, 1.2f},
                                                .area = area,
                                                .size = {34, 72},
                                                .startScale = 0,
                                                .growTime = 0.4f,
                                                .endScale = 0,
                                                .spin = {-30, 30},
                                                .fadeOut = 0.1f,
                                                .unscaled = true});
    return object;
}

Object& confetti(Object& parent, Vec2 from) {
    // Read once, while building: the width and height of the falling confetti do not follow a
    // later change of the canvas.
    const Vec2 screen = parent.engine().canvas().transform().size;
    Object& object = group(parent, "confetti");

    ParticleSettings thrown = confettiLook(parent.engine());
    thrown.burst = 70;
    thrown.life = {2, 3.2f};
    // Angles run from the right through straight up at 90, so the throw fans out over nearly the
    // whole upper half. The fall below uses 255 to 285, which is 15 degrees to either side of
    // straight down.
    thrown.angle = {5, 175};
    thrown.speed = {500, 1900};
    thrown.drag = 2.4f;
    thrown.gravity = {0, -520};
    group(object, "thrown", from).add<ParticleSystem>(thrown);

    ParticleSettings falling = confettiLook(parent.engine());
    falling.rate = 9;
    falling.loop = true;
    falling.life = {4, 6};
    falling.area = {screen.x, 0};
    falling.angle = {255, 285};
    falling.speed = {150, 280};
    // Starts 30 units above the top edge, so pieces do not appear in view. This counts on a parent
    // centred on the screen.
    group(object, "falling", {0, screen.y / 2 + 30}).add<ParticleSystem>(falling);
    return object;
}

// With playOnEnable off, showing the object releases nothing; the owner has to play the system for
// each burst.
ParticleSettings starBurst(Engine& engine) {
    return {.sprites = {engine.sprite("icon-star"), engine.sprite("twinkle")},
            .burst = 18,
            .playOnEnable = false,
            .life = {0.6f, 1.1f},
            .radius = 60,
            .speed = {250, 650},
            .drag = 3,
            .gravity = {0, -400},
            .size = {34, 62},
            .endScale = 0.3f,
            .spin = {-240, 240}};
}

Object& tappingHand(Object& parent, Vec2 at) {
    Object& tap = group(parent, "tappingHand", at);
    picture(tap, "pulse-ring", {}, 110);
    // The pivot lies 30% across and near the top of the picture, so that point and not the middle
    // of the hand touches the ring.
    picture(tap, "hand", {}, 170).transform().pivot = {0.3f, 0.95f};
    // The tracks find the two pictures by their names, which are those of the sprites. The hand
    // arrives at 0.35 seconds and rests until 0.5. Hold keeps the ring invisible until that same
    // 0.35, then it spreads and fades out by 0.9.
    return animate(tap, "tap", {},
                   {.length = 1.1f,
                    .loop = true,
                    .tracks = {{"hand", Channel::Y, {{0, -26}, {0.35f, 0, Ease::InQuad}, {0.5f, 0}, {1.1f, -26}}},
                               {"hand", Channel::Scale, {{0, 1.05f}, {0.35f, 0.9f}, {0.5f, 0.9f}, {1.1f, 1.05f}}},
                               {"pulse-ring", Channel::Scale, {{0.35f, 0.2f}, {0.9f, 1.2f, Ease::OutQuad}}},
                               {"pulse-ring", Channel::Opacity, {{0, 0}, {0.35f, 1, Ease::Hold}, {0.9f, 0}}}}});
}

}  // namespace qx::kit
