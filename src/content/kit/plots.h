#pragma once

// Where everything stands on the two maps; docs/maps.md has the drawings.
//
// Who builds what: content/scenes builds the ground, the decks, the walkways, the stairs, every roof, the bridge and a
// closed building on each plot that is not yet in use. The owners of the rooms, the lobby, the two stores and the
// storage room build their walls, floor finish and ceiling with kit::Building, and everything inside; the party deck is
// bare deck and the bridge an empty room, for their owner to furnish. Every plot already has a solid, walkable floor at
// its own y = 0.
//
// A plot has the same size and door on both maps, so a builder works in plot coordinates and serves both: the origin
// is on the floor in the middle of the front wall's outer face, +z leads into the building and +x is to the right of
// someone walking in. The walls stand inside the plot and are kWallThickness thick. Only the front is sure to face
// open air; at least 3.5 m of walkway lies before it.

#include <string>
#include <vector>

#include "engine/math/math.h"

constexpr float kStoreyHeight = 4.0f;
constexpr float kCeilingHeight = 3.6f;
constexpr float kWallThickness = 0.2f;
constexpr float kDoorHeight = 2.6f;
constexpr int kRoomsPerFloor = 6;

/// A place and the way something there faces: yaw 0 is +z, 90 is +x.
struct Spot {
    Vec3 position{0};
    float yaw = 0;

    /// A position given in this spot's coordinates, in the map's.
    Vec3 At(Vec3 local) const;
    Spot At(const Spot& local) const;
};

struct Volume {
    Vec3 centre{0};
    Vec3 size{0};
};

struct PlotSize {
    float width = 0; // x runs from -width / 2 to width / 2
    float depth = 0; // z runs from 0 to depth
    float doorX = 0;
    float doorWidth = 0;
};

constexpr PlotSize kRoomSize{7, 8, -2, 1.8f};
constexpr PlotSize kLobbySize{14, 12, 0, 3};
constexpr PlotSize kSupermarketSize{18, 14, 0, 3};
constexpr PlotSize kClothStoreSize{14, 12, 0, 3};
constexpr PlotSize kStorageSize{12, 12, 0, 3};
constexpr PlotSize kLiftSize{4, 4, 0, 2};

/// What a plot is for. Storage, GasStation, CarWash and the teasers are only on Desert; Cinema, OpenAirScreen,
/// PartyDeck and Bridge only on Beach.
enum class PlotId {
    Room,
    Lift,
    Lobby,
    Supermarket,
    ClothStore,
    Storage,
    Cafe,
    Laundry,
    Gym,
    Pool,
    GasStation,
    CarWash,
    CinemaTeaser,
    MallTeaser,
    Cinema,
    OpenAirScreen,
    PartyDeck,
    Bridge,
};

struct Plot {
    PlotId id = PlotId::Room;
    std::string name; // "Lobby", "Supermarket", "Room101": the name of the object built on it
    Spot origin;
    PlotSize size;
    int floor = 0;
    bool aboard = false; // on the ship

    Vec3 At(Vec3 local) const { return origin.At(local); }
    Spot At(const Spot& local) const { return origin.At(local); }
    /// The walkway two steps before the door, facing it.
    Spot Doorstep() const { return At(Spot{{size.doorX, 0, -1.8f}, 0}); }
};

/// The lobby's fixed places, in its plot's coordinates. A yaw of 180 faces the door.
namespace lobby {
constexpr Spot kReceptionDesk{{-3, 0, 8}, 180}; // up to 4.5 m wide, with room behind it for the receptionist
constexpr Spot kQueueFront{{-3, 0, 6.6f}, 0};   // the queue runs back towards the front wall
constexpr Spot kComputer{{3.5f, 0, 11.1f}, 180};
constexpr Spot kRewardTv{{6.5f, 0, 6}, -90};
constexpr Spot kHireStation{{-6, 0, 5}, 90};
} // namespace lobby

/// A shaft through every floor. Its owner builds the shaft's walls and doors on each stop, and the car.
struct LiftShaft {
    std::vector<Plot> stops; // by floor; 4 m of free landing lies before each
};

struct ParkingBay {
    Spot car;      // a car up to 2.2 m by 4.8 m, nose in
    Vec3 aisle{0}; // straight behind the bay: the point to turn in from and to reverse to
};

/// One map's table. Positions are in the map's coordinates, on the floor.
struct MapPlots {
    std::vector<Plot> rooms; // index 0 is 101, index 6 is 201
    std::vector<Plot> businesses;
    std::vector<LiftShaft> lifts; // 0 for cargo and the player, 1 for guests
    std::vector<float> floorHeights;

    std::vector<Volume> slopes; // the stairwell and the gangway

    Spot playerStart;
    Spot looseItems; // 4 m by 4 m that never sails away, for what the player owns and has not placed

    std::vector<ParkingBay> parkingBays;
    std::vector<std::vector<Vec3>> carRoutes; // from out of sight to the mouth of the car park's aisle
    Spot guestArrival;                        // where a guest appears once its car has parked

    std::vector<Vec3> truckEntry; // from out of sight to the delivery bay
    std::vector<Vec3> truckExit;  // on from the bay to out of sight
    Spot deliveryBay;             // a truck up to 2.8 m by 8 m
    Spot deliveryDrop;            // 4 m by 4 m of free pavement for unloaded boxes
    Spot collectionBay;           // a second place for a standing truck, clear of all routes

    std::vector<Spot> thiefEntries;
    std::vector<Spot> boosterSpots;    // each 2 m by 2 m, beside a busy walkway
    std::vector<Spot> hoverboardSpots; // likewise
    std::vector<Spot> offerSpots;      // likewise: hire stations, money boxes, tags
    std::vector<Vec3> droneDrops;      // floor under open sky
    /// For each floor, points along its walkways in walking order: for crowds, patrols, rats and incidents.
    std::vector<std::vector<Vec3>> walkways;

    // Beach only. The bow points to +x and the quay lies to -z.
    float seaLevel = 0;
    Spot mainDoor; // an empty opening kMainDoorWidth wide at the head of the gangway, facing inboard
    Volume quay;   // everywhere the player can be outside the main door

    /// Null where this map has no such plot.
    const Plot* Find(PlotId id) const;
    /// Throws where this map has no such plot.
    const Plot& Get(PlotId id) const;
};

constexpr float kMainDoorWidth = 3.0f;

const MapPlots& DesertPlots();
const MapPlots& BeachPlots();
