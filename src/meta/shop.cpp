/*
 * Sells boosters for gold and keeps the shop rows in step with the player's progress. A purchase
 * runs from TryBuy, which checks and takes the gold, to AddItem, which grants the goods, refreshes
 * counts and buttons through Init and saves; the screens are told last. Texts and prices are
 * written separately by writeRows, on the first frame and at later enables.
 */
#include "meta/shop.hpp"

#include <string>

#include "audio/sound_ids.hpp"
#include "core/root_access.hpp"
#include "meta/booster_texts.hpp"
#include "meta/meta_screens.hpp"
#include "platform/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/label.hpp"

namespace qx {
namespace {

// Wood on the white card: the name in the deep shade, and its description a step paler but still above 4.5 to 1.
constexpr std::string_view kNameColour = "<#5A2E1E>";
constexpr std::string_view kDescriptionColour = "<#8A4B28>";

// Relies on an item record being there for each booster in kEvery, as the pointer is used without
// a check.
int priceOfRow(std::size_t row) {
    return progress().GetItemInfoById(booster_id::kEvery[row])->cost;
}

}  // namespace

void Shop::onEnable() {
    // The language may have been changed on the cover since the last visit.
    if (started()) writeRows();
}

void Shop::writeRows() {
    for (std::size_t row = 0; row < items.size(); ++row) {
        const std::string_view booster = booster_id::kEvery[row];
        for (const Handle<Label>& label : items[row].txts) label->setFont(progress().fontAsset);
        items[row].btn->find<Label>()->setText(std::to_string(priceOfRow(row)));
        // The second colour tag takes over from the first, so one label shows both shades.
        items[row].info->setText(std::string(kNameColour) + game().GetText(boosterNameId(booster)) +
                                 std::string(kDescriptionColour) + " " + game().GetText(boosterDescriptionId(booster)));
    }
}

void Shop::Init() {
    for (std::size_t row = 0; row < items.size(); ++row)
        items[row].num->setText(std::to_string(progress().owned(booster_id::kEvery[row])));
    RefreshBuyButtons();
}

// Gold equal to the price is enough, the same rule as in TryBuy: with 100 gold and a cost of 100
// the button stays on.
void Shop::RefreshBuyButtons() {
    for (std::size_t row = 0; row < items.size(); ++row)
        items[row].btn->get<Button>()->setInteractable(progress().gold >= priceOfRow(row));
}

void Shop::TryBuy(std::string_view itemId) {
    engine().log("TryBuy " + std::string(itemId));
    const InAppItemsInfo* offer = progress().GetItemInfoById(itemId);
    if (!offer || progress().gold < offer->cost) return;
    // The gold goes before AddItem, because that call saves the game and sets the buy buttons from
    // what is left.
    progress().gold -= offer->cost;
    AddItem(itemId);
    screens_.UpdateGold(true);
}

// Takes no payment itself. An unknown id returns before anything is granted, tracked or saved.
void Shop::AddItem(std::string_view itemId) {
    const InAppItemsInfo* offer = progress().GetItemInfoById(itemId);
    if (!offer) return;
    const std::string line = "AddItem " + std::string(itemId);
    engine().log(line);
    game().PlaySound(sound_id::kClickBuy);
    game().TrackCustomEvent(itemId);
    progress().grant(itemId, offer->add + offer->addBonus);
    Init();
    SaveSystem::SaveGame();
    engine().log(line + " finished");
}

void Shop::EnableBackBtn() {
    backBt->get<Button>()->setInteractable(true);
}

}  // namespace qx
