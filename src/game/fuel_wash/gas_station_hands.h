#pragma once

// Who is at a pump and who serves it, as the station's line and its hand-overs between the player and the attendants
// read them.

#include "engine/scene/ref.h"

class Object;
struct FillingPoint;

namespace pumps {

/// The car at the front of the pump's lane, or none: it may still be driving up from the road.
Ref<Object> FrontCar(const FillingPoint& point);
/// The car that stands at the pump, or none.
Ref<Object> WaitingCar(const FillingPoint& point);
bool HasAttendantAtWork(const FillingPoint& point);
bool IsPlayersCar(const FillingPoint& point);
/// Its attendant serves the pump's cars and handles its nozzle, unless the player has begun to serve the car.
bool IsAttended(const FillingPoint& point);

} // namespace pumps
