#include "game/fuel_wash/car_washer_vehicle.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/data/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"
#include "game/environment/environment_manager.h"
#include "game/fuel_wash/car_washer_manager.h"
#include "game/fuel_wash/dirt_mask.h"
#include "game/fuel_wash/water_gun.h"
#include "game/ui/ui_controller.h"

namespace {
constexpr float kReachedDistance = 0.2f;
constexpr float kSparkleSeconds = 2.5f;
constexpr float kGlowRate = 3;
constexpr float kHighlightRate = 4;
constexpr float kHighlightHoldSeconds = 3;
/// By night, how much the dirt is lit with no press: enough to tell it from the paint, well short of the press's
/// green.
constexpr float kNightDirtLight = 0.3f;
/// How far out of the car's body, and above its roof, the marker of its dirt stands.
constexpr float kClearOfTheBody = 0.3f;
constexpr float kOverTheRoof = 0.5f;
/// Every model's body, about the car's middle: half its width, and with the player's girth and a little room, and half
/// its length. The player stands in its way within a step before its leading end.
constexpr float kHalfWidthClear = 1.06f + 0.35f + 0.1f;
constexpr float kHalfLength = 2.2f;
constexpr float kStepsAhead = 0.9f;
constexpr const char* kOutOfItsWay = "Step out of the car's way: it waits to drive on";
/// A ray that meets no texture coordinate gives this, and is skipped.
constexpr Vec2 kNoCoordinate{0, 0};

CarWasherManager& Wash() {
    return *CarWasherManager::instance;
}

bool IsDirt(const Color& pixel) {
    return pixel.g > 0;
}

} // namespace

void CarWasherVehicle::OnSpawnVehicle(int carShedIndex, int carIndex, const Object& pathParent) {
    if (const Ref<MeshRenderer> renderer = Get<MeshRenderer>()) {
        renderer->OwnMaterial();
        material = renderer->material;
    }
    // It comes dirty.
    DirtMask::Show(material, dirtMaskBase);
    carIndexInShed = carIndex;
    shedIndex = carShedIndex;
    AppendPath(pathParent);
    if (routeTransform.empty()) {
        return;
    }
    targetPoint = routeTransform.front();
    routeCounter = 0;
    onReachPath = [this] { OnReachAtCarWasherPoint(); };
    vehicleStatus = CarWasherVehicleStatus::MoveToCarWasher;
}

void CarWasherVehicle::AppendPath(const Object& pathParent) {
    if (pathParent.ChildCount() == 0) {
        routeTransform.emplace_back(const_cast<Object*>(&pathParent));
        return;
    }
    for (Object* point : pathParent.Children()) {
        routeTransform.emplace_back(point);
    }
}

void CarWasherVehicle::OnUpdate() {
    switch (vehicleStatus) {
        case CarWasherVehicleStatus::MoveToCarWasher:
        case CarWasherVehicleStatus::MoveToWaitPos:
        case CarWasherVehicleStatus::MoveToWashPos:
        case CarWasherVehicleStatus::LeavingWasherShed:
        case CarWasherVehicleStatus::Exiting:
            Drive();
            break;
        default:
            break;
    }
}

bool CarWasherVehicle::IsThePlayerInTheWay(Vec3 target) const {
    const Ref<Camera> eye = GameController::instance->gameMainCamera;
    const Vec3 from = GetObject().Position();
    const Vec3 way = Flat(target - from);
    if (!eye || Length(way) < 1e-5f) {
        return false;
    }
    // The body stands about the car's middle, as long forward as back, so that a reversing car's tail leads as far.
    const Vec3 toThePlayer = Flat(eye->Position() - from);
    const Vec3 ahead = Normalized(way);
    const float along = Dot(toThePlayer, ahead);
    const float across = Length(toThePlayer - ahead * along);
    return across < kHalfWidthClear && along > kHalfLength - kStepsAhead && along < kHalfLength + kStepsAhead;
}

