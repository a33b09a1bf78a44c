#pragma once

class Object;
enum class CategoryName;

/// A source of stock that a restocker claims and empties: a delivery box, or the tray that came out of one.
class IStockerOccupyHandler {
public:
    virtual ~IStockerOccupyHandler() = default;

    virtual bool CanStockerOccupyObject() const = 0;
    virtual bool IsItemOccupiedByStocker() const = 0;
    virtual void OnStockerOccupyObject() = 0;
    virtual void OnStockerFreeObject() = 0;

    virtual int GetObjectsCount() const = 0;
    virtual CategoryName GetObjectCategory() const = 0;
    virtual int GetObjectSubCategory() const = 0;
    virtual int GetObjectItemID() const = 0;
};

/// A place that a restocker claims and fills.
class IStockerRackOccupyHandler {
public:
    virtual ~IStockerRackOccupyHandler() = default;

    virtual bool CanStockerOccupyRack() const = 0;
    virtual void OnStockerOccupyRack() = 0;
    virtual void OnStockerFreeRack() = 0;

    virtual bool CanStockerPlaceItem(CategoryName category, int subCatId) const = 0;
    virtual int GetRemainingPlaceCount() const = 0;
    virtual Object& GetRackStandingPoint() const = 0;
};
