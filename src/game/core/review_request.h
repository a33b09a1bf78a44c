#pragma once

#include "engine/scene/component.h"

/// Asks the platform to prompt for a review. The platform decides whether it does, so callers ask freely.
class ReviewRequest : public Component {
public:
    static inline Ref<ReviewRequest> reviewRequest;

    /// Dropped while an earlier request runs.
    void Request();

    void OnCreate() override { reviewRequest = this; }

private:
    Routine RunFlow();

    RoutineHandle flow;
};