void CarWasherVehicle::Drive() {
    if (stopCar || !targetPoint) {
        return;
    }
    Object& car = GetObject();
    const Vec3 target = targetPoint->Position();
    // A car drives into nobody: it waits while the player stands before it, where it pushed them along, out of the bay
    // or into it.
    const bool isHeldUp = IsThePlayerInTheWay(target);
    if (isHeldUp != waitsForThePlayer) {
        waitsForThePlayer = isHeldUp;
        if (isHeldUp) {
            UIController::instance->DisplayInstructions(kOutOfItsWay);
        }
        Wash().TellThePlayersBay();
    }
    if (isHeldUp) {
        return;
    }
    const float delta = Time::Delta();
    car.SetPosition(MoveTowards(car.Position(), target, vehicleSpeed * delta));
    const Vec3 toTarget = target - car.Position();
    if (!isReversing && Length(Flat(toTarget)) > 1e-5f) {
        const Quat wanted = LookRotation(Normalized(Flat(toTarget)), kUp);
        const float step = (rotationSpeed + Length(toTarget) * 10 * delta) * delta;
        car.SetRotation(RotateTowards(car.Rotation(), wanted, step));
    }
    if (Distance(car.Position(), target) >= kReachedDistance) {
        return;
    }
    if (routeCounter < int(routeTransform.size())) {
        targetPoint = routeTransform[routeCounter];
        ++routeCounter;
        stopCar = false;
    } else {
        vehicleStatus = CarWasherVehicleStatus::Idle;
        stopCar = true;
        if (onReachPath) {
            std::exchange(onReachPath, nullptr)();
        }
    }
}

void CarWasherVehicle::FollowNext(std::function<void()> then, CarWasherVehicleStatus status) {
    if (routeCounter < int(routeTransform.size())) {
        targetPoint = routeTransform[routeCounter];
    }
    onReachPath = std::move(then);
    stopCar = false;
    vehicleStatus = status;
}

void CarWasherVehicle::OnReachAtCarWasherPoint() {
    vehicleStatus = CarWasherVehicleStatus::Idle;
    AppendPath(*Wash().carWashShed[shedIndex].waitingPoints);
    FollowNext([this] { OnReachAtWaitingPoint(); }, CarWasherVehicleStatus::MoveToWaitPos);
}

void CarWasherVehicle::OnReachAtWaitingPoint() {
    vehicleStatus = CarWasherVehicleStatus::InQueue;
    CarWasherManager& wash = Wash();
    wash.UpdateCustomersInWait(1);
    if (!wash.IsCarWashingInShed(shedIndex)) {
        wash.SetCarShedInUseOrNot(shedIndex, true);
        OnShedFree();
    }
}

void CarWasherVehicle::OnShedFree() {
    AppendPath(*Wash().carWashShed[shedIndex].washPoints);
    if (vehicleStatus == CarWasherVehicleStatus::InQueue || vehicleStatus == CarWasherVehicleStatus::Idle) {
        FollowNext([this] { OnReachAtWashPoint(); }, CarWasherVehicleStatus::MoveToWashPos);
    } else {
        // Still on its way: it finishes the path it is on and goes straight on to wash.
        onReachPath = [this] { OnReachAtWashPoint(); };
    }
}

void CarWasherVehicle::OnReachAtWashPoint() {
    vehicleStatus = CarWasherVehicleStatus::Washing;
    if (const Ref<BoxCollider> box = Get<BoxCollider>()) {
        box->SetEnabled(false);
    }
    CarWasherManager& wash = Wash();
    AppendPath(*wash.carWashShed[shedIndex].exitPoints);
    OnWashingStart();
    wash.UpdateWashPointEmployeeVehicle(shedIndex, *this);
    wash.CheckCarWasherProgress(shedIndex, true);
    // Where a car waits for the player is news in the bay where they stand, too.
    if (wash.playerAtShedIndex != shedIndex) {
        wash.TellThePlayersBay();
    }
}

