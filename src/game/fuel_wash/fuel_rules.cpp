/*
 * Turns litres and prices into whole dollars and XP, and seconds and numbers into readout text.
 * Nothing here touches the station; ShownNumber alone keeps state between calls.
 */
#include "game/fuel_wash/fuel_rules.h"

#include <fmt/core.h>

#include <bit>
#include <cmath>

#include "engine/data/format.h"

namespace fuel {

// The bill is rounded up before doubling: 10.2 L at $2 is 20.4, so $21, and $84 with both
// boosters.
int Payment(float litres, float pricePerLitre, bool machineDoubled, bool stationDoubled) {
    int pay = int(std::ceil(litres * pricePerLitre));
    if (machineDoubled) {
        pay *= 2;
    }
    if (stationDoubled) {
        pay *= 2;
    }
    return pay;
}

bool IsServed(float delivered, float target) {
    return delivered >= kServedShare * target;
}

int OrderCharge(float litres, float pricePerLitre) {
    return int(std::ceil(litres * pricePerLitre));
}

int OrderXp(float litres, float pricePerLitre) {
    return int(litres * pricePerLitre) / 2;
}

std::string WaitText(float secondsLeft) {
    const int seconds = WaitSeconds(secondsLeft);
    return fmt::format("{} : {:02}", seconds / 60, seconds % 60);
}

int WaitSeconds(float secondsLeft) {
    return std::max(0, int(secondsLeft));
}

int CutPerVideo(int price, int videos) {
    return videos > 0 ? price / videos : 0;
}

// Bits are compared, not floats, so a NaN matches itself. The returned reference changes with the
// next new number.
const std::string& ShownNumber::Of(float value) {
    if (const uint32_t bits = std::bit_cast<uint32_t>(value); shown != bits) {
        text = FormatNumber(value, pattern);
        shown = bits;
    }
    return text;
}

} // namespace fuel
