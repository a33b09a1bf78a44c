#pragma once

#include <string>
#include <vector>

#include "engine/data/archive.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "game/base/interactable_objects.h"

class Button;
class Image;
class Text;

/// So many of one piece of furniture.
struct RoomCollectionItems {
    int subCatId = 0;
    int itemId = 0;
    int itemCount = 1;

    void Fields(Archive& archive) {
        archive("subCatId", subCatId);
        archive("itemId", itemId);
        archive("itemCount", itemCount);
    }
};

/// A set of furniture that is sold for one price and comes by truck.
struct RoomCollection {
    std::string collectionName;
    int collectionPrice = 0;
    std::string collectionType = "Standard";
    Color boxColor;
    std::vector<RoomCollectionItems> usedItems;

    Sprite displayImage;
    /// The box of every unit that is delivered.
    Prefab box;

    void Fields(Archive& archive) {
        archive("collectionName", collectionName);
        archive("collectionPrice", collectionPrice);
        archive("collectionType", collectionType);
        archive("boxColor", boxColor);
        archive("usedItems", usedItems);
    }
};

/// The parts of a set's button, or of an item's row, in the shop of furniture sets.
class RoomCollectionRow : public Component {
public:
    Ref<Image> picture;
    Ref<Text> name;
    /// Only on a set's button.
    Ref<Button> button;
    Ref<Object> selectionMarker;
    /// Only on an item's row.
    Ref<Text> count;
};

/// The catalogue in the lobby, which opens the shop of furniture sets.
class RoomCollectionCatalogue : public Component, public InteractableObjects {
public:
    Ref<Object> shopPanel;

    void OnHoverItems() override;
    void OnInteract() override { shopPanel->SetActive(true); }
    void TurnOffOutline() override { ShowOutline(GetObject(), false); }
};

/// The shop of ready-made furniture sets.
class RoomCollectionUIManager : public Component {
public:
    static inline Ref<RoomCollectionUIManager> instance;

    std::vector<RoomCollection> roomCollections;
    Ref<Text> curCollectionName, curCollectionTypeText, curCollectionPriceText;
    Ref<Image> curCollectionDisplayImg;
    Ref<Object> curCollectionItemsCntnr, collectionsListCntnr;
    /// Each has a RoomCollectionRow.
    Prefab curCollectionItemBtnRef, collectionRoomBtnRef;

    void OnCreate() override;
    void OnFirstFrame() override;

    void OnPressRoomCollection(int index);
    void OnPressPurchaseCollection();
    /// Empty for an id outside the sets: the item's own box serves then.
    Prefab GetCollectionBox(int collectionId) const;

private:
    Routine InitializeRoomsCollectionUI();
    void SetSelectedCollectionItems(const RoomCollection& collection);

    std::vector<Ref<RoomCollectionRow>> collectionBtns;
    int curCollectionIndex = -1;
};
