#pragma once

struct MapSite;
class ExternalThemeManager;

/// The themes' button on the computer's home page, the preview's panels and the promotion.
void BuildThemeScreens(MapSite& map, ExternalThemeManager& themes);
