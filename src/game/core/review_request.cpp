/*
 * Runs the platform's review prompt as a routine in two steps, asking first and launching only if
 * that gave no error. A run that reaches its end reports either ReviewSuccess or ReviewFailedError
 * to analytics.
 */
#include "game/core/review_request.h"

#include "game/core/game_manager.h"
#include "platform/services.h"

namespace {

void ReportError(std::string_view line) {
    Log::Warning(line);
    GameManager::CallGoogleAnalytic("ReviewFailedError");
}

} // namespace

void ReviewRequest::Request() {
    if (!flow) {
        flow = Start(RunFlow());
    }
}

Routine ReviewRequest::RunFlow() {
    GameManager::CallGoogleAnalytic("ReviewRequested");
    const auto request = Device::Current().RequestReview();
    if (const std::string error = co_await Await(request); !error.empty()) {
        ReportError("In-app review request failed: " + error);
        co_return;
    }
    const auto prompt = Device::Current().LaunchReview();
    if (const std::string error = co_await Await(prompt); !error.empty()) {
        ReportError("In-app review launch failed: " + error);
        co_return;
    }
    // Means only that neither step gave an error, not that the player saw a prompt or left a
    // review.
    GameManager::CallGoogleAnalytic("ReviewSuccess");
}
