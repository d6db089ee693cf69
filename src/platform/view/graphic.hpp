#pragma once

#include "platform/base/color.hpp"
#include "platform/base/geometry.hpp"
#include "platform/scene/component.hpp"

namespace qx {

class DrawList;

/// Back to front.
enum class SortingLayer { Background, BgTiles, Blocks, Effects, Top };

/// A place in the world's drawing order; hierarchy order settles ties. The canvas uses hierarchy order alone.
struct Sorting {
    SortingLayer layer = SortingLayer::Effects;
    int order = 0;
};

struct DrawContext {
    DrawList& list;
    Affine toScreen;  ///< From the object's local space.
    Color color;      ///< What the object and its parents multiply by.
};

/// A component that is drawn. Drawing must change nothing that play can read.
class Graphic : public Component {
public:
    Color color;
    Sorting sorting;

    virtual void draw(const DrawContext& context) = 0;

    /// Overrides must call it.
    void onAttach() override;
};

/// Sorts the graphics on and below its object among themselves, and the whole as one.
class SortingGroup : public Component {
public:
    explicit SortingGroup(SortingLayer layer, int order = 0) : sorting{layer, order} {}

    Sorting sorting;

    void onAttach() override;
};

}  // namespace qx
