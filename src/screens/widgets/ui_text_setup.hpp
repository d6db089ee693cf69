#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.hpp"

namespace qx {

class Label;

/// Fills a label from the text table, in the language's font.
class UiTextSetup : public Component {
public:
    /// Stands for the running level's set-up id.
    static constexpr std::string_view kDebugLevelName = "debug_levelName";

    explicit UiTextSetup(std::string_view id) : textId(id) {}

    std::string textId;
    Handle<Label> labelText;      ///< If absent, the first label on the object or below it.
    bool addLevelNumber = false;  ///< Appends the number of the current level.
    bool refreshOnEnable = false;
    bool changeOnlyIfNotChinaLanguage = false;

    void onEnable() override;
    void onFirstFrame() override { DoSetup(); }

private:
    void DoSetup();
    std::string content() const;
};

}  // namespace qx
