/*
 * Assembles window pieces from plain objects, with group as the base of most of them. Pictures,
 * labels and hot spots are groups with one component added, and the buttons are hot spots that get
 * a plate or picture and then an icon or text on top. Later children cover earlier ones, so the
 * order of the calls within a builder is its drawing order.
 */
#include "scene/ui_kit/widgets.hpp"

#include <algorithm>
#include <array>

#include "platform/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/view/paint.hpp"
#include "platform/view/sprite_renderer.hpp"
#include "screens/widgets/show_popup.hpp"
#include "screens/widgets/ui_text_setup.hpp"

namespace qx::kit {
namespace {

std::string inHue(std::string_view shape, Hue hue) {
    // In the order of Hue, whose value is the index; a new hue needs its entry at the same place.
    // inHue("round", Hue::Red) gives "round-red".
    constexpr std::array kNames{"-green", "-purple", "-blue", "-orange", "-red", "-grey"};
    return std::string(shape) + kNames.at(static_cast<std::size_t>(hue));
}

/// A button's face lies above its middle, because of the lip at its foot.
constexpr float kFaceRise = 0.06f;

}  // namespace

Object& group(Object& parent, std::string_view name, Vec2 at, Vec2 size) {
    Object& object = parent.addChild(name);
    object.transform.localPosition = at;
    object.transform.size = size;
    return object;
}

Object& hidden(Object& object) {
    object.setActive(false);
    return object;
}

Object& pinned(Object& parent, std::string_view name, Vec2 point, Vec2 offset) {
    return parent.addChild(name).transform.anchor(point, offset).object();
}

Object& layer(Object& parent, std::string_view name) {
    return parent.addChild(name).transform.stretch().object();
}

Object& safeArea(Object& parent) {
    return parent.addChild("safeArea").transform.stretch(parent.engine().canvas().safeInsets()).object();
}

Image& picture(Object& parent, std::string_view sprite, Vec2 at, float width) {
    // The height follows the width: a sprite of 200 by 100 at width 50 becomes 50 by 25.
    const Vec2 natural = parent.engine().sprite(sprite)->size;
    return plate(parent, sprite, at, width > 0 ? natural * (width / natural.x) : natural);
}

Image& plate(Object& parent, std::string_view sprite, Vec2 at, Vec2 size) {
    return group(parent, sprite, at, size).add<Image>(parent.engine().sprite(sprite));
}

Object& stage(Object& parent, std::string_view name, Vec2 at, float cellSize) {
    Object& holder = group(parent, name, at);
    holder.transform.localScale = Vec2(cellSize);
    return holder.addChild("actor");
}

Object& cutOut(Object& parent, std::string_view sprite, Vec2 at, float scale) {
    Object& drawing = stage(parent, sprite, at, scale * kDesignUnitsPerWorldUnit);
    addCutOut(drawing, parent.engine().sprite(sprite));
    return drawing;
}

Label& label(Object& parent, std::string_view content, const TextStyle& style, Vec2 at, Vec2 box) {
    return group(parent, "label", at, box).add<Label>(style, content);
}

Label& text(Object& parent, std::string_view textId, const TextStyle& style, Vec2 at, Vec2 box) {
    // Starts out empty, as UiTextSetup fills it by ID; refreshOnEnable makes hiding and showing
    // the object enough to fetch the text again after a change of language.
    Label& result = label(parent, {}, style, at, box);
    result.object().add<UiTextSetup>(textId).refreshOnEnable = true;
    return result;
}

Object& hotSpot(Object& parent, Action action, Vec2 at, Vec2 size) {
    // Grows a small side to kTouchSize, so 96 becomes 120. The group has to be made first, because
    // the next line moves the name away.
    Object& object = group(parent, action.name, at, {std::max(size.x, kTouchSize), std::max(size.y, kTouchSize)});
    object.add<Button>(std::move(action.name), std::move(action.run));
    return object;
}

Object& button(Object& parent, Action action, const ButtonLook& look) {
    Object& object = hotSpot(parent, std::move(action), look.at, look.size);
    const float height = look.size.y;
    plate(object, inHue("button", look.hue), {}, look.size).borderScale = height / 150;

    // The room is what the face leaves for icon and text. At 620 by 150 the rise is 9 and the room
    // spans -274 to 274 across and -40.5 to 58.5 up. An icon then takes 96 units and a gap of 12,
    // so the text starts at -166.
    const float rise = height * kFaceRise;
    Rect room{{height * 0.24f - look.size.x / 2, rise - height * 0.33f},
              {look.size.x / 2 - height * 0.24f, rise + height * 0.33f}};
    if (!look.icon.empty()) {
        const float side = height * 0.64f;
        picture(object, look.icon, {room.min.x + side / 2, rise}, side);
        room.min.x += side + height * 0.08f;
    }
    const TextStyle style = outlined(height * 0.44f, deepShade(look.hue));
    if (look.textId.empty())
        label(object, {}, style, room.centre(), room.size());
    else
        text(object, look.textId, style, room.centre(), room.size());
    return object;
}

Object& roundButton(Object& parent, Action action, Hue hue, std::string_view glyph, Vec2 at, float size) {
    Object& object = hotSpot(parent, std::move(action), at, Vec2(size));
    picture(object, inHue("round", hue), {}, size);
    // picture names the object after its sprite; the fixed name lets code find it whatever the
    // glyph.
    picture(object, glyph, {0, size * kFaceRise}, size * 0.68f).object().name = "glyph";
    return object;
}

void tooltip(Object& object, std::string_view textId) {
    object.touchTarget = true;
    object.add<ShowPopup>().textId = textId;
}

}  // namespace qx::kit
