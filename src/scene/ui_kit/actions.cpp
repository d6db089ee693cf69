/*
 * Makes the named actions that buttons share, looking up the Ui or the advert manager only when
 * the button is pressed.
 */
#include "scene/ui_kit/actions.hpp"

#include "ads/ads_manager.hpp"
#include "core/root_access.hpp"
#include "screens/ui.hpp"

namespace qx::kit {

Action goBack() {
    return {"ChangeStatBack", [] { Ui::inst->ChangeStatBack(); }};
}

Action goTo(std::string_view screen) {
    // The lambda outlives this call, so it captures a string of its own; the view could dangle by
    // then.
    const std::string id(screen);
    return {"ChangeStat:" + id, [id] { Ui::inst->ChangeStat(id); }};
}

Action openOverlay(std::string_view screen) {
    const std::string id(screen);
    return {"ChangeStatButDontCloseCurrent:" + id, [id] { Ui::inst->ChangeStatButDontCloseCurrent(id); }};
}

Action watchAdvert(std::string_view toDoAfter) {
    const std::string id(toDoAfter);
    return {"ShowRewarded:" + id, [id] { game().adsManager->ShowRewarded(id); }};
}

}  // namespace qx::kit