void CarWasherVehicle::OnWashingStart() {
    CreateDirtPixels();
    LightDirtByNight(EnvironmentManager::instance && EnvironmentManager::instance->IsNight());
    CarWashShed& shed = Wash().carWashShed[shedIndex];
    if (Wash().CheckShedHasMachine(shedIndex)) {
        raycastPoint = shed.machineRayCastPoint;
        shed.canStartAutoWash = true;
    } else {
        raycastPoint = shed.washerGun ? shed.washerGun->waterParticlePos : nullptr;
        EnableWashCompleteCanvas(true);
    }
}

void CarWasherVehicle::CreateDirtPixels() {
    cleanedPixels = 0;
    rayDistance = CarWasherManager::instance ? Wash().rayDistance : rayDistance;
    layerMask = ~layerMask;
    dirtPixels.clear();
    if (dirtMaskBase && (dirtMaskBase != arrivalDirtOf || dirtMaskBase->ChangeCount() != arrivalDirtChanges)) {
        const Pixels base = dirtMaskBase->ReadTexels();
        arrivalDirt.clear();
        arrivalDirt.reserve(std::size_t(base.width * base.height));
        for (int y = 0; y < base.height; ++y) {
            for (int x = 0; x < base.width; ++x) {
                arrivalDirt.push_back(base.At(x, y));
            }
        }
        arrivalDirtOf = dirtMaskBase;
        arrivalDirtChanges = dirtMaskBase->ChangeCount();
    }
    if (dirtMaskBase) {
        dirtPixels = arrivalDirt;
    }
    if (_mainTexture != countedSurface) {
        surfacePixels = 0;
        for (int y = 0; _mainTexture && y < _mainTexture->height; ++y) {
            for (int x = 0; x < _mainTexture->width; ++x) {
                surfacePixels += _mainTexture->At(x, y).a > 0 ? 1 : 0;
            }
        }
        countedSurface = _mainTexture;
    }
    totalPixels = surfacePixels;
    templateDirtMask = DirtMask::Make(dirtMaskBase ? dirtMaskBase->width : 0, dirtMaskBase ? dirtMaskBase->height : 0);
    ApplyTextureUpdates(true);
    isTempTextureCreate = true;
}

void CarWasherVehicle::OnSprayHit(std::span<const Vec3> worldPoints) {
    if (isCompleted || !isTempTextureCreate || !raycastPoint) {
        return;
    }
    for (const Vec2& coordinate : GetTextureCoordinates(raycastPoint->Position(), worldPoints)) {
        if (Dot(Vec3{coordinate.x, coordinate.y, 0}, Vec3{coordinate.x, coordinate.y, 0}) < 1e-10f) {
            continue;
        }
        UpdateDirtMask(coordinate);
    }
    CarWashShed& shed = Wash().carWashShed[shedIndex];
    if (shed.washerGun && shed.washerGun->gunPicked) {
        isPlayersWash = true;
        playerAwayFor = 0;
    }
    // Most sprays hit what is already clean.
    if (changedFrom < changedTo) {
        ApplyTextureUpdates();
    }
    // Under a machine the end of its run finishes the car, and only then is it known whether a worker ran it.
    if (IsRequiredWashingDone() && !isOccupied && !Wash().CheckShedHasMachine(shedIndex)) {
        isCompleted = true;
        SetDirtMaskToBlack();
    }
}

std::vector<Vec2> CarWasherVehicle::GetTextureCoordinates(Vec3 startPoint, std::span<const Vec3> worldPositions) const {
    std::vector<Ray> rays;
    for (const Vec3& point : worldPositions) {
        const Vec3 offset = point - startPoint;
        rays.push_back({startPoint, Length(offset) < 1e-5f ? Vec3{0} : Normalized(offset)});
    }
    const std::vector<float> distances(rays.size(), float(rayDistance));
    std::vector<Vec2> coordinates;
    for (const std::optional<RayHit>& hit : Physics::RaycastEach(rays, distances, layerMask)) {
        const bool onThisCar =
            hit && hit->object && hit->object->name == GetObject().name && hit->object->IsWithin(GetObject());
        coordinates.push_back(onThisCar ? hit->uv : kNoCoordinate);
    }
    return coordinates;
}

