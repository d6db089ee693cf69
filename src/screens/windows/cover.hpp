#pragma once

#include "platform/scene/object.hpp"

namespace qx {

/// The main menu. Its play button waits until start-up has settled which save is the player's.
class Cover : public Component {
public:
    Handle<Object> playBtn;
    Handle<Object> loginBtn;
    Handle<Object> loading;
    Handle<Object> lanCn;
    Handle<Object> lanEn;
    Handle<Object> customerServiceTxt;  ///< The small print at the foot.

    void ShowLoading();
    void EnablePlayButton();
    /// While the save that the player goes on with is being settled again: the indicator shows if it takes long.
    void DisablePlayButton();
    /// Both language buttons are always offered, so there is nothing to set.
    void SetLangButton() {}

    void onFirstFrame() override;

private:
    bool showLoading_ = true;
};

}  // namespace qx
