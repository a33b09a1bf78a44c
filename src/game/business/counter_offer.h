#pragma once

#include <string_view>

class Employee;
class Object;

/// Whether a counter's worker stands at its post there, serving or waiting to serve, and not frozen.
bool IsAtItsCounter(const Employee* worker);

/// What a counter offers the player who aims at it, as the interact button's label: to serve there, or, while its
/// worker is at its post, to take over from that worker, which the same tap does.
std::string_view CounterOffer(const Employee* worker);

/// Offers the counter with that label, and outlines it.
void OfferCounter(Object& counter, const Employee* worker);
