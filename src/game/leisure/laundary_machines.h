#pragma once

#include "game/goods/rack.h"
#include "game/leisure/laundary_bucket.h"

class AudioSource;
class LaundryWorker;
class Text;

/// A bought washing machine or dryer. The player or a laundryman loads it with a bucket of the right kind, and takes
/// the bucket out once the cycle is over.
class LaundaryMachines : public Rack {
public:
    enum class MachineStatus { Free, Working, TaskComplete };
    enum class MachineType { WashingMachine, DryerMachine };

    BucketStatus requiredBucketState = BucketStatus::Dirty;
    MachineType machineType = MachineType::WashingMachine;
    Ref<Object> spinVfx;
    /// The clothes seen through the door.
    Ref<Object> clothesRef;
    /// What shakes while it runs.
    Ref<Object> machineBody;
    Ref<Object> displayTextContainer;
    Ref<Text> machineDisplayText;
    Ref<AudioSource> runningSound;
    float machineWorkingTime = 10;
    float stoppingDistance = 0.2f;
    /// Where a laundryman stands to load or unload it.
    Ref<Object> machineAccessPos;
    float shakeIntensity = 0.05f;
    float shakeSpeed = 0.5f;

    MachineStatus currentStatus = MachineStatus::Free;
    Ref<LaundaryBucket> currentBucketRef;
    /// Reserved by a laundryman, or being moved by the player.
    bool isOccupied = false;
    /// The player came to it with a bucket for it while it was busy: its next load is theirs.
    bool isPromisedToPlayer = false;

    /// Whether the load in it is the player's, who is about the laundry: the laundrymen leave it to them.
    bool HoldsPlayersLoad() const;
    /// Whether its next load is the player's, who is about the laundry with a bucket for it: no laundryman brings one.
    bool IsNextLoadPlayers() const;
    /// Finished, with nobody at it, and the player's to empty: the load is theirs, no laundryman is at work, or none
    /// could take the load anywhere now.
    bool IsPlayersToEmpty() const;

    bool IsWasher() const { return machineType == MachineType::WashingMachine; }
    /// Starts a cycle with the bucket in `currentBucketRef`.
    void OnTakeOrder();
    void TakeOrderFromEmployee(LaundaryBucket& bucket);
    /// Hands the finished bucket to a laundryman, at his hands.
    void DeliverOrderToEmployee(Object& bucketHoldingPos);
    void OnUpdateMachineDisplayText(std::string_view text);
    void SetMachineTimer(int remTimer);
    /// How long until a working machine frees, or one that a laundryman brings a load to once it has run it; the
    /// longest time there is otherwise.
    float SecondsToFree() const;
    /// The whole seconds that a working machine has left, as its display shows them.
    int SecondsLeft() const;
    /// When a working machine, or one that a laundryman brings a load to, frees, as minutes and seconds; empty
    /// otherwise.
    std::string FreeIn() const;
    /// Why it takes nothing from the player now, and when it will: empty while it is the player's to use.
    std::string WhyBusy(bool handsFull) const;

    int PlacedItemsCount() const override { return 0; }
    bool CanPickItem() override { return !isOccupied && currentStatus == MachineStatus::Free; }
    void OnHoverItems() override;
    void OnInteract() override;
    void SellItem() override;
    void OnUpdate() override;

protected:
    virtual void OnStartRunning() {}
    virtual void OnStopRunning() {}
    /// The words on the display at the end of a cycle.
    virtual std::string_view DoneText() const = 0;
    virtual std::string_view WrongBucketText() const = 0;
    virtual std::string_view StartedEvent() const = 0;

private:
    bool IsInItsArea() const override;
    void ReportPlacedInArea() const override;
    int RegisterNew() override;
    void RegisterSaved() override;
    void Unregister() override;
    std::string HoverHint() const override { return {}; }
    void OnCarried(bool carried) override;
    void OnCompleteOrder();
    /// The laundryman whose job holds it.
    Ref<LaundryWorker> Holder() const;
    /// Frees it for the player from a laundryman who has only set out for his job; false while one is at work on it.
    bool TakeOver();
    /// Whether a laundryman has taken up the load for it, empty as it is, and carries it there.
    bool IsLoadOnItsWay() const;
    /// Empties the drum after the bucket has gone.
    void OnDeliverOrder();
    void GiveToPlayer();
    /// Whether the label at the aim tells why it takes nothing now, as it does for empty hands or a bucket for it.
    bool LabelsWhyBusy() const;
    /// Why a press did nothing, where the label at the aim does not say so already.
    void TellWhyBusy(bool handsFull) const;

    float machineTimer = 0;
    int secondsShown = -1;
    /// The whole seconds last told while a laundryman brings it a load.
    int secondsToldOnTheWay = -1;
    Vec3 originalPosition;
};

class LaundaryWashingMachine : public LaundaryMachines {
public:
    Ref<Object> bubblesVfx;

protected:
    void OnStartRunning() override;
    void OnStopRunning() override;
    std::string_view DoneText() const override { return "CLOTHES WASHED"; }
    std::string_view WrongBucketText() const override { return "Cannot Place This Bucket In Washing Machine!"; }
    std::string_view StartedEvent() const override { return "washingmachinestarted"; }
};

class LaundaryDryerMachine : public LaundaryMachines {
protected:
    std::string_view DoneText() const override { return "CLOTHES DRIED"; }
    std::string_view WrongBucketText() const override { return "Cannot Place This Bucket In Dryer!"; }
    std::string_view StartedEvent() const override { return "dryerstarted"; }
};
