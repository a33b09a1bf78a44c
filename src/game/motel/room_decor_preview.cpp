// Loading the decor collections, and previewing them in a room.

#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "game/ads/ads_mediation_manager.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/motel/room.h"
#include "game/motel/room_decor.h"
#include "game/motel/room_decor_ui_manager.h"
#include "game/motel/room_manager.h"
#include "game/player/controlsmanager.h"
#include "game/player/item_pickand_place.h"
#include "game/player/player_interaction.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"
#include "platform/preferences.h"

namespace {

constexpr std::string_view kCachePreference = "DecorData";
// The blend factor gained per second, so a glide lasts about two thirds of a second.
constexpr float kGlideSpeed = 1.5f;
// Spreads the spawning over frames: twelve pieces pause after the fifth and the tenth.
constexpr int kPreviewsPerFrame = 5;

void Tell(std::string_view message) {
    Toast(message);
}

// Empty and malformed text both come back as nullopt, so callers need a single test and a bad
// document never gets further than the log.
std::optional<RemoteCollections> ParseRemote(const std::string& text) {
    try {
        return text.empty() ? std::nullopt : std::optional(FromJson<RemoteCollections>(text));
    } catch (const DataError& error) {
        Log::Warning(fmt::format("The remote decor collections were ignored: {}", error.what()));
        return std::nullopt;
    }
}

} // namespace

void RoomDecorUIManager::OnCreate() {
    instance = this;
}

// The flag that marks the data as ready is set last, after the saved counts, the remote changes
// and the video limits are all in place.
Routine RoomDecorUIManager::InitializeCollection() {
    savedData.Load(this);
    for (const RoomDecorCollection& collection : decorCollections) {
        // try_emplace leaves a count that was loaded from the save alone and only adds the missing
        // ones at zero.
        savedData->adsWatchCount.try_emplace(collection.colliectionId, 0);
    }
    co_await NextFrame();
    ApplyRemoteCollections();
    InitializeCashRVValues();
    isDataInitialized = true;
}

/// The last good document serves until the configuration sends another.
void RoomDecorUIManager::ApplyRemoteCollections() {
    const std::string& fetched = GameManager::instance->decorCollectionsData;
    // The fetched text is stored only if it parses, so a broken download cannot overwrite the
    // cached one. What is applied is then read back from the cache, which serves both a fresh
    // document and an absent one.
    if (ParseRemote(fetched)) {
        Preferences::Current().SetString(kCachePreference, fetched);
    }
    if (const auto remote = ParseRemote(Preferences::Current().GetString(kCachePreference))) {
        ApplyRemoteData(decorCollections, IsOnBeach() ? remote->beachClctions : remote->desertClctions);
    }
}

// Hiding is unconditional, but a request to show is only granted if every condition holds;
// otherwise the button stays as it was.
void RoomDecorUIManager::EnableDecorCollectionBtn(bool enable) {
    if (!enable) {
        collectionPreviewBtn->SetActive(false);
        return;
    }
    const GameTutorialManager& tutorial = *GameTutorialManager::instance;
    // The tutorial has the second room done by hand.
    const bool isWithheld =
        tutorial.IsAreaTutorialComplete("Room_1_Decor") && !tutorial.IsAreaTutorialComplete("Room_2");
    // Rooms count from 0, so a negative number means that the player is in none.
    const bool isInRoom = RoomManager::instance->currentRoomNumber >= 0;
    if (isInRoom && !isWithheld && !isInDecorPreviewMode && !GameController::instance->currentPicketItem) {
        collectionPreviewBtn->SetActive(true);
    }
}

void RoomDecorUIManager::OnLeavingRoom() {
    // A purchase being applied ends with its own LeavePreview, so closing here as well would run
    // the exit twice.
    if (isInDecorPreviewMode && !isSpawningPurchasedCollection && !waitingForCamLerp) {
        OnCloseDecorPreview();
    }
    EnableDecorCollectionBtn(false);
}

