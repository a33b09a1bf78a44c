#pragma once

// What the three builders share.

#include <memory>
#include <string_view>
#include <vector>

#include "content/kit/map_site.h"
#include "engine/scene/object.h"

struct AnimationGraph;
class Text;

/// The bucket that a laundry customer leaves on a counter.
Prefab LaundryBucketPrefab();

void BuildLaundry(MapSite& map);
void BuildGym(MapSite& map);
void BuildPool(MapSite& map);

/// A walking visitor of the given look, with its collider and navigation agent; the caller adds its rules first. It
/// gestures by the figures' common graph unless given one of its own.
void MakeVisitor(Object& person, std::string_view look, std::shared_ptr<const AnimationGraph> gestures = nullptr);
/// Two passengers at a business's door on the ship who ask for it, hidden until the business shows them; the
/// pictogram says what they want. None stand on the motel's map.
std::vector<Ref<Object>> AddAskingFigures(const MapSite& map, Object& building, Vec3 at, std::string_view pictogram);
/// The same, and looking at one of them reads out its wish: one of the asking passengers' kinds.
template <class Wish>
std::vector<Ref<Object>> AddAskingPassengers(const MapSite& map, Object& building, Vec3 at,
                                             std::string_view pictogram) {
    std::vector<Ref<Object>> passengers = AddAskingFigures(map, building, at, pictogram);
    for (const Ref<Object>& person : passengers) {
        person->Add<Wish>();
    }
    return passengers;
}

/// A hidden board "OrderBoard" over a visitor's head, with a number on both faces.
std::vector<Ref<Text>> AddHeadBoard(Object& person);
