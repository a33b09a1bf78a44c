/*
 * Keeps the mesh in step with obstacles that come, move and go. One that is enabled or moved
 * usually loses its old cut and starts a clock; the per-frame update cuts it in again once it has
 * rested. The public queries at the end go through ReadyMesh, so pending cuts are applied before a
 * path is searched.
 */
#include "engine/navigation/nav_world.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"

namespace {

constexpr float kRestSeconds = 0.25f;

NavWorld* current = nullptr;

} // namespace

NavWorld::NavWorld() {
    current = this;
}

NavWorld::~NavWorld() {
    current = nullptr;
}

NavWorld& NavWorld::Current() {
    return *current;
}

// Cut numbers belong to the old mesh, so they are dropped rather than healed, and each obstacle
// waits to be cut afresh. Hidden ones wait until Disturb shows them again.
void NavWorld::SetMesh(std::unique_ptr<NavMesh> replacement) {
    mesh = std::move(replacement);
    ++version;
    for (Obstacle& obstacle : obstacles) {
        obstacle.cut = 0;
        obstacle.movedAt = Time::Now();
    }
}

NavMesh* NavWorld::ReadyMesh() {
    if (mesh) {
        mesh->ApplyCuts();
    }
    return mesh.get();
}

// A mirrored object has a negative scale, hence the abs: size 2 at scale -1.5 gives a half size of
// 1.5. Only the yaw is kept, so a tilted box cuts as if upright.
NavWorld::Placement NavWorld::Placement::Of(const NavObstacle& obstacle) {
    const Object& object = obstacle.GetObject();
    return {object.ToWorld(obstacle.center), glm::abs(obstacle.size * object.WorldScale()) * 0.5f,
            object.WorldEuler().y};
}

void NavWorld::Update() {
    DropGone();
    for (Obstacle& obstacle : obstacles) {
        if (!obstacle.movedAt || obstacle.hidden || !mesh) {
            continue;
        }
        // Reading the pose also lets the next move be heard.
        const Placement placement = Placement::Of(*obstacle.component);
        if (Time::Now() - *obstacle.movedAt < kRestSeconds) {
            continue;
        }
        obstacle.cut = mesh->Cut(placement.center, placement.halfSize, placement.yawDegrees);
        obstacle.cutFor = placement;
        // This marks the obstacle as settled even when Cut returned 0; another try takes a new
        // Disturb or a new mesh.
        obstacle.movedAt.reset();
        ++version;
        // One a frame, so that a map full of furniture does not stall its first second.
        return;
    }
}

void NavWorld::Heal(Obstacle& obstacle) {
    if (obstacle.cut && mesh) {
        mesh->Heal(std::exchange(obstacle.cut, 0));
        ++version;
    }
}

void NavWorld::DropGone() {
    std::erase_if(obstacles, [&](Obstacle& obstacle) {
        const NavObstacle* component = obstacle.component.Get();
        if (!obstacle.hidden || (component && component->IsEnabled() && component->GetObject().IsActive())) {
            return false;
        }
        Heal(obstacle);
        return true;
    });
}

void NavWorld::Disturb(NavObstacle& component) {
    // The slot is only a hint, since erasing shifts later entries down: slot 5 in a list of 3 is
    // clamped to the end, and one that now holds another component leads to the search.
    auto obstacle = obstacles.begin() + std::ptrdiff_t(std::min(component.slot, obstacles.size()));
    if (obstacle == obstacles.end() || obstacle->component.Get() != &component) {
        obstacle = std::ranges::find(obstacles, Ref<NavObstacle>(component), &Obstacle::component);
    }
    if (obstacle == obstacles.end()) {
        obstacle = obstacles.insert(obstacles.end(), {component});
    }
    component.slot = size_t(obstacle - obstacles.begin());
    // Shown again where it stood, its cut still holds.
    const bool wasHidden = std::exchange(obstacle->hidden, false);
    if (wasHidden && obstacle->cut && !obstacle->movedAt && Placement::Of(component) == obstacle->cutFor) {
        return;
    }
    Heal(*obstacle);
    obstacle->movedAt = Time::Now();
}

void NavWorld::Remove(const NavObstacle& component) {
    const Object& object = component.GetObject();
    // Still enabled and active itself, it stopped because of something above it. Its entry stays
    // only if its cut is settled; one still waiting goes, and the next Disturb adds it anew.
    const bool hidden = component.IsEnabled() && object.IsActive() && !object.IsBeingDestroyed();
    std::erase_if(obstacles, [&](Obstacle& obstacle) {
        if (obstacle.component.Get() != &component) {
            return false;
        }
        if (hidden && obstacle.cut && !obstacle.movedAt) {
            obstacle.hidden = true;
            return false;
        }
        Heal(obstacle);
        return true;
    });
}

void NavObstacle::OnEnable() {
    NavWorld::Current().Disturb(*this);
}

void NavObstacle::OnDisable() {
    NavWorld::Current().Remove(*this);
}

void NavObstacle::OnMoved() {
    // A move while hidden must not reach Disturb, which would count it as shown; the comparison
    // with cutFor catches it on the next enabling.
    if (IsRunning()) {
        NavWorld::Current().Disturb(*this);
    }
}

void Navigation::Build(const Object& root, const Area& area) {
    // A rehearsed scene is thrown away unstarted, and would take its mesh along; but its layers stay for the real one.
    if (Stage::Current().IsRehearsing()) {
        NavLayers::Prepare(root, area);
        return;
    }
    NavWorld::Current().SetMesh(std::make_unique<NavMesh>(NavLayers::Of(root, area)));
}

std::optional<Vec3> Navigation::Sample(Vec3 point, float radius, int agentType) {
    const NavMesh* mesh = NavWorld::Current().ReadyMesh();
    return mesh ? mesh->Sample(point, radius, agentType) : std::nullopt;
}

Navigation::Path Navigation::FindPath(Vec3 from, Vec3 to, int agentType) {
    const NavMesh* mesh = NavWorld::Current().ReadyMesh();
    return mesh ? mesh->FindPath(from, to, agentType) : Path();
}
