#pragma once

#include "game/themes/external_theme_data.h"

class Value;

/// Turns a theme's record from its package into a theme: surfaces in the kit's terms, looks for the signs and the name
/// of a decor model. Throws DataError for a record that does not fit, or that names a surface or model that is not
/// there.
ExternalThemeData ReadThemeRecord(const Value& record);
