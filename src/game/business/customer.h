#pragma once

#include "engine/scene/scene.h"
#include "game/base/interactable_objects.h"

class Animator;
class NavAgent;

/// Somebody who walks to a business and queues there: the base of guests and shoppers.
class Customer : public Component, public InteractableObjects {
public:
    std::string customerName = "Customer";
    /// Off for those named only by what they are, such as a cinema's customers. On, a customer who comes while another
    /// of the same name is about is told apart by a letter, as "Amelia B.", so that a queue never holds two alike. The
    /// name holds for the whole visit, through any time it waits out of sight, until `EndVisit`.
    bool isNamedApart = true;
    /// Its slot in the queue it belongs to.
    int queueIndex = 0;
    float customerSpeed = 2.5f;

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// The visit is over, as its model goes back to the pool: its name is free for whoever comes next, and it is named
    /// anew when it comes again.
    void EndVisit();

    void OnHoverItems() override;
    void OnInteract() override {}
    void TurnOffOutline() override {}
    /// A tap on a customer does nothing, but where a kind of customer answers one.
    bool LetsTheAimPass() const override { return true; }

    /// The queue has moved up, and this customer now holds the slot at `target`.
    virtual void UpdateEnqueueCustomerTarget(int slot, Object& target) = 0;
    /// Sends the customer away, served or not.
    virtual void MakeCustomerLeave() = 0;

protected:
    /// Sets out for a point, walking.
    void WalkTo(Vec3 point);
    /// Stands still where it is.
    void StopWalking();
    /// Whether it is this close to the point it last set out for.
    bool HasArrived(float within) const;
    /// Walks in a straight line with the agent off, for places that have no navigation mesh.
    Routine StepTo(Vec3 point);

    Ref<NavAgent> agent;
    Ref<Animator> anim;

private:
    void NameApart();

    Vec3 destination;
    /// The name that its looks give it.
    std::string givenName;
    /// Whether it is about on a visit, holding its name.
    bool isVisiting = false;
};
