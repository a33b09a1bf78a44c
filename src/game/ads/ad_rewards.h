#pragma once

#include <optional>

#include "game/base/ads_types.h"

enum class EmployeeType;

// What the prizes of the reward TV and of the milestones share.

/// The department that a worker's prize names, if it names one.
std::optional<EmployeeType> DepartmentOf(const AdReward& reward);

/// Reads a field that authored files give as a pictogram.
void PictogramField(Archive& archive, std::string_view name, Sprite& sprite);
