#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "leveldata/ids.hpp"
#include "platform/scene/object.hpp"

namespace qx {

class Label;
class MetaScreens;

/// Sells the boosters for gold.
class Shop : public Component {
public:
    struct Row {
        Handle<Object> btn;               ///< The buy button; its first label is the price.
        Handle<Label> num;                ///< How many the player owns.
        Handle<Label> info;               ///< The name and the description.
        std::vector<Handle<Label>> txts;  ///< These take the language's font.
    };

    /// The screens must outlive the shop.
    explicit Shop(MetaScreens& screens) : screens_(screens) {}

    Handle<Object> backBt;
    std::array<Row, booster_id::kEvery.size()> items;  ///< In inventory order.

    /// Does nothing unless the gold suffices.
    void TryBuy(std::string_view itemId);
    /// Adds one purchase to the inventory and saves.
    void AddItem(std::string_view itemId);
    void Init();
    void RefreshBuyButtons();
    void EnableBackBtn();

    void onEnable() override;
    void onFirstFrame() override { writeRows(); }

private:
    void writeRows();

    MetaScreens& screens_;
};

}  // namespace qx
