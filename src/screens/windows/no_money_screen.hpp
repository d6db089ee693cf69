#pragma once

#include "screens/ui.hpp"

namespace qx {

/// Tells the player that gold is short.
class NoMoneyScreen : public Component {
public:
    void ShowShop() {
        Ui::inst->ChangeStatBack();
        Ui::inst->ChangeStatButDontCloseCurrent(screen_id::kShop);
    }
};

}  // namespace qx
