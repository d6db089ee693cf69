#pragma once

#include <string_view>

#include "scene/ui_kit/widgets.hpp"

/// What many buttons do.
namespace qx::kit {

/// Ui::ChangeStatBack.
Action goBack();
/// Ui::ChangeStat, to a base screen.
Action goTo(std::string_view screen);
/// Ui::ChangeStatButDontCloseCurrent.
Action openOverlay(std::string_view screen);
/// AdsManager::ShowRewarded.
Action watchAdvert(std::string_view toDoAfter);

}  // namespace qx::kit
