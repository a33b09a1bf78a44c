/*
 * Connects a handler to `unlocked` for the businesses whose row names a bought event.
 */
#include "game/business/business_reports.h"

#include "game/business/business.h"
#include "game/business/business_table.h"
#include "game/core/game_manager.h"

void ReportBusinessesToAnalytics() {
    for (Business* business : Businesses::All()) {
        const BusinessRow& row = business->Row();
        if (!row.boughtEvent.name.empty()) {
            // The handler holds the row by reference, so the row must outlive the subscription.
            business->unlocked.Connect(business, [&row](bool paidCash) {
                if (const std::string_view event = row.boughtEvent.For(paidCash); !event.empty()) {
                    GameManager::CallGoogleAnalytic(event);
                }
            });
        }
    }
}