void CarWasherVehicle::UpdateDirtMask(Vec2 textureCoord) {
    if (!dirtMaskBase) {
        return;
    }
    ApplyOvalBrush(int(textureCoord.x * float(dirtMaskBase->width)), int(textureCoord.y * float(dirtMaskBase->height)));
}

void CarWasherVehicle::ApplyOvalBrush(int pixelX, int pixelY) {
    if (ovalWidth == 0 || ovalHeight == 0) {
        return;
    }
    const float width2 = float(ovalWidth * ovalWidth);
    const float height2 = float(ovalHeight * ovalHeight);
    for (int x = -ovalWidth; x <= ovalWidth; ++x) {
        for (int y = -ovalHeight; y <= ovalHeight; ++y) {
            if (float(y * y) / height2 + float(x * x) / width2 <= 1) {
                ApplyBrushPixel(pixelX + x, pixelY + y);
            }
        }
    }
}

void CarWasherVehicle::ApplyBrushPixel(int x, int y) {
    const int width = dirtMaskBase->width;
    if (x < 0 || x >= width || y < 0 || y >= dirtMaskBase->height) {
        return;
    }
    Color& pixel = dirtPixels[std::size_t(x + y * width)];
    if (IsDirt(pixel)) {
        ++cleanedPixels;
        pixel = {0, 0, 0, 1};
        if (templateDirtMask) {
            templateDirtMask->EditPixels().Set(x, y, pixel);
        }
        changedFrom = changedFrom < changedTo ? std::min(changedFrom, y) : y;
        changedTo = std::max(changedTo, y + 1);
    }
}

void CarWasherVehicle::ApplyTextureUpdates(bool all) {
    // The brush writes the pixels that it cleans into the mask as it goes.
    if (templateDirtMask && dirtMaskBase) {
        all ? DirtMask::Write(*templateDirtMask, dirtPixels)
            : templateDirtMask->Changed(changedFrom, changedTo - changedFrom);
    }
    changedFrom = changedTo = 0;
    DirtMask::Show(material, templateDirtMask);
}

bool CarWasherVehicle::IsRequiredWashingDone() {
    const float share = totalPixels > 0 ? float(cleanedPixels) / float(totalPixels) : float(cleanedPixels > 0);
    cleanedPercentage = share;
    totalRequiredPercentage = share / requiredCleanPercentage;
    if (washCompleteBarImg) {
        washCompleteBarImg->fillAmount = std::min(1.0f, share / requiredCleanPercentage / requiredCleanPercentage);
    }
    ShowWashProgress();
    return totalRequiredPercentage > requiredCleanPercentage && !isCompleted;
}

int CarWasherVehicle::CleanPercentShown() const {
    // The share of the car that is clean, as it looks, in whole percent that it has reached; the bar fills up to the
    // share that washes it.
    return isCompleted ? 100 : int(std::floor(cleanedPercentage * 100 + 1e-3f));
}

/// The bar's share in words, until the wash is done, and on the bay's line while the player holds its gun.
void CarWasherVehicle::ShowWashProgress() {
    const int percent = CleanPercentShown();
    if (washCompleteBarText) {
        std::string words = isCompleted ? "Washed!" : fmt::format("Clean {}%", percent);
        if (words != washCompleteBarText->text) {
            washCompleteBarText->text = std::move(words);
            // The bar on the screen reads the same.
            Wash().ShowWashBars();
        }
    }
    // Cleaning again, the spray needs no telling where the dirt is.
    if (percent > shownPercent) {
        sprayedWithoutGainFor = 0;
        shareStoodFor = 0;
        dirtLeftOn.reset();
    }
    CarWashShed& shed = Wash().carWashShed[shedIndex];
    if (percent != shownPercent && !isCompleted && shed.washerGun && shed.washerGun->gunPicked) {
        Wash().CheckCarWasherProgress(shedIndex, true);
    }
    shownPercent = percent;
}

