#pragma once

#include <memory>
#include <string_view>

#include "engine/data/log.h"
#include "engine/data/value.h"
#include "engine/scene/component.h"

/// The gateway to the backend's analytics and crash reports. Events are dropped until it is initialised.
class FirebaseManager : public Component {
public:
    static inline Ref<FirebaseManager> instance;

    bool isInitialized = false;

    void InitializeFirebase();
    /// On the ship the event's name gets the prefix "BH_".
    void CallFirebasEvent(std::string_view eventName);
    void CallFirebasEventDefault(std::string_view eventName);
    /// `parameters` is a record of texts and numbers.
    void CallAdImpressionEvent(std::string_view eventName, const Value& parameters);

    void OnCreate() override { instance = this; }

private:
    Routine Initialize();
    void Send(const std::string& eventName, std::string_view plainName);

    RoutineHandle initialization;
};
