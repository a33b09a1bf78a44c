/*
 * Builds the signs in the world that offer something for a video. A stand gives each sign its
 * board, its trigger for aiming and a canvas as its face; the two kinds of sign, with a count of
 * videos or with a "2x", are then drawn on that face. The functions for offers add the component
 * that does the work to the sign's object, and hand the sign to the store, truck or caller that
 * will run it. A store keeps its signs and their counts in two lists filled together, so one index
 * means the same sign in both.
 */
#include "content/ads/offer_tags.h"

#include "content/kit/models.h"
#include "content/kit/widgets.h"
#include "engine/physics/collider.h"
#include "game/ads/auto_unload_by_rv.h"
#include "game/ads/double_earning_offer.h"
#include "game/ads/unlock_by_ad.h"
#include "game/business/business.h"
#include "game/goods/delivery_truck.h"

namespace {

// The middle of both the face and the trigger, so that aiming at the picture hits the sign.
constexpr float kFaceHeight = 1.35f;
/// The face lies just in front of the board, which is 0.09 m thick.
constexpr float kFaceForward = 0.06f;
// Beyond this distance the face is not drawn, as its text would be too small to read.
constexpr float kReadableMetres = 25;

// Components go on `object`, pictures and texts on `face`.
struct Stand {
    Object& object;
    /// 168 units square.
    Object& face;
};

// The colour replaces the model's "blue", so one model serves every kind of sign.
Stand AddStand(Object& parent, std::string_view name, Spot spot, Color color) {
    Object& object = kit::Prop(parent, "video_sign", spot.position,
                               {.yaw = spot.yaw, .solid = false, .recolour = {{"blue", color}}});
    // Replaces the name of the model, which is the same for all signs, with the name of the offer.
    object.name = name;
    // As thick as the board with its face, which the player may stand right beside, the stand being no obstacle: a
    // sight along the board, on the floor beyond it, is not on the stand.
    object.Add<BoxCollider>(Vec3(1, 1.1f, 2 * kFaceForward), Vec3(0, kFaceHeight, 0))
        .SetTrigger(true)
        .shapesNavigation = false;
    // Turned by 180 degrees to be read from the side it is moved towards. At 0.84 m for 168 units,
    // a metre is 200 units.
    Object& face = AddWorldCanvas(object, "Face", {0, kFaceHeight, kFaceForward}, {0.84f, 0.84f}, {0, 180, 0});
    face.Get<Canvas>()->cullDistance = kReadableMetres;
    return {object, face};
}

// Every pill gets the same place on the face, so two of them on one sign are meant to take turns.
// The radius of 24 is half the height, which rounds the ends fully.
Object& AddPill(Object& face, std::string_view name) {
    return kit::Card(face, name, at::Bottom(0, 8, 132, 48), theme::kWell, 24);
}

/// A pill with the video mark; the text beside it is returned.
Text& AddVideoPill(Object& face, std::string_view name) {
    Object& pill = AddPill(face, name);
    kit::Icon(pill, "Video", theme::kVideoIcon, at::Left(14, 0, 34, 34));
    // Starts at 52, just past the video mark, which ends at 14 + 34 = 48. That leaves 132 - 52 -
    // 10 = 70 units for the text.
    return kit::Label(pill, "Count", "", Place::Fill({52, 2, 10, 2}), {.size = 32});
}

VideoSign AddUnlockSign(Object& parent, Spot spot) {
    return AddVideoSign(parent, "UnlockByAd", spot, "🔓", "Unlock Free");
}

} // namespace

// Makes both looks of the tag at once: the pill with "Free", which shows at first, and the one
// with the timer, which is hidden. The caller adds the component for the income to the same
// object.
DoubleEarningTag& AddDoubleTag(Object& parent, Spot spot) {
    const Stand stand = AddStand(parent, "DoubleEarning", spot, palette::kGreen);
    kit::Readout(stand.face, "Times", "2x", at::TopLeft(8, 10, 96, 90), {.size = 76, .outline = true});
    kit::Icon(stand.face, "Cash", "💰", at::TopRight(8, 30, 56, 56));
    auto& tag = stand.object.Add<DoubleEarningTag>();
    Text& free = AddVideoPill(stand.face, "Offer");
    free.text = "Free";
    // A word needs more room than the count the pill is sized for, so it is set smaller than the
    // usual 32.
    free.size = 26;
    // The helper returns the text inside the pill; its parent is the pill itself, which has to be
    // hidden as a whole.
    tag.offerLook = free.GetObject().Parent();
    tag.runningLook = AddPill(stand.face, "Running");
    tag.runningLook->SetActive(false);
    // Needs runningLook to be set already, since the timer is built inside that pill.
    tag.doubleEarningTimer =
        kit::Readout(*tag.runningLook, "Time", "", Place::Fill(), {.size = 34, .color = theme::kGold});
    return tag;
}

