/*
 * Adds plain child objects that mark spots, routes, queues and trigger areas, and measures
 * vehicles for traffic. Route and Queue make their children through Point, in order, and PointsOf
 * later reads a parent's children back as a list.
 */
#include "content/kit/markers.h"

#include "content/kit/models.h"
#include "engine/physics/collider.h"
#include "game/business/traffic.h"
#include "game/player/layers.h"

namespace kit {

Object& Point(Object& parent, std::string_view name, const Spot& spot) {
    return parent.AddChild(name, spot.position, {0, spot.yaw, 0});
}

RoadUser& OnTheRoad(Object& vehicle, std::string_view model) {
    const Bounds bounds = ModelBounds(model);
    auto& road = vehicle.Add<RoadUser>();
    road.halfLength = bounds.Size().z / 2;
    road.halfWidth = bounds.Size().x / 2;
    // The bounds need not be centred on the vehicle's origin, so their middle along z is kept too.
    road.middle = bounds.Center().z;
    return road;
}

Object& Route(Object& parent, std::string_view name, const std::vector<Vec3>& points) {
    Object& route = parent.AddChild(name);
    float yaw = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // The last point has nothing ahead and keeps the yaw of the one before; a lone point keeps
        // 0. A step along +x gives 90 degrees, one along +z gives 0.
        if (i + 1 < points.size()) {
            const Vec3 onward = points[i + 1] - points[i];
            yaw = std::atan2(onward.x, onward.z) * kRadToDeg;
        }
        Point(route, "Point" + std::to_string(i), {points[i], yaw});
    }
    return route;
}

Object& Queue(Object& parent, const QueueLayout& layout) {
    Object& queue = parent.AddChild("Queue");
    for (int i = 0; i < layout.slots; ++i) {
        // Each place lies further behind the front one, in the front's own direction: at 0, -1.1,
        // -2.2 and -3.3 m with the default layout.
        Point(queue, "Place" + std::to_string(i), layout.front.At(Spot{{0, 0, -layout.spacing * float(i)}}));
    }
    return queue;
}

std::vector<Ref<Object>> PointsOf(const Object& parent) {
    return {parent.ChildrenInPlace().begin(), parent.ChildrenInPlace().end()};
}

Object& AreaVolume(Object& parent, std::string_view name, const Volume& volume, std::string_view tag) {
    Object& area = parent.AddChild(name, volume.centre);
    area.tag = tag;
    area.SetLayer(layers::kIgnoreRay);
    area.Add<BoxCollider>(volume.size).SetTrigger(true);
    return area;
}

// A plot is centred on x = 0 and runs from z = 0 to its depth, so the middle lies at half the
// depth. A wall's thickness comes off at both sides.
Volume Interior(const Plot& plot) {
    return {{0, kCeilingHeight / 2, plot.size.depth / 2},
            {plot.size.width - 2 * kWallThickness, kCeilingHeight, plot.size.depth - 2 * kWallThickness}};
}

} // namespace kit
