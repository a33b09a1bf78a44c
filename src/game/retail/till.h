#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// The arithmetic of a checkout, in whole cents, so that what the screens show is what counts.
namespace Till {

constexpr int kDollar = 100;
/// The notes and coins, in the order of the change buttons.
constexpr std::array<int, 10> kDenominations{5000, 2000, 1000, 500, 100, 50, 25, 10, 5, 1};

// The buttons that follow the notes and coins, and those that follow the digits.
constexpr int kConfirmButton = 10;
constexpr int kUndoButton = 11;
constexpr int kPointKey = 10;
constexpr int kOkKey = 11;
constexpr int kRemoveKey = 12;

int Cents(double dollars);
/// "12.30".
std::string Amount(int cents);

/// The keypad's text after a digit, ".", "Remove" or "Clear".
std::string Typed(std::string text, std::string_view key);
/// None for a text that is no number, such as ".".
std::optional<double> ParseAmount(std::string_view text);

/// The change button to press next, with this much still to hand out.
int NextChangeButton(int centsOwed);
/// The key to press next to enter the bill.
int NextKey(std::string_view typed, int billCents);

} // namespace Till