// The count is left empty; whoever asked for the sign writes it.
VideoSign AddVideoSign(Object& parent, std::string_view name, Spot spot, std::string_view emoji,
                       std::string_view caption) {
    const Stand stand = AddStand(parent, name, spot, palette::kBlue);
    kit::Icon(stand.face, "Picture", emoji, at::Top(0, 8, 66, 66));
    kit::Label(stand.face, "Caption", caption, Place::Top(34, 76, 4), {.size = 25});
    return {stand.object, AddVideoPill(stand.face, "Videos")};
}

Object& AddUnlockOffer(Business& store, Object& parent, Spot spot) {
    const VideoSign sign = AddUnlockSign(parent, spot);
    // Each business counts its own videos; a kind without an offer of its own adds it itself.
    switch (store.kind) {
        case BusinessKind::SuperStore:
            sign.object.Add<UnlockSuperStoreByAd>();
            break;
        case BusinessKind::Laundary:
            sign.object.Add<UnlockLaundryByAd>();
            break;
        case BusinessKind::Gym:
            sign.object.Add<UnlockGymByAd>();
            break;
        case BusinessKind::Pool:
            sign.object.Add<UnlockPoolByAd>();
            break;
        default:
            sign.object.Add<UnlockClothStoreByAd>();
            break;
    }
    // Push to both lists or to neither, or the counts after this one would be written on the wrong
    // signs.
    store.unlockByAdsColliders.push_back(sign.object);
    store.totalAdsWatchedToUnlockStoreText.push_back(sign.count);
    return sign.object;
}

RoomUnlockOffer AddRoomUnlockOffer(Object& parent, Spot spot, int roomIndex, int requiredVideos) {
    const VideoSign sign = AddUnlockSign(parent, spot);
    // This is only the number shown at first. The component is told the room but not how many
    // videos it takes, so the caller gets the text back to keep it up to date.
    sign.count.text = std::to_string(requiredVideos);
    auto& offer = sign.object.Add<UnlockRoomByAd>();
    offer.roomIndex = roomIndex;
    return {offer, sign.count};
}

// The tag shows the state, and the component beside it on the same object belongs to one kind of
// business.
DoubleEarningTag& AddDoubleEarningOffer(Business& store, Object& parent, Spot spot) {
    DoubleEarningTag& tag = AddDoubleTag(parent, spot);
    switch (store.kind) {
        case BusinessKind::SuperStore:
            tag.GetObject().Add<DoubleStoreIncome>();
            break;
        case BusinessKind::Laundary:
            tag.GetObject().Add<DoubleEarningLaundry>();
            break;
        case BusinessKind::Gym:
            tag.GetObject().Add<DubleGymEarning>();
            break;
        case BusinessKind::Pool:
            tag.GetObject().Add<DoublePoolIncome>();
            break;
        // Kinds not named above share the clothing store's component.
        default:
            tag.GetObject().Add<DoubleClothStoreIncome>();
            break;
    }
    store.doubleEarning.tags.push_back(tag);
    return tag;
}

// Unlike a store's tag, this one is entered in no list; the caller has to keep the reference it
// gets.
DoubleEarningTag& AddDoubleRentOffer(Object& parent, Spot spot, int roomIndex) {
    DoubleEarningTag& tag = AddDoubleTag(parent, spot);
    tag.GetObject().Add<DoubleRoomRent>().roomId = roomIndex;
    return tag;
}

// The sign and the truck are told of each other: the sign knows which truck to unload, and the
// truck which sign to show.
void AddAutoUnloadOffer(DeliveryTruck& truck, Object& parent, Spot spot) {
    const VideoSign sign = AddVideoSign(parent, "AutoUnload", spot, "📦", "Auto Unload");
    sign.count.text = "1";
    // Hidden until the truck has something to unload.
    sign.object.SetActive(false);
    sign.object.Add<AutoUnloadByRV>().truck = truck;
    truck.autoUnloadRVBtn = sign.object;
}
