#pragma once

// The pieces of BuildMotel. `managers` is the object that carries the motel's managers.

#include "content/kit/map_site.h"

class ReceptionComputer;
struct RoomDecorCollection;

void BuildRooms(MapSite& map, Object& managers);
void BuildLobby(MapSite& map, Object& managers);
void BuildLifts(MapSite& map, Object& managers);
/// The HUD's panels about rooms.
void BuildRoomPanels(MapSite& map, Object& managers);

/// Tells every room where the furniture of these collections stands.
void AddPlacementPoints(Object& managers, const std::vector<RoomDecorCollection>& collections);
void BuildReceptionScreen(MapSite& map, Object& managers, ReceptionComputer& desk);
void BuildDecorScreens(MapSite& map, Object& managers);
/// Returns the shop's panel, which starts hidden.
Object& BuildFurnitureSetShop(MapSite& map, Object& managers);
