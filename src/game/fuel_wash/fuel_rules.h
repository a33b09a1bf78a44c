#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The station's arithmetic, apart from the objects that use it.

namespace fuel {

/// A car pays once it holds this share of the fuel it asked for.
constexpr float kServedShare = 0.9f;
/// The smallest order that the fuel tab takes.
constexpr float kSmallestOrder = 50;

/// The whole dollars a car pays for what it took, doubled by each booster that runs.
int Payment(float litres, float pricePerLitre, bool machineDoubled, bool stationDoubled);
bool IsServed(float delivered, float target);

/// What an order of fuel costs: the bill rounded up to a dollar, and the XP for it, half the bill without cents.
int OrderCharge(float litres, float pricePerLitre);
int OrderXp(float litres, float pricePerLitre);

/// "1 : 05" for 65.4 seconds left, as the countdown above a waiting car reads.
std::string WaitText(float secondsLeft);
/// The whole seconds in that text: 65 for 65.4 seconds left.
int WaitSeconds(float secondsLeft);

/// The cash that one watched video takes off a price, when `videos` are needed in all.
int CutPerVideo(int price, int videos);

/// A number as a readout shows it by its pattern. A fill lowers the reserve at every step and every pump shows it, so
/// its text is written out again only when the number has changed.
class ShownNumber {
public:
    explicit ShownNumber(std::string_view pattern) : pattern(pattern) {}
    const std::string& Of(float value);

private:
    std::string_view pattern;
    std::string text;
    /// The number that `text` shows, bit for bit.
    std::optional<uint32_t> shown;
};

} // namespace fuel