// Tries each collection at most once for a step of +1 or -1. Callers must handle -1, since
// CurCollection would throw on it.
int RoomDecorUIManager::ValidateCollectionIndex(RoomDecor& room, int index, int step) const {
    const int count = int(decorCollections.size());
    if (count == 0) {
        Log::Warning("Decor Collections Not Found!");
        return -1;
    }
    // A step of 0 would test the same collection over and over.
    step = step == 0 ? 1 : step;
    for (int tried = 0; tried < count; ++tried) {
        // The remainder of a negative number is negative in C++, hence the added count. With 5
        // collections, index -1 and step -1, the candidates are 4, 3, 2, 1, 0.
        const int candidate = ((index + tried * step) % count + count) % count;
        const RoomDecorCollection& collection = decorCollections[candidate];
        // Asked first, so that the room has the placing points of every collection looked at, shown or not.
        const bool isAvailable = room.IsCollectionAvailable(collection.colliectionId);
        if (isAvailable && collection.canDisplay) {
            return candidate;
        }
    }
    return -1;
}

void RoomDecorUIManager::OnDecorCollectionPressed() {
    const Ref<Room> room = RoomManager::instance->CurrentRoom();
    // A routine may still be leaving the last preview, and starting another would have both
    // working on the same panels and camera.
    if (IsRoutineRunning()) {
        return Tell("Cleaning Previous Decor");
    }
    if (!room) {
        return Tell("Get In A Room First!");
    }
    if (room->IsRoomOccupied()) {
        return Tell("Room Ticket sold!");
    }
    if (room->roomProperties.roomNumber > 0 && !IsTutorialDone("Room_2")) {
        return Tell("Follow Tutorial Instructions!");
    }
    // The index is -1 before the first preview and after a closed one, so browsing then starts at
    // 0. After a purchase it still names the bought collection, and browsing resumes there.
    const int first = ValidateCollectionIndex(*room->decor, std::max(curCollectionIndex, 0), 1);
    if (first < 0) {
        return Tell("No Collection Found For This Room");
    }
    // curRoom has to be set before the calls below, which reach the room through it.
    curRoom = room->decor;
    isInDecorPreviewMode = true;
    collectionPreviewBtn->SetActive(false);
    collectionPreviewPanel->SetActive(true);
    curRoom->StartDecorPreview();
    SetPreviewMode(View::Fixed);
    routine = Start(PreviewCollection(first, true));
    GameTutorialManager::instance->OnActionBtnPressed("AutoDecor_Press");
    AdsMediationManager::instance->RemoveBannerAd();
}

void RoomDecorUIManager::OnChangeCollection(int step) {
    if (IsRoutineRunning()) {
        return Tell("Cleaning Previous Decor");
    }
    if (waitingForCamLerp) {
        return Tell("Wait for Switching Camera!");
    }
    // The search starts one step away and reaches the current collection last: with 3 collections,
    // index 1 and step 1 it tries 2, 0, 1. If no other suits the room, the same one is shown
    // again.
    routine = Start(PreviewCollection(ValidateCollectionIndex(*curRoom, curCollectionIndex + step, step), false));
    GameTutorialManager::instance->OnActionBtnPressed("Decor_Change");
}

// The old pieces are cleared first because the new ones need their placement points. The index is
// set before the price is worked out, since that reads CurCollection. The loops hold references
// into decorCollections across their pauses, so that list must not change meanwhile.
Routine RoomDecorUIManager::PreviewCollection(int collectionIndex, bool setPlayerToFixCam) {
    ClearSpawnedItems();
    collectionLoadingPanel->SetActive(true);
    SetPlayerToStandPoint();
    curCollectionIndex = collectionIndex;
    SetCurrentCollectionPrice();
    if (setPlayerToFixCam) {
        co_await LerpCamToPreview();
    }
    for (const DecorCollectionItem& item : CurCollection().collectionItems) {
        if (item.category == CategoryName::Paint) {
            co_await curRoom->PreviewDecorPaint(item);
        }
    }
    for (const DecorCollectionItem& item : CurCollection().collectionItems) {
        const Ref<Object> preview = item.category == CategoryName::Paint
                                        ? nullptr
                                        : curRoom->PreviewDecorItem(CurCollection().colliectionId, item);
        // A piece with no free point or no catalogue entry is skipped, and the rest of the
        // collection still appears.
        if (!preview) {
            continue;
        }
        spawnedCollectionItems.push_back(preview);
        if (spawnedCollectionItems.size() % kPreviewsPerFrame == 0) {
            co_await NextFrame();
        }
    }
    collectionLoadingPanel->SetActive(false);
}

