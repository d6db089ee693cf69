#pragma once

#include <string_view>

#include "scene/ui_kit/widgets.hpp"

/// What surrounds the content of a window.
namespace qx::kit {

/// Darkens all that lies under a full-screen parent, fading in, and shields it from touches.
Object& dim(Object& parent, float strength = 0.76f);

/// The wooden frame with its stitched page. Content keeps 100 units from its edges.
Object& panel(Object& parent, Vec2 at, Vec2 size);

enum class Ribbon { Red, Blue, Purple };
Object& ribbon(Object& parent, Ribbon color, std::string_view titleId, Vec2 at, float width = 960);

struct WindowLook {
    std::string_view titleId;  ///< Without one there is no ribbon. A ribbon covers the top 130 units of the panel.
    Ribbon ribbon = Ribbon::Blue;
    Vec2 size{860, 900};
    Vec2 at{0};
    Action close;  ///< Without one there is no close button.
    bool dimmed = true;
};

/// Fills a full-screen `root` with a dim layer and a panel that pops in. Returns the panel, to put the content on.
Object& window(Object& root, const WindowLook& look);

/// The wooden bar along the top of a full-screen parent, on which the life and gold plates lie. Returns its rectangle
/// below the notch; the plates leave the right 400 units of it free.
Object& topBar(Object& parent);

}  // namespace qx::kit
