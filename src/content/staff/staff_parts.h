#pragma once

// What the files of this folder share.

#include <string_view>

#include "content/staff/staff_content.h"

class NavAgent;

/// Fills in the departments and their profiles from assets/departments.json.
void LoadDepartments(MapSite& map);
void BuildHiringTab(MapSite& map, Object& managers);
void BuildStaffTab(MapSite& map, Object& managers);
void BuildRestockerOffers(MapSite& map, Object& managers);
void BuildGuards(MapSite& map, Object& managers);
void BuildThieves(MapSite& map, Object& managers);
void BuildRats(MapSite& map, Object& managers);
void BuildCctvTab(MapSite& map, Object& managers);

/// Makes an object a person who walks, opens doors and can be aimed at, but never stands in the player's way.
NavAgent& MakeWalker(Object& person, std::string_view look);
