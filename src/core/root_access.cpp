/*
 * Gives a label the language's font, then the text looked up by id.
 */
#include "core/root_access.hpp"

#include "platform/ui/label.hpp"

namespace qx {

void showText(Label& label, std::string_view textId) {
    label.setFont(progress().fontAsset);
    label.setText(game().GetText(textId));
}

}  // namespace qx
