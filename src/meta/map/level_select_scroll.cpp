#include "meta/map/level_select_scroll.hpp"

#include "core/root_access.hpp"
#include "meta/meta_screens.hpp"
#include "platform/engine.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/scroll_view.hpp"

namespace qx {
namespace {

constexpr int kClearRowsAboveLastLevel = 4;

}  // namespace

void LevelSelectScroll::onEnable() {
    scrollRect->onValueChanged = [this](Vec2 value) { scrollRectCallBack(value); };
    const Transform& content = scrollRect->content().transform;
    multiplyVar_ = content.size.y * content.worldScale().y;
}

void LevelSelectScroll::onDisable() {
    if (scrollRect) scrollRect->onValueChanged = nullptr;
}

void LevelSelectScroll::AddClouds() {
    if (progress().publishingVersion == publishing_version::kChina)
        showText(*shopBtn->find<Label>(Search::All), "shop");
    const Vec2 viewport = scrollRect->transform().size;
    cloudLayer.lay(*panelRight, scrollRect->content().transform.size.y + viewport.y,
                   {{{-viewport.x, -viewport.x / 2}, {-viewport.x / 2, 0}}});
}

void LevelSelectScroll::RemoveClouds(float coordY, bool animate) {
    const float rowHeight = static_cast<float>(cloudLayer.cloudHeight) * scrollRect->content().transform.worldScale().y;
    cloudLayer.clearBelow(coordY + kClearRowsAboveLastLevel * rowHeight + parallaxOnTheWayTo(coordY), animate);
}

/// How far the clouds sink over the map while the player scrolls up to a height beyond the screen. Unless they are
/// cleared that much higher, they come to hide open levels after an early level has been replayed.
float LevelSelectScroll::parallaxOnTheWayTo(float coordY) const {
    const float screen = engine().screenSize().y;
    if (coordY <= screen) return 0;
    return (coordY - screen / 3) * screen / (multiplyVar_ - screen);
}

void LevelSelectScroll::scrollRectCallBack(Vec2 value) {
    for (const Handle<Object>& panel : {panelLeft, panelRight})
        panel->transform.setPosition({panel->transform.position().x, -multiplyVar_ * value.y});
    cloudLayer.DoAnimateClouds();
    screens_.HidePopup();
}

}  // namespace qx