std::optional<CarPartAreas::Dirt> CarWasherVehicle::DirtLeft() const {
    if (!partAreas || dirtPixels.empty()) {
        return std::nullopt;
    }
    std::vector<bool> isDirty;
    isDirty.reserve(dirtPixels.size());
    for (const Color& pixel : dirtPixels) {
        isDirty.push_back(IsDirt(pixel));
    }
    return partAreas->DirtOn(isDirty);
}

void CarWasherVehicle::ShowWhereTheDirtIs() {
    const std::optional<CarPartAreas::Dirt> dirt = DirtLeft();
    dirtLeftOn = dirt ? dirt->Most() : std::nullopt;
    if (!dirtLeftOn) {
        return;
    }
    HighlightTheDustPart();
    if (!dirtLeftMarker) {
        dirtLeftMarker = GetObject().AddChild("DirtLeft");
    }
    // Over the dirt that is left on that part, where it lights up, just clear of the car and above its roof: from
    // all round the car the player sees it over the car, and the guide counts the metres straight to it, where a place
    // on the body would be cut off from the eye by the car itself, and counted the long way round.
    dirtLeftMarker->SetLocalPosition(OverTheBody(dirt->middle[std::size_t(*dirtLeftOn)], *dirtLeftOn));
}

Vec3 CarWasherVehicle::OverTheBody(Vec3 middle, CarPart part) const {
    const Ref<MeshRenderer> renderer = Get<MeshRenderer>();
    if (!renderer || !renderer->mesh) {
        return middle;
    }
    const Bounds body = renderer->mesh->GetBounds();
    const float over = body.max.y + kOverTheRoof;
    switch (part) {
        case CarPart::Front:
            return {middle.x, over, body.max.z + kClearOfTheBody};
        case CarPart::Back:
            return {middle.x, over, body.min.z - kClearOfTheBody};
        case CarPart::Roof:
            return {middle.x, over, middle.z};
        case CarPart::LeftSide:
            return {body.min.x - kClearOfTheBody, over, middle.z};
        case CarPart::RightSide:
            return {body.max.x + kClearOfTheBody, over, middle.z};
    }
    return middle;
}

void CarWasherVehicle::SetDirtMaskToBlack() {
    isCompleted = true;
    dirtLeftOn.reset();
    if (washCompleteBarImg) {
        washCompleteBarImg->fillAmount = 1;
    }
    ShowWashProgress();
    DirtMask::Show(material, Wash().blackTexture);
    cleanedPercentage = 1;
    templateDirtMask = nullptr;
    dirtPixels.clear();
    CarWashShed& shed = Wash().carWashShed[shedIndex];
    if (shed.carAtWashPoint.Get() == this) {
        shed.carAtWashPoint = nullptr;
    }
    // The bay's line says at once that the car is washed, as its bar does, where it read the share that the spray had
    // reached until the driver paid.
    Wash().CheckCarWasherProgress(shedIndex, true);
    Start(Glow());
}

Routine CarWasherVehicle::Glow() {
    DirtMask::SetGlow(material, true, 0);
    float timer = 0;
    while (timer < 1) {
        timer += kGlowRate * Time::Delta();
        DirtMask::SetGlow(material, true, std::min(1.0f, timer));
        co_await NextFrame();
    }
    while (timer > 0) {
        timer -= kGlowRate * Time::Delta();
        DirtMask::SetGlow(material, true, std::max(0.0f, timer));
        co_await NextFrame();
    }
    DirtMask::SetGlow(material, false, 0);
    OnCompleteWashed();
}

void CarWasherVehicle::OnCompleteWashed() {
    CarWasherManager& wash = Wash();
    wash.GiveCashAndXpsOnWashComplete(canGiveXps, shedIndex);
    onReachPath = [this] { AfterLeaveWaterShed(); };
    if (const Ref<MeshCollider> mesh = Get<MeshCollider>()) {
        mesh->SetEnabled(false);
    }
    if (routeCounter < int(routeTransform.size())) {
        targetPoint = routeTransform[routeCounter];
    }
    vehicleStatus = CarWasherVehicleStatus::LeavingWasherShed;
    if (sparkleEffect) {
        sparkleEffect->SetActive(true);
    }
    After(
        kSparkleSeconds, [this] { ReverseDelay(); }, "ReverseDelay");
}

