/*
 * Builds one card for each room and keeps its price, label and colour in step with that room.
 * Cards are made in the order of RoomManager's rooms, so one index serves for the card, its room
 * and the press handler. A purchase press or a change of tab leads to UpdateLockStatus, which
 * reads the rooms afresh and then runs the registered refreshers.
 */
#include "game/ui/upgrades_ui_manager.h"

#include "engine/ui/controls.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/sound_controller.h"
#include "game/motel/room.h"
#include "game/motel/room_manager.h"

namespace {
constexpr int kCardsPerFrame = 5;
}

void UpgradeCard::Show(LockState state, int reqLevel) {
    // Indexed by LockState, as buttonColors is, so the order must follow the enum: Locked with
    // reqLevel 4 reads "Level 4".
    const std::string labels[] = {fmt::format("Level {}", reqLevel), "Purchase", "Owned"};
    Localize(buyLabel, labels[int(state)]);
    buyButton->Get<Image>()->color = buttonColors[int(state)];
    priceText->SetActive(state != LockState::Owned);
}

void UpgradesUIManager::OnCreate() {
    instance = this;
}

Routine UpgradesUIManager::InitializeUpgradePanels() {
    co_await InitializeMotelUpgrade();
    UpdateLockStatus();
}

Routine UpgradesUIManager::InitializeMotelUpgrade() {
    for (int i = 0; i < int(RoomManager::instance->rooms.size()); ++i) {
        const Room::RoomProperties& room = RoomManager::instance->rooms[i]->roomProperties;
        UpgradeCard& card = *upgrdBtnRef.Spawn(cardGrid).Get<UpgradeCard>();
        card.GetObject().name = fmt::format("Cabin{}", room.roomDisplayNumber);
        card.picture->sprite = room.displayImg;
        Localize(card.nameText, fmt::format("{} {}", IsOnBeach() ? "Cabin" : "Room", room.roomDisplayNumber));
        // Captures `i` by value, since the loop is over by the time the button is pressed.
        card.buyButton->Get<Button>()->onClick.Connect(this, [this, i] { OnUpgradeBtnPressed(i); });
        cards.push_back(card);
        // Spreads the work over frames: with 12 rooms it waits after cards 5 and 10.
        if (cards.size() % kCardsPerFrame == 0) {
            co_await NextFrame();
        }
    }
}

void UpgradesUIManager::OnUpgradeCatBtnPressed(int upgrdIndex) {
    if (upgrdIndex == currentUpgrdCat) {
        UpdateLockStatus();
        return;
    }
    for (int i = 0; i < int(upgradeCategories.size()); ++i) {
        upgradeCategories[i].panelRefs.Select(i == upgrdIndex);
    }
    currentUpgrdCat = upgrdIndex;
    // No sub-category has index -1, so the call below does not return early when sub-category 0
    // was already the current one.
    currentSubCat = -1;
    OnUpgradeSubCatBtnPressed(0);
}

void UpgradesUIManager::OnUpgradeSubCatBtnPressed(int subUpgrdIndex) {
    if (subUpgrdIndex == currentSubCat) {
        return;
    }
    PlayClick();
    // A category must have been chosen by now, as `at` throws on the initial -1. The new index is
    // kept only if SelectOnly returns true, so otherwise a repeated press tries again.
    if (upgradeCategories.at(currentUpgrdCat).SelectOnly(subUpgrdIndex)) {
        currentSubCat = subUpgrdIndex;
        UpdateLockStatus();
    }
}

void UpgradesUIManager::UpdateLockStatus() {
    // Goes by the cards, not the rooms, so a call while they are still being built touches just
    // those that exist.
    for (int i = 0; i < int(cards.size()); ++i) {
        const Room::RoomProperties& room = RoomManager::instance->rooms[i]->roomProperties;
        // Every video watched towards a room lowers its price.
        cards[i]->priceText->text = fmt::format("${}", room.roomPurchasingPrice);
        cards[i]->Show(GetRoomLockStatus(i), room.reqLevel);
    }
    for (const auto& refresh : refreshers) {
        refresh();
    }
}

LockState UpgradesUIManager::GetRoomLockStatus(int roomIndex) const {
    const Room& room = *RoomManager::instance->rooms.at(roomIndex);
    if (room.IsPurchased()) {
        return LockState::Owned;
    }
    // The required level itself is enough: with reqLevel 5, level 4 is Locked and level 5
    // Purchasable.
    return PlayerLevel() < room.roomProperties.reqLevel ? LockState::Locked : LockState::Purchasable;
}

void UpgradesUIManager::OnUpgradeBtnPressed(int roomIndex) {
    PlayClick();
    RoomManager::instance->OnPurchaseRoom(roomIndex);
    UpdateLockStatus();
}
