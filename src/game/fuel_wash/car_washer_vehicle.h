#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "game/fuel_wash/car_washer_parts.h"

class Image;
class Text;
struct Material;

enum class CarWasherVehicleStatus {
    Idle,
    MoveToCarWasher,
    MoveToWaitPos,
    InQueue,
    MoveToWashPos,
    Washing,
    LeavingWasherShed,
    Exiting
};

/// A customer of the car wash. It drives to its shed, waits its turn, stands at the wash point while its dirt is
/// sprayed off a mask on its material, glows, pays, backs out and drives away to be pooled.
class CarWasherVehicle : public Component {
public:
    int vehicleId = 0;
    int carIndexInShed = 0;
    float vehicleSpeed = 6;
    float rotationSpeed = 120;
    CarWasherVehicleStatus vehicleStatus = CarWasherVehicleStatus::Idle;
    int shedIndex = 0;
    Ref<Object> targetPoint;
    int routeCounter = 0;
    std::function<void()> onReachPath;
    std::vector<Ref<Object>> routeTransform;
    bool stopCar = false;
    bool isReversing = false;
    /// It waits, driving in or out, for the player who stands in its way, and has told them so.
    bool waitsForThePlayer = false;
    /// The cleaning brush's half-width and half-height in mask pixels.
    int ovalWidth = 6;
    int ovalHeight = 6;
    /// The car's surface: its pixels whose alpha is not 0 are what there is to clean.
    std::shared_ptr<const Pixels> _mainTexture;
    /// The dirt it arrives with: green where it is dirty.
    std::shared_ptr<Texture> dirtMaskBase;
    float requiredCleanPercentage = 0.8f;
    Ref<Object> sparkleEffect;
    Ref<Object> washCompleteBarCanvas;
    Ref<Image> washCompleteBarImg;
    /// How much of each part of the car each texel of its mask covers, shared by the cars of a model.
    std::shared_ptr<const CarPartAreas> partAreas;
    /// The words on the bar: how far the wash is, and that it is done.
    Ref<Text> washCompleteBarText;
    /// The bar is up, from the start of its wash by hand until it backs out: over the car, or on the screen while the
    /// player holds its bay's gun.
    bool barShown = false;
    /// Where the cleaning rays start: the gun's spray or the machine's.
    Ref<Object> raycastPoint;
    bool isCompleted = false;
    std::shared_ptr<Material> material;
    std::shared_ptr<Texture> templateDirtMask;
    std::vector<Color> dirtPixels;
    int rayDistance = 0;
    int totalPixels = 0;
    int cleanedPixels = 0;
    /// The rows of the working mask that the brush changed and the mask does not show yet.
    int changedFrom = 0;
    int changedTo = 0;
    float cleanedPercentage = 0;
    float totalRequiredPercentage = 0;
    uint32_t layerMask = 4;
    bool isTempTextureCreate = false;
    bool canGiveXps = true;
    /// A worker has claimed it: it then does not finish by itself.
    bool isOccupied = false;
    /// The player has sprayed it with its bay's gun: it is theirs until it is washed, and no washer takes it.
    bool isPlayersWash = false;
    /// How long the player, whose car it is, has been without its bay's gun in hand.
    float playerAwayFor = 0;
    /// How long the player has held its bay's gun since the clean share last rose.
    float sprayedWithoutGainFor = 0;
    /// How long it has stood at one share in the player's hands.
    float shareStoodFor = 0;
    /// Where most of its dirt is, once the player's gun has stopped cleaning it; none while it cleans.
    std::optional<CarPart> dirtLeftOn;
    /// Which of its sides, right (1) or left (-1), the line last called the near one: the player's, until they go over
    /// to the other, so that from one of its ends a side keeps the name that it had from beside it.
    mutable int nearSideNamed = 0;

    void OnSpawnVehicle(int carShedIndex, int carIndex, const Object& pathParent);
    /// The player stands just before it on its way to this point.
    bool IsThePlayerInTheWay(Vec3 target) const;
    void OnShedFree();
    /// Particles of a spray hit the car at these points.
    void OnSprayHit(std::span<const Vec3> worldPoints);
    bool IsRequiredWashingDone();
    void SetDirtMaskToBlack();
    void HighlightTheDustPart();
    bool IsVehicleAtWashPoint() const { return vehicleStatus == CarWasherVehicleStatus::Washing; }
    bool GetWashingStatus() const { return isCompleted; }
    float CleanedPercentage() const { return cleanedPercentage; }
    void EnableWashCompleteCanvas(bool shown);
    /// The share of the car that is clean, in whole percent, as its words read.
    int CleanPercentShown() const;
    /// The dirt left on each part, while the car is being washed.
    std::optional<CarPartAreas::Dirt> DirtLeft() const;
    /// Tells where the dirt is left, lights it up and puts the marker there, for a spray that has stopped cleaning.
    void ShowWhereTheDirtIs();
    /// A point on the middle of that part, where the marker shows it.
    Ref<Object> dirtLeftMarker;
    /// By night its dirt and its paint are hard to tell apart, so its dirt is lit a little while it is washed.
    void LightDirtByNight(bool night);
    /// A place over this point of that part, clear of the car's body and above its roof, in the car's own space.
    Vec3 OverTheBody(Vec3 middle, CarPart part) const;

    void OnUpdate() override;

    /// Cleans the pixels of the brush around a mask coordinate; for the rules and their tests.
    void UpdateDirtMask(Vec2 textureCoord);
    /// Makes the working mask from the arrival dirt.
    void CreateDirtPixels();

private:
    void Drive();
    void AppendPath(const Object& pathParent);
    void FollowNext(std::function<void()> then, CarWasherVehicleStatus status);
    void OnReachAtCarWasherPoint();
    void OnReachAtWaitingPoint();
    void OnReachAtWashPoint();
    void OnWashingStart();
    void OnCompleteWashed();
    void ReverseDelay();
    void AfterLeaveWaterShed();
    void DestroyVehicle();
    /// Where the rays from the start through each point meet this car's surface, or kNoCoordinate.
    std::vector<Vec2> GetTextureCoordinates(Vec3 startPoint, std::span<const Vec3> worldPositions) const;
    /// The dirt and the surface are the same at every visit, so they are read once: the dirt's pixels as of a count
    /// of changes to its texture, and the surface's count of pixels to clean.
    std::vector<Color> arrivalDirt;
    std::shared_ptr<Texture> arrivalDirtOf;
    uint64_t arrivalDirtChanges = 0;
    std::shared_ptr<const Pixels> countedSurface;
    int surfacePixels = 0;
    void ApplyOvalBrush(int pixelX, int pixelY);
    void ApplyBrushPixel(int x, int y);
    /// Tells the mask which rows the brush changed since the last time, or with `all`, writes every row into it.
    void ApplyTextureUpdates(bool all = false);
    void SetColliders(bool enabled);
    Routine Glow();
    Routine HighlightDust();
    /// The dirt shown up by the last press; a press while it shows holds it for longer.
    RoutineHandle dustHighlight;
    void ShowWashProgress();
    int shownPercent = -1;
    /// How much its dirt is lit while no press shows it up.
    float restingHighlight = 0;
};