void RoomDecorUIManager::ClearSpawnedItems() {
    // The exchange empties the member before anything is destroyed, so it never holds a destroyed
    // preview.
    for (const Ref<Object>& preview : std::exchange(spawnedCollectionItems, {})) {
        preview->Get<ItemPickandPlace>()->objectDestroyed = true;
        preview->Destroy();
    }
    curRoom->ReleasePlacers();
}

void RoomDecorUIManager::OnSwitchViewPoint() {
    if (waitingForCamLerp) {
        return Tell("Wait For Switching!");
    }
    // The mode is switched first, and the choice of glide below reads the new value. This glide is
    // not stored in routine, so waitingForCamLerp alone tells the other methods about it.
    SetPreviewMode(previewModeType == View::Fixed ? View::Walking : View::Fixed);
    SetPlayerToStandPoint();
    Start(previewModeType == View::Fixed ? LerpCamToPreview() : LerpCamToPlayer());
}

void RoomDecorUIManager::OnCloseDecorPreview() {
    // A glide is left to finish, because stopping it midway would leave waitingForCamLerp set and
    // block every later action.
    if (waitingForCamLerp) {
        return Tell("Switching View Point!");
    }
    // Loading may still be under way and would go on adding pieces after the clearing below.
    routine.Stop();
    ClearSpawnedItems();
    curRoom->EndPreview();
    // From here on CurCollection throws, so LeavePreview must not use it.
    curCollectionIndex = -1;
    routine = Start(LeavePreview());
}

Routine RoomDecorUIManager::LeavePreview() {
    for (const Ref<Object>& panel : {collectionPreviewPanel, collectionLoadingPanel, collectionConfirmPanel}) {
        panel->SetActive(false);
    }
    // When walking, the player's own camera is already on and there is nothing to glide back from.
    if (previewModeType == View::Fixed) {
        co_await LerpCamToPlayer();
    }
    // The mode must end before the button is asked for, since EnableDecorCollectionBtn refuses to
    // show it during a preview.
    isInDecorPreviewMode = false;
    EnableDecorCollectionBtn(true);
    AdsMediationManager::instance->DisplayBanner();
}

// The camera.

void RoomDecorUIManager::SetPlayerToStandPoint() {
    Controlsmanager::instance->StopMovementAndRotation();
    Controlsmanager::instance->ChangePlayerPosition(*curRoom->playerStandPoint);
}

void RoomDecorUIManager::SetPreviewMode(View view) {
    previewModeType = view;
    previewModeIcon->sprite = previewModeImgs.at(int(view));
}

Routine RoomDecorUIManager::LerpCamToPreview() {
    waitingForCamLerp = true;
    UIController::instance->EnableFPSPanel(false, false);
    // The player's view follows a move one frame late.
    co_await NextFrame();
    Object& camera = RoomManager::instance->roomsPreviewCamera->GetObject();
    // The preview camera starts from the player's exact view and is switched on before the
    // player's goes off, so the picture neither jumps nor goes blank.
    camera.PlaceAt(Controlsmanager::instance->View());
    camera.SetActive(true);
    PlayerInteraction::instance->EnablePlayerCamera(false);
    co_await Glide(camera, *curRoom->roomPreviewPoint);
    waitingForCamLerp = false;
}

Routine RoomDecorUIManager::LerpCamToPlayer() {
    waitingForCamLerp = true;
    Object& camera = RoomManager::instance->roomsPreviewCamera->GetObject();
    co_await Glide(camera, Controlsmanager::instance->View());
    camera.SetActive(false);
    PlayerInteraction::instance->EnablePlayerCamera(true);
    UIController::instance->EnableFPSPanel(true, true);
    waitingForCamLerp = false;
}

// Each frame covers the fraction t of the distance that is left, not of the whole, so the motion
// gathers pace. With frames of 0.1 s, t runs 0, 0.15, 0.3, and a distance of 10 shrinks to 10,
// 8.5, 5.95. The target is read anew each frame, so one that moves is followed.
Routine RoomDecorUIManager::Glide(Ref<Object> camera, Ref<Object> target) {
    for (float t = 0; t <= 1; t += Time::Delta() * kGlideSpeed) {
        camera->SetPose(
            {Lerp(camera->Position(), target->Position(), t), Slerp(camera->Rotation(), target->Rotation(), t)});
        co_await NextFrame();
    }
    // The loop ends without landing exactly on t = 1, so the last placement closes any remaining
    // gap.
    camera->PlaceAt(*target);
}
