#pragma once

/// Has the analytics hear what the map's businesses do, as their rows name it. The map's start-up calls it once the
/// businesses are there; the subscriptions go with them.
void ReportBusinessesToAnalytics();
