#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "game/base/saved_record.h"
#include "game/motel/decor_collection.h"

class Button;
class Image;
class RoomDecor;
class Text;

/// Previews decor collections in the room the player stands in, and sells them.
class RoomDecorUIManager : public Component {
public:
    static inline Ref<RoomDecorUIManager> instance;

    /// In browsing order.
    std::vector<RoomDecorCollection> decorCollections;

    Ref<Object> collectionPreviewBtn, collectionPreviewPanel, collectionLoadingPanel;
    Ref<Image> previewModeIcon;
    /// For the fixed view and for walking about.
    std::array<Sprite, 2> previewModeImgs;

    Ref<Text> collectionNameText, collectionPriceText;
    Ref<Image> collectionPriceImg;
    /// By RoomDecorPriceType.
    std::vector<Sprite> collectionPriceIcons;
    Ref<Object> secondaryPurchaseButton, secondaryPurchaseImage, secondaryAdsCountCntnr;
    Ref<Text> secondaryPurchaseText, secondaryAdsCountText;

    Ref<Object> collectionConfirmPanel;
    Ref<Text> confirmText;
    std::string decorApplySound = "sparkle";

    Ref<Object> noCashRVPanel;
    Ref<Text> currentCashText, rvCashValTxt;
    Ref<Button> noCashRVBtn;

    bool isDataInitialized = false;
    bool isInDecorPreviewMode = false;

    void OnCreate() override;
    Routine InitializeCollection();

    /// True shows the button only in a room, with empty hands, and when the tutorial allows it.
    void EnableDecorCollectionBtn(bool enable);
    void OnLeavingRoom();

    void OnDecorCollectionPressed();
    /// +1 for the next collection, -1 for the one before.
    void OnChangeCollection(int step);
    void OnSwitchViewPoint();
    void OnCloseDecorPreview();

    /// 0 buys for the primary price, 1 the second way.
    void OnPurchasePress(int priceType);
    void OnConfirmPurchase();
    void OnCloseConfirmPanel();
    void OnNoCashRVPressed();
    void CloseNoCashPanel();

private:
    enum class View { Fixed, Walking };

    void ApplyRemoteCollections();
    /// The first collection on display that suits the room, from `index` on and going round by `step`; or -1.
    int ValidateCollectionIndex(RoomDecor& room, int index, int step) const;
    bool IsRoutineRunning() const { return bool(routine); }
    const RoomDecorCollection& CurCollection() const { return decorCollections.at(curCollectionIndex); }

    Routine PreviewCollection(int collectionIndex, bool setPlayerToFixCam);
    void ClearSpawnedItems();
    void SetPlayerToStandPoint();
    void SetPreviewMode(View view);
    Routine LerpCamToPreview();
    Routine LerpCamToPlayer();
    Routine Glide(Ref<Object> camera, Ref<Object> target);
    Routine LeavePreview();

    int& VideosWatched();
    /// Whether this collection is the one on show, and can be bought now.
    bool IsOnOffer(const std::string& collectionId) const;
    void SetCurrentCollectionPrice();
    void OnAdWatchSuccess(const std::string& collectionId);
    void InitializeCashRVValues();
    void DisplayNoCashPanel(int decorPrice);
    void OnNoCashRVSuccess();
    void RewardAndApply();
    void OnSuccessCollectionPurchase();
    Routine ApplyCollection();

    SavedRecord<DecorSavableData> savedData{"DecorCollection"};
    std::vector<Ref<Object>> spawnedCollectionItems;
    int curCollectionIndex = -1;
    Ref<RoomDecor> curRoom;
    View previewModeType = View::Fixed;
    /// The way to pay that waits for the player's confirmation.
    RoomDecorPriceType chosenPriceType = RoomDecorPriceType::Currency;
    /// Whichever is under way: showing a collection, applying it, or leaving the preview.
    RoutineHandle routine;
    bool isSpawningPurchasedCollection = false;
    bool waitingForCamLerp = false;
    int sessionCashRVCount = 0;
    int dailyCashRVCount = 0;
};
