#pragma once

#include <string>
#include <string_view>

#include "platform/scene/object.hpp"

namespace qx {

/// Asks one of two questions, or shows any other text as a notice.
class YesNoWindow : public Component {
public:
    static constexpr std::string_view kExitLevelQuestion = "exitLevelQuestion";
    static constexpr std::string_view kRateQuestion = "rateQuestion";

    Handle<Object> yesBtn;
    Handle<Object> noBtn;
    Handle<Object> okBtn;  ///< Optional.
    Handle<Object> closeBtn;
    Handle<Object> txt;
    /// The id of the text to show; set it before showing the window.
    std::string yesFunction;

    void OnYesClick();
    /// Also ends a pause.
    void OnCloseClick();

    void onEnable() override;

private:
    void close();
};

}  // namespace qx
