/*
 * Records an attached graphic or sorting group with its object.
 */
#include "platform/view/graphic.hpp"

#include "platform/scene/object.hpp"

namespace qx {

void Graphic::onAttach() {
    object().graphics_.push_back(this);
}

void SortingGroup::onAttach() {
    object().sortingGroup_ = this;
}

}  // namespace qx
