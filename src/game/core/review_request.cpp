#include "game/core/review_request.h"

#include "game/core/game_manager.h"
#include "platform/services.h"

void ReviewRequest::Request() {
    if (!flow) {
        flow = Start(RunFlow());
    }
}

Routine ReviewRequest::RunFlow() {
    GameManager::CallGoogleAnalytic("ReviewRequested");
    const auto request = Device::Current().RequestReview();
    const std::string error = co_await Await(request);
    if (!error.empty()) {
        Log::Warning("In-app review request failed: " + error);
    }
    GameManager::CallGoogleAnalytic(error.empty() ? "ReviewSuccess" : "ReviewFailedError");
}
