#pragma once

#include <limits>

// The bounds within which a saved number is read; one outside them is damage, which costs only its field.

/// The most of anything that play only counts up from nothing: customers served, videos watched, trash picked.
inline constexpr int kMostCount = std::numeric_limits<int>::max();
