/*
 * Keeps one stack per catalogue key in a vector whose order is that of the panel's cells, so a new
 * key goes to the end and a stack that empties drops out. Adding, removing and clearing end in
 * TellPanel, while replacing and moving leave it to the caller to refresh the panel. The overloads
 * that take a category and ids look the item up and pass it on.
 */
#include "game/player/player_inventory_manager.h"

#include "game/core/game_manager.h"
#include "game/player/inventory_ui_manager.h"

namespace {

constexpr std::string_view kRefreshCall = "RefreshPanel";

template <class Stacks>
auto FindStack(Stacks& stacks, const ItemData& data) {
    // Matches by key and not by address, so two ItemData records with the same key share a stack.
    return std::ranges::find_if(stacks, [&](const auto& stack) { return stack.data->Key() == data.Key(); });
}

} // namespace

void PlayerInventoryManager::OnAddItem(const ItemData& data, Object& item, bool updateUI) {
    const auto stack = FindStack(stacks, data);
    if (stack == stacks.end()) {
        stacks.push_back({&data, {item}});
    } else if (std::ranges::find(stack->items, Ref<Object>(item)) == stack->items.end()) {
        // Reached only when the object is not listed yet, so adding it twice still counts it once.
        stack->items.emplace_back(item);
    }
    TellPanel(updateUI);
}

void PlayerInventoryManager::OnRemoveItem(const ItemData& data, Object& item, bool updateUI) {
    const auto stack = FindStack(stacks, data);
    if (stack == stacks.end()) {
        return;
    }
    // Also sweeps out references that have gone empty: of three entries with one empty, removing
    // one object leaves one.
    std::erase_if(stack->items, [&](const Ref<Object>& listed) { return !listed || listed.Get() == &item; });
    if (stack->items.empty()) {
        stacks.erase(stack);
    }
    TellPanel(updateUI);
}

void PlayerInventoryManager::OnReplaceItem(const ItemData& data, Object& item, Object& newItem) {
    if (const auto stack = FindStack(stacks, data); stack != stacks.end()) {
        // The new object takes the old one's position, and with it its turn in GetItem.
        std::ranges::replace(stack->items, Ref<Object>(item), Ref<Object>(newItem));
    }
}

void PlayerInventoryManager::OnAddItem(CategoryName category, int subCatId, int itemId, Object& item, bool updateUI) {
    if (const ItemData* data = GameManager::instance->GetItem(category, subCatId, itemId)) {
        OnAddItem(*data, item, updateUI);
    }
}

void PlayerInventoryManager::OnRemoveItem(CategoryName category, int subCatId, int itemId, Object& item,
                                          bool updateUI) {
    if (const ItemData* data = GameManager::instance->GetItem(category, subCatId, itemId)) {
        OnRemoveItem(*data, item, updateUI);
    }
}

void PlayerInventoryManager::OnReplaceItem(CategoryName category, int subCatId, int itemId, Object& item,
                                           Object& newItem) {
    if (const ItemData* data = GameManager::instance->GetItem(category, subCatId, itemId)) {
        OnReplaceItem(*data, item, newItem);
    }
}

void PlayerInventoryManager::RemoveAllItems() {
    stacks.clear();
    TellPanel(false);
}

Ref<Object> PlayerInventoryManager::GetItem(const ItemData& data) const {
    const auto stack = FindStack(stacks, data);
    if (stack == stacks.end()) {
        return nullptr;
    }
    const auto item = std::ranges::find_if(stack->items, [](const Ref<Object>& listed) { return bool(listed); });
    return item == stack->items.end() ? nullptr : *item;
}

int PlayerInventoryManager::CountOf(const ItemData& data) const {
    const auto stack = FindStack(stacks, data);
    return stack == stacks.end() ? 0 : int(stack->items.size());
}

void PlayerInventoryManager::MoveStacks(int from, int count, int to) {
    const int end = std::min(from + count, int(stacks.size()));
    if (to < from && from < end) {
        // With stacks A B C D E, moving 2 from 3 to 1 gives A D E B C. A count that runs past the
        // end is cut short, and a move backwards does nothing.
        std::rotate(stacks.begin() + to, stacks.begin() + from, stacks.begin() + end);
    }
}

void PlayerInventoryManager::TellPanel(bool atOnce) {
    const auto refresh = [] {
        if (InventoryUIManager::instance) {
            InventoryUIManager::instance->RefreshGrid();
        }
    };
    if (atOnce) {
        refresh();
    } else if (!IsCallPending(kRefreshCall)) {
        // The named call stands for all changes made until it runs: ten silent additions in one
        // frame cost one refresh.
        AfterReal(0, refresh, kRefreshCall);
    }
}
