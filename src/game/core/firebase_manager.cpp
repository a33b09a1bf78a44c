/*
 * Starts the backend and hands events to it. InitializeFirebase launches a routine that checks the
 * backend, waits for a connection and then sets isInitialized. The event methods pass through Send
 * to CallAdImpressionEvent, which tests that flag and queues nothing.
 */
#include "game/core/firebase_manager.h"

#include "game/core/game_manager.h"
#include "game/core/internet_connectivity.h"
#include "game/ui/main_menu.h"
#include "platform/services.h"

namespace {
constexpr float kRetrySeconds = 5;
}

void FirebaseManager::InitializeFirebase() {
    // The handle is tested too, because the flag stays false through all of the routine's waits.
    if (!isInitialized && !initialization) {
        initialization = Start(Initialize());
    }
}

Routine FirebaseManager::Initialize() {
    Backend& backend = *Services::Current().backend;
    const auto check = backend.CheckDependencies();
    const BackendStatus status = co_await Await(check);
    if (status == BackendStatus::Unavailable) {
        Log::Error("The backend cannot run on this device; no events will be sent");
        co_return;
    }
    if (status == BackendStatus::Available) {
        backend.EnableCrashReports();
    } else {
        Log::Error("The backend's check failed; it starts all the same, without crash reports");
        co_await RealSeconds(kRetrySeconds);
    }
    while (!InternetConnectivity::instance->InterNetAvailable) {
        co_await RealSeconds(kRetrySeconds);
    }
    isInitialized = true;
}

void FirebaseManager::CallFirebasEvent(std::string_view eventName) {
    const bool aboard = !MainMenu::instance && IsOnBeach();
    Send((aboard ? "BH_" : "") + std::string(eventName), eventName);
}

void FirebaseManager::CallFirebasEventDefault(std::string_view eventName) {
    Send(std::string(eventName), eventName);
}

// The parameter takes its name from the plain name even if the event has a prefix: "Open" on the
// ship is sent as BH_Open with Open_prm set to 1.
void FirebaseManager::Send(const std::string& eventName, std::string_view plainName) {
    Value parameters;
    parameters.Set(std::string(plainName) + "_prm", 1);
    CallAdImpressionEvent(eventName, parameters);
}

void FirebaseManager::CallAdImpressionEvent(std::string_view eventName, const Value& parameters) {
    if (isInitialized) {
        Services::Current().backend->LogEvent(std::string(eventName), parameters);
    }
}
