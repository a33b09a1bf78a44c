#pragma once

// The signs in the world that offer something for a video. Each stands on the floor at `spot`, given in its parent's
// coordinates, and shows its face towards the spot's yaw. Each needs about 1 m by 1 m, and blocks nobody's way.

#include <string_view>

#include "content/kit/plots.h"

class Business;
class DeliveryTruck;
class DoubleEarningTag;
class Object;
class Text;
class UnlockRoomByAd;

/// A sign with its aiming collider, but no behaviour yet.
struct VideoSign {
    Object& object;
    /// Beside the video mark: the number of videos to go.
    Text& count;
};

VideoSign AddVideoSign(Object& parent, std::string_view name, Spot spot, std::string_view emoji,
                       std::string_view caption);

/// "UnlockByAd" for the supermarket or the clothing store, entered in the store's lists of offers and counts.
Object& AddUnlockOffer(Business& store, Object& parent, Spot spot);

struct RoomUnlockOffer {
    UnlockRoomByAd& offer;
    Text& videosLeft;
};

/// "UnlockByAd" for a room, which shows and hides it and writes its count.
RoomUnlockOffer AddRoomUnlockOffer(Object& parent, Spot spot, int roomIndex, int requiredVideos);

/// A "2x" tag with no behaviour yet.
DoubleEarningTag& AddDoubleTag(Object& parent, Spot spot);
/// "DoubleEarning" for the supermarket or the clothing store, entered in the store's list of tags.
DoubleEarningTag& AddDoubleEarningOffer(Business& store, Object& parent, Spot spot);
/// "DoubleEarning" for a room.
DoubleEarningTag& AddDoubleRentOffer(Object& parent, Spot spot, int roomIndex);

/// "AutoUnload" for a truck, which shows it while it waits to be unloaded by hand.
void AddAutoUnloadOffer(DeliveryTruck& truck, Object& parent, Spot spot);
