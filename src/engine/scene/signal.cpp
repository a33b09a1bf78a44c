/*
 * Instantiates the common signals once, matching the header's extern declarations.
 */
#include "engine/scene/signal.h"

template class Signal<>;
template class Signal<bool>;
template class Signal<int>;
template class Signal<float>;
