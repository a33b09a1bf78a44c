/*
 * Does a payment's sums in whole cents, edits the keypad's text, and works out which button or key
 * the player should press next. No state is kept here, so the caller passes in the current text or
 * the amount owed.
 */
#include "game/retail/till.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/data/format.h"

namespace Till {

namespace {
constexpr size_t kLongestAmount = 7;
}

int Cents(double dollars) {
    // Rounds instead of truncating: 0.29 * 100 is slightly below 29 as a double, and a plain cast
    // would give 28.
    return int(std::lround(dollars * kDollar));
}

std::string Amount(int cents) {
    return fmt::format("{}.{:02}", cents / kDollar, cents % kDollar);
}

std::string Typed(std::string text, std::string_view key) {
    if (key == "Clear") {
        return "0";
    }
    if (key == "Remove") {
        return text.size() > 1 ? text.substr(0, text.size() - 1) : "0";
    }
    if (text == "0") {
        return std::string(key);
    }
    // At seven characters, as in "1234.56", further digits are ignored, and so is a second point.
    if (text.size() < kLongestAmount && !(key == "." && Contains(text, "."))) {
        text += key;
    }
    return text;
}

std::optional<double> ParseAmount(std::string_view text) {
    double amount = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), amount);
    return error == std::errc() && end == text.end() ? std::optional(amount) : std::nullopt;
}

int NextChangeButton(int centsOwed) {
    if (centsOwed <= 0) {
        return centsOwed == 0 ? kConfirmButton : kUndoButton;
    }
    // The values descend, so the first that fits is the largest: 40 owed gives 25, then 10, then
    // 5. The final 1 fits whatever is left.
    const auto fits = std::ranges::find_if(kDenominations, [centsOwed](int value) { return value <= centsOwed; });
    return int(fits - kDenominations.begin());
}

int NextKey(std::string_view typed, int billCents) {
    // The keypad drops a leading zero.
    const std::string bill = billCents < kDollar ? Amount(billCents).substr(1) : Amount(billCents);
    // A lone "0" counts as nothing typed. For 50 cents the bill is ".50", so the point key comes
    // first.
    if (typed == "0") {
        typed = {};
    }
    if (!bill.starts_with(typed)) {
        return kRemoveKey;
    }
    if (typed.size() == bill.size()) {
        return kOkKey;
    }
    const char next = bill[typed.size()];
    return next == '.' ? kPointKey : next - '0';
}

} // namespace Till