void CarWasherVehicle::ReverseDelay() {
    // The bar says "Washed!" for as long as the car stands sparkling.
    EnableWashCompleteCanvas(false);
    if (sparkleEffect) {
        sparkleEffect->SetActive(false);
    }
    stopCar = false;
    isReversing = true;
    Wash().UpdateCustomersInWait(-1);
}

void CarWasherVehicle::AfterLeaveWaterShed() {
    vehicleStatus = CarWasherVehicleStatus::Idle;
    CarWasherManager& wash = Wash();
    wash.OnCompleteWash(shedIndex, *this);
    AppendPath(*wash.carWasherProperties.carExitPoint);
    FollowNext([this] { DestroyVehicle(); }, CarWasherVehicleStatus::Exiting);
    isReversing = false;
}

void CarWasherVehicle::DestroyVehicle() {
    targetPoint = nullptr;
    carIndexInShed = 0;
    vehicleStatus = CarWasherVehicleStatus::Idle;
    shedIndex = 0;
    routeTransform.clear();
    routeCounter = 0;
    stopCar = false;
    if (washCompleteBarImg) {
        washCompleteBarImg->fillAmount = 0;
    }
    raycastPoint = nullptr;
    isCompleted = false;
    DirtMask::Show(material, nullptr);
    DirtMask::SetGlow(material, false, 1);
    DirtMask::SetHighlight(material, 0);
    material = nullptr;
    totalRequiredPercentage = 0;
    layerMask = 4;
    rayDistance = 0;
    totalPixels = 0;
    cleanedPixels = 0;
    cleanedPercentage = 0;
    isTempTextureCreate = false;
    canGiveXps = true;
    isOccupied = false;
    isPlayersWash = false;
    playerAwayFor = 0;
    sprayedWithoutGainFor = 0;
    shareStoodFor = 0;
    restingHighlight = 0;
    // Its next visit counts its share from nothing again.
    shownPercent = -1;
    dirtLeftOn.reset();
    SetColliders(true);
    Wash().ReturnVehicle(GetObject());
}

void CarWasherVehicle::SetColliders(bool enabled) {
    if (const Ref<MeshCollider> mesh = Get<MeshCollider>()) {
        mesh->SetEnabled(enabled);
    }
    if (const Ref<BoxCollider> box = Get<BoxCollider>()) {
        box->SetEnabled(enabled);
    }
}

void CarWasherVehicle::EnableWashCompleteCanvas(bool shown) {
    barShown = shown;
    if (washCompleteBarCanvas) {
        washCompleteBarCanvas->SetActive(shown);
    }
    if (shown) {
        ShowWashProgress();
    }
    Wash().ShowWashBars();
}

void CarWasherVehicle::LightDirtByNight(bool night) {
    restingHighlight = night ? kNightDirtLight : 0;
    // A press that shows the dirt up fades back to this light by itself.
    if (!dustHighlight) {
        DirtMask::SetHighlight(material, restingHighlight);
    }
}

void CarWasherVehicle::HighlightTheDustPart() {
    if (!isCompleted) {
        dustHighlight.Stop();
        dustHighlight = Start(HighlightDust());
    }
}

Routine CarWasherVehicle::HighlightDust() {
    // From where an earlier press left it, so that pressing again keeps it shown rather than letting it fade.
    float timer = material ? std::clamp(material->highlightAmount, 0.0f, 1.0f) : 0;
    while (timer < 1) {
        timer += kHighlightRate * Time::Delta();
        DirtMask::SetHighlight(material, std::min(1.0f, timer));
        co_await NextFrame();
    }
    DirtMask::SetHighlight(material, 1);
    co_await Seconds(kHighlightHoldSeconds);
    // Back to the light that it has with no press: none by day, a little by night.
    while (timer > restingHighlight) {
        timer -= kHighlightRate * Time::Delta();
        DirtMask::SetHighlight(material, std::max(restingHighlight, timer));
        co_await NextFrame();
    }
    DirtMask::SetHighlight(material, restingHighlight);
}
