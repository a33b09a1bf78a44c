#pragma once

namespace TotalSpendingCalculator {

/// What the files of an old version say the player had spent, as it is refunded: half of furnishings, paints and other
/// items, and all of fuel, stock and wages.
int CalculateTotalSpendings();

} // namespace TotalSpendingCalculator
