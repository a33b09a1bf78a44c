#pragma once

#include "game/base/employee_types.h"

// Whether the hiring tab may hire a kind of worker now. A refusal is shown to the player.

bool MayHireForCash(EmployeeType kind);
bool MayHireForVideo(EmployeeType kind);
