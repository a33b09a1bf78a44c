#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "game/motel/decor_collection.h"

class Button;
class Image;
class Room;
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
    std::string decorApplySound = "decor_apply";

    Ref<Object> noCashRVPanel;
    Ref<Text> currentCashText, rvCashValTxt;
    Ref<Button> noCashRVBtn;

    bool isDataInitialized = false;
    bool isInDecorPreviewMode = false;

    void OnCreate() override;
    Routine InitializeCollection();
    void SaveData(bool savingOnLeaving);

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
    int ValidateCollectionIndex(int index, int step) const;
    Room& CurRoom() const;
    const RoomDecorCollection& CurCollection() const { return decorCollections.at(curCollectionIndex); }

    Routine PreviewCollection(int collectionIndex, bool setPlayerToFixCam);
    void ClearSpawnedItems();
    void SetPlayerToStandPoint();
    void SetPreviewMode(View view);
    Routine LerpCamToPreview();
    Routine LerpCamToPlayer();
    Routine GlideCamera(Pose target);

    int VideosWatched() const;
    void SetCurrentCollectionPrice();
    void OnAdWatchSuccess(const std::string& collectionId);
    void InitializeCashRVValues();
    void DisplayNoCashPanel(int decorPrice);
    void OnNoCashRVSuccess();
    void RewardAndApply();
    void OnSuccessCollectionPurchase();
    Routine ApplyCollection(Ref<Room> room);

    DecorSavableData savedData;
    std::vector<Ref<Object>> spawnedCollectionItems;
    int curCollectionIndex = -1;
    int curRoomIndex = -1;
    View previewModeType = View::Fixed;
    /// The way to pay that waits for the player's confirmation.
    RoomDecorPriceType chosenPriceType = RoomDecorPriceType::Currency;
    RoutineHandle previewRoutine;
    bool isSpawningPurchasedCollection = false;
    bool waitingForCamLerp = false;
    int sessionCashRVCount = 0;
    int dailyCashRVCount = 0;
};
