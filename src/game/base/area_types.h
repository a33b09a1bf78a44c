#pragma once

/// The business that an object or an area belongs to.
enum class ObjectRelavance {
    None = -1,
    SuperStore,
    Room,
    Reception,
    Pool,
    StorageRoom,
    Gym,
    Laundary,
    CarWasher,
    Cafe,
    ClothStore,
    Cinema,
};

/// The kind of an area volume or a door zone.
enum class AreaType {
    Room,
    Pool,
    SuperStore,
    Trolley,
    StorageRoom,
    Gym,
    Laundary,
    CarWasher,
    Cafe,
    ClothStore,
    CruiseDoor,
    Cinema,
};
