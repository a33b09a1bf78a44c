#pragma once

// Unseen objects that tell the rules where things happen. Positions are in the parent's coordinates.

#include <string_view>
#include <vector>

#include "content/kit/plots.h"
#include "engine/scene/object.h"

class RoadUser;

namespace kit {

Object& Point(Object& parent, std::string_view name, const Spot& spot);

/// An object whose children are the points in order, each facing the next.
Object& Route(Object& parent, std::string_view name, const std::vector<Vec3>& points);

struct QueueLayout {
    Spot front; // the first place, facing the counter
    int slots = 4;
    float spacing = 1.1f;
};

/// Makes a car or truck one that the other vehicles keep their distance from, as large as the model's bounds.
RoadUser& OnTheRoad(Object& vehicle, std::string_view model);

/// An object "Queue" whose children are the places, from the front backwards.
Object& Queue(Object& parent, const QueueLayout& layout);

/// An object's children, for a rule's list of points.
std::vector<Ref<Object>> PointsOf(const Object& parent);

/// A trigger box on layer 2, which the player's aim passes through.
Object& AreaVolume(Object& parent, std::string_view name, const Volume& volume, std::string_view tag = "AreaTrigger");
/// All that lies within a plot's walls, in the plot's coordinates.
Volume Interior(const Plot& plot);

} // namespace kit
