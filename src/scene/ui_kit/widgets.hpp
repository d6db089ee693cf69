#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "scene/ui_kit/style.hpp"

/// The pieces that windows are described with. Each adds a last child to `parent`, centred `at` design units from the
/// parent's origin, y up.
namespace qx::kit {

Object& group(Object& parent, std::string_view name, Vec2 at = {}, Vec2 size = {});
/// A group at a point of the parent's rectangle: {0, 0} is the bottom left, {1, 1} the top right.
Object& pinned(Object& parent, std::string_view name, Vec2 point, Vec2 offset = {});
/// A group as large as its parent.
Object& layer(Object& parent, std::string_view name);
/// The part of a full-screen parent that no notch hides.
Object& safeArea(Object& parent);

/// A sprite in its own proportions; a width of 0 is its natural one. The object is named after the sprite.
Image& picture(Object& parent, std::string_view sprite, Vec2 at = {}, float width = 0);
/// A sprite stretched or nine-sliced to a size.
Image& plate(Object& parent, std::string_view sprite, Vec2 at, Vec2 size);
/// An empty object measured in cells, for one of the level's looks to dress.
Object& stage(Object& parent, std::string_view name, Vec2 at, float cellSize);
/// A cut-out drawing on a stage: its parts, named as in the drawing, are ready for an Animator.
Object& cutOut(Object& parent, std::string_view sprite, Vec2 at = {}, float scale = 1);

/// A label for numbers, and for text that code fills in. It shrinks to fit its box.
Label& label(Object& parent, std::string_view content, const TextStyle& style, Vec2 at, Vec2 box);
/// A label that shows a text of the text table, in the language of the moment it is shown.
Label& text(Object& parent, std::string_view textId, const TextStyle& style, Vec2 at, Vec2 box);

/// What a button does, and the name it goes by: its handler's, with the argument behind a colon.
struct Action {
    std::string name;
    std::function<void()> run;
};

struct ButtonLook {
    Hue hue = Hue::Green;
    std::string_view textId;  ///< Without one, the button has an empty label for code to fill.
    std::string_view icon;    ///< Left of the text.
    Vec2 at{0};
    Vec2 size{620, 150};
};

/// An invisible button, to be given children that sink with it.
Object& hotSpot(Object& parent, Action action, Vec2 at, Vec2 size);
Object& button(Object& parent, Action action, const ButtonLook& look);
/// A button whose picture is its child "glyph". A small one still takes touches at full size.
Object& roundButton(Object& parent, Action action, Hue hue, std::string_view glyph, Vec2 at, float size = 128);

/// Pressing the object shows the shared speech bubble.
void tooltip(Object& object, std::string_view textId = {});
/// Hides an object that has just been added, and returns it.
Object& hidden(Object& object);

}  // namespace qx::kit
