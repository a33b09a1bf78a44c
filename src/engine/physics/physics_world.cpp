#include "engine/physics/physics_world.h"

#include "engine/render/mesh.h"
#include "engine/scene/stage.h"

namespace {

constexpr float kFriction = 0.8f;
/// A leaf among the triggers or the movers is this much larger than its collider, so that most moves leave it be.
constexpr float kLeafMargin = 0.3f;
/// For rounding: what is looked for is a little larger than the collider.
constexpr float kLeafPadding = 0.01f;
/// A moving trigger looks for what stands still this far round it, and again only once it has gone further.
constexpr float kStillReach = 0.5f;

PhysicsWorld* current = nullptr;

ColliderProxy* ProxyOf(const btCollisionObject& object) {
    return object.getInternalType() == btCollisionObject::CO_RIGID_BODY
               ? nullptr
               : static_cast<ColliderProxy*>(object.getUserPointer());
}

/// Any one of the colliders that a Bullet object stands for.
const Collider* ColliderOf(const btCollisionObject& object) {
    const ColliderProxy* proxy = ProxyOf(object);
    return proxy ? proxy->collider : static_cast<BodyProxy*>(object.getUserPointer())->colliders.front().Get();
}

/// Bullet's room round a collider in its world, which its own search along a ray looks at.
const btDbvtVolume& RoomOf(const ColliderProxy& proxy) {
    return static_cast<const btDbvtProxy*>(proxy.object.getBroadphaseHandle())->leaf->volume;
}

/// What lies along a ray by Bullet's room round each collider, by Bullet's own test: the ray is tested against each
/// collider afterwards.
struct Gather : btDbvt::ICollide {
    explicit Gather(std::vector<ColliderProxy*>& found) : found(found) {}

    void Process(const btDbvtNode* leaf) override {
        auto* proxy = static_cast<ColliderProxy*>(leaf->data);
        const btDbvtVolume& room = RoomOf(*proxy);
        const btVector3 bounds[2] = {room.Mins() - aabbMax, room.Maxs() - aabbMin};
        btScalar nearest = 1;
        if (btRayAabb2(from, inverse, signs, bounds, nearest, 0, length)) {
            found.push_back(proxy);
        }
    }

    btVector3 from;
    btVector3 to;
    btVector3 inverse;
    unsigned signs[3] = {};
    btScalar length = 0;
    btVector3 aabbMin;
    btVector3 aabbMax;
    std::vector<ColliderProxy*>& found;
};

/// Oldest first, in a list of its own: the one that was filled is kept for the next search.
std::vector<ColliderProxy*> Sorted(std::vector<ColliderProxy*>& found) {
    std::ranges::sort(found, {}, &ColliderProxy::serial);
    return {found.begin(), found.end()};
}

btDbvtVolume VolumeOf(const Bounds& bounds, float grown) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min - grown), ToBullet(bounds.max + grown));
}

/// Puts the proxy's leaf in the tree, moves it or takes it out.
void KeepLeaf(btDbvt& tree, btDbvtNode*& leaf, bool wanted, const Bounds& bounds, ColliderProxy* proxy) {
    if (!wanted) {
        if (leaf) {
            tree.remove(std::exchange(leaf, nullptr));
        }
        return;
    }
    if (!leaf) {
        leaf = tree.insert(VolumeOf(bounds, kLeafMargin), proxy);
    } else if (!leaf->volume.Contain(VolumeOf(bounds, kLeafPadding))) {
        btDbvtVolume grown = VolumeOf(bounds, kLeafMargin);
        tree.update(leaf, grown);
    }
}

/// A tree grown and pruned a leaf at a time searches ever slower; once as many leaves have come and gone as it holds,
/// it is built anew from the top. What a search finds is the same whatever the tree's shape, as it is sorted
/// afterwards.
void Rebalance(btDbvt& tree, int& changes) {
    constexpr int kFewChanges = 64;
    // Below this many leaves a part is built by pairing the nearest, which takes the cube of their count.
    constexpr int kPairedLeaves = 4;
    if (changes > kFewChanges && changes > tree.m_leaves) {
        tree.optimizeTopDown(kPairedLeaves);
        changes = 0;
    }
}

/// Moving triggers are looked for this much beyond their bounds, as Bullet's bounds of a shape are a little larger.
constexpr float kMovingTriggerReach = 0.1f;

/// Whether Bullet's bounds of a collider, not only the room round its leaf, meet these.
bool Meets(const ColliderProxy& proxy, const btVector3& min, const btVector3& max) {
    if (proxy.isMovingTrigger) {
        const Bounds& bounds = proxy.bounds;
        return TestAabbAgainstAabb2(ToBullet(bounds.min - kMovingTriggerReach),
                                    ToBullet(bounds.max + kMovingTriggerReach), min, max);
    }
    const btBroadphaseProxy& entry = *proxy.object.getBroadphaseHandle();
    return TestAabbAgainstAabb2(entry.m_aabbMin, entry.m_aabbMax, min, max);
}

/// What meets a box by Bullet's bounds of it, not only by the room round it.
struct GatherMeeting : btDbvt::ICollide {
    GatherMeeting(const Bounds& bounds, std::vector<ColliderProxy*>& found)
        : min(ToBullet(bounds.min)), max(ToBullet(bounds.max)), found(found) {}

    void Process(const btDbvtNode* leaf) override {
        auto* proxy = static_cast<ColliderProxy*>(leaf->data);
        const btBroadphaseProxy& entry = *proxy->object.getBroadphaseHandle();
        if (TestAabbAgainstAabb2(entry.m_aabbMin, entry.m_aabbMax, min, max)) {
            found.push_back(proxy);
        }
    }

    btVector3 min;
    btVector3 max;
    std::vector<ColliderProxy*>& found;
};

/// The leaves whose colliders meet a volume, by their own bounds.
struct Leaves : btDbvt::ICollide {
    Leaves(const btDbvtVolume& volume, std::vector<ColliderProxy*>& found) : volume(volume), found(found) {}

    void Process(const btDbvtNode* leaf) override {
        auto* proxy = static_cast<ColliderProxy*>(leaf->data);
        if (Intersect(VolumeOf(proxy->bounds, kLeafPadding), volume)) {
            found.push_back(proxy);
        }
    }

    btDbvtVolume volume;
    std::vector<ColliderProxy*>& found;
};

/// The moving triggers whose bounds, widened as Bullet's would be, meet these. Each is a mover, so its leaf among the
/// movers holds its bounds.
struct MovingTriggersMeeting : btDbvt::ICollide {
    MovingTriggersMeeting(const Bounds& bounds, std::vector<ColliderProxy*>& found) : bounds(bounds), found(found) {}

    void Process(const btDbvtNode* leaf) override {
        auto* proxy = static_cast<ColliderProxy*>(leaf->data);
        const Bounds& own = proxy->bounds;
        if (proxy->isMovingTrigger && proxy->inWorld &&
            Bounds{own.min - kMovingTriggerReach, own.max + kMovingTriggerReach}.Intersects(bounds)) {
            found.push_back(proxy);
        }
    }

    const Bounds& bounds;
    std::vector<ColliderProxy*>& found;
};

} // namespace

struct PhysicsWorld::Dispatcher : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        if (!btCollisionDispatcher::needsCollision(a, b)) {
            return false;
        }
        const Collider* first = ColliderOf(*a);
        const Collider* second = ColliderOf(*b);
        return first && second && !current->Ignores(*first, *second);
    }
};

PhysicsWorld::PhysicsWorld()
    : dispatcher(std::make_unique<Dispatcher>(&configuration)),
      world(dispatcher.get(), &broadphase, &solver, &configuration) {
    current = this;
    world.setForceUpdateAllAabbs(false);
    // Pairs are looked for in a step, the only time falling bodies need them, rather than at each move of anything.
    broadphase.m_deferedcollide = true;
    world.setGravity(ToBullet(Physics::kGravity));
}

PhysicsWorld::~PhysicsWorld() {
    current = nullptr;
}

PhysicsWorld& PhysicsWorld::Current() {
    return *current;
}

void PhysicsWorld::Add(Collider& collider) {
    collider.proxy = std::make_unique<ColliderProxy>();
    ColliderProxy& proxy = *collider.proxy;
    proxy.collider = &collider;
    proxy.serial = nextSerial++;
    proxy.object.setUserPointer(&proxy);
    proxy.object.setFriction(kFriction);
    proxy.object.forceActivationState(ISLAND_SLEEPING);
    Touch(collider, true);
}

void PhysicsWorld::Remove(Collider& collider) {
    const std::unique_ptr<ColliderProxy> proxy = std::move(collider.proxy);
    while (!proxy->touching.empty()) {
        Part(*proxy, *proxy->touching.back());
    }
    Unfile(*proxy);
    if (proxy->isStill) {
        DisturbStill(proxy->bounds);
    }
    if (proxy->stillReach) {
        std::erase(stillKeepers, proxy.get());
    }
    if (proxy->body) {
        Rebuild(*proxy->body);
    }
    if (proxy->inWorld) {
        Leave(*proxy);
        if (!collider.IsTrigger()) {
            WakeBodiesNear(proxy->solid.GetBounds());
        }
    }
}

void PhysicsWorld::Enter(ColliderProxy& proxy) {
    const Collider& collider = *proxy.collider;
    proxy.isMovingTrigger = proxy.isMover && collider.IsTrigger();
    // Triggers that move stay out of Bullet's world, which would be told of every step they take although only the
    // queries need them; these find them among the movers.
    if (!proxy.isMovingTrigger) {
        const bool falls = proxy.body && !proxy.body->IsKinematic();
        const bool holdsBodies = !falls && !collider.IsTrigger();
        world.addCollisionObject(&proxy.object, holdsBodies ? kFixedGroup : kQueryOnlyGroup,
                                 holdsBodies ? kFallingGroup : 0);
        FileInWorld(proxy);
    }
    proxy.inWorld = true;
}

void PhysicsWorld::Leave(ColliderProxy& proxy) {
    if (!proxy.isMovingTrigger) {
        if (proxy.searchLeaf) {
            (proxy.isMover ? movingSearchTree : stillSearchTree).remove(std::exchange(proxy.searchLeaf, nullptr));
            stillSearchChanges += !proxy.isMover;
        }
        world.removeCollisionObject(&proxy.object);
    }
    proxy.inWorld = false;
}

void PhysicsWorld::FileInWorld(ColliderProxy& proxy) {
    const btDbvtVolume& room = RoomOf(proxy);
    if (proxy.searchLeaf && proxy.searchLeaf->volume.Contain(room)) {
        return;
    }
    const btVector3 margin(kLeafMargin, kLeafMargin, kLeafMargin);
    btDbvtVolume grown = btDbvtVolume::FromMM(room.Mins() - margin, room.Maxs() + margin);
    btDbvt& tree = proxy.isMover ? movingSearchTree : stillSearchTree;
    if (proxy.searchLeaf) {
        tree.update(proxy.searchLeaf, grown);
    } else {
        proxy.searchLeaf = tree.insert(grown, &proxy);
        stillSearchChanges += !proxy.isMover;
    }
}

void PhysicsWorld::AddMovingTriggers(const Bounds& bounds, std::vector<ColliderProxy*>& found) const {
    // The leaves are looked through wider still, so that rounding never leaves one out.
    MovingTriggersMeeting meeting(bounds, found);
    moverTree.collideTV(moverTree.m_root, VolumeOf(bounds, 2 * kMovingTriggerReach), meeting);
}

void PhysicsWorld::Touch(Collider& collider, bool changed) {
    collider.proxy->changed |= changed;
    if (!std::exchange(collider.proxy->moved, true)) {
        moved.push_back(collider);
    }
}

void PhysicsWorld::Sync() {
    for (const Ref<Collider>& collider : moved) {
        if (collider && collider->proxy && std::exchange(collider->proxy->moved, false)) {
            Sync(*collider->proxy);
        }
    }
    moved.clear();
}

void PhysicsWorld::PlaceMesh(ColliderProxy& proxy) {
    const Object& object = proxy.collider->GetObject();
    if (const Vec3 scale = object.WorldScale(); !proxy.shape || scale != proxy.builtScale) {
        proxy.builtScale = scale;
        const std::shared_ptr<BuiltMesh> built = BuildMesh(proxy.collider->GetShape().mesh, scale);
        proxy.shape = std::shared_ptr<btCollisionShape>(built, built->shape.get());
        proxy.object.setCollisionShape(proxy.shape.get());
        proxy.lastMet.clear();
    }
    proxy.solid = Solid::Of(*proxy.collider);
    proxy.object.setWorldTransform(ToBullet(object.GetPose()));
}

std::shared_ptr<BuiltMesh> PhysicsWorld::BuildMesh(const std::shared_ptr<const Mesh>& mesh, Vec3 scale) {
    const std::pair<const Mesh*, std::array<float, 3>> key{mesh.get(), {scale.x, scale.y, scale.z}};
    // One that is gone may have left its address to this one.
    if (const auto known = builtMeshes.find(key); known != builtMeshes.end() && known->second->mesh.lock() == mesh) {
        return known->second;
    }
    std::erase_if(builtMeshes, [](const auto& entry) { return entry.second->mesh.expired(); });
    auto built = std::make_shared<BuiltMesh>();
    built->mesh = mesh;
    const auto corner = [&](size_t i) { return ToBullet(mesh->vertices[mesh->indices[i]].position * scale); };
    for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
        built->triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    built->shape = std::make_unique<btBvhTriangleMeshShape>(&built->triangles, true);
    builtMeshes[key] = built;
    return built;
}

void PhysicsWorld::Sync(ColliderProxy& proxy) {
    const Collider& collider = *proxy.collider;
    const Solid placed = Solid::Of(collider);
    const bool resized = placed.halfSize != proxy.solid.halfSize;
    if (proxy.inWorld && (proxy.changed || resized)) {
        Leave(proxy);
    }
    placed.IsMesh() ? PlaceMesh(proxy) : proxy.Set(placed);

    if (proxy.inWorld) {
        if (!proxy.isMovingTrigger) {
            world.updateSingleAabb(&proxy.object);
            FileInWorld(proxy);
        }
    } else {
        const Ref<Body> formerBody = std::exchange(proxy.body, collider.AttachedBody());
        for (const Ref<Body>& body : {formerBody, proxy.body}) {
            if (body) {
                Rebuild(*body);
            }
        }
        // Who hears that its overlaps stay may have changed with the body.
        if (formerBody.Get() != proxy.body.Get() && !proxy.touching.empty()) {
            staying.reset();
        }
        proxy.isMover = IsMover(collider);
        Enter(proxy);
        proxy.changed = false;
    }
    File(proxy);
    if (!std::exchange(proxy.needsTriggerCheck, true)) {
        triggerChecks.push_back(proxy.collider);
    }
}

std::vector<ColliderProxy*> PhysicsWorld::Near(const Bounds& bounds) {
    Sync();
    gathered.clear();
    GatherMeeting gather(bounds, gathered);
    for (const btDbvt* tree : {&movingSearchTree, &stillSearchTree}) {
        tree->collideTV(tree->m_root, btDbvtVolume::FromMM(gather.min, gather.max), gather);
    }
    AddMovingTriggers(bounds, gathered);
    return Sorted(gathered);
}

std::vector<ColliderProxy*> PhysicsWorld::Along(Ray ray, float distance, float radius) {
    Sync();
    gathered.clear();
    // As Bullet would search its own tree of them, by the same test of the same rooms.
    Gather gather(gathered);
    for (int axis = 0; axis < 3; ++axis) {
        gather.inverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
        gather.signs[axis] = gather.inverse[axis] < 0;
    }
    gather.length = distance;
    const Vec3 end = ray.origin + ray.direction * distance;
    gather.from = ToBullet(ray.origin);
    gather.to = ToBullet(end);
    gather.aabbMin = ToBullet(Vec3(-radius));
    gather.aabbMax = ToBullet(Vec3(radius));
    for (const btDbvt* tree : {&movingSearchTree, &stillSearchTree}) {
        tree->rayTestInternal(tree->m_root, gather.from, gather.to, gather.inverse, gather.signs, gather.length,
                              gather.aabbMin, gather.aabbMax, rayStack, gather);
    }
    Bounds swept;
    swept.Include(ray.origin);
    swept.Include(end);
    AddMovingTriggers({swept.min - radius, swept.max + radius}, gathered);
    return Sorted(gathered);
}

bool PhysicsWorld::IsMover(const Collider& collider) {
    if (collider.proxy && !collider.proxy->changed) {
        return collider.proxy->isMover;
    }
    return collider.AttachedBody() || collider.GetObject().GetInParent<Mover>();
}

bool PhysicsWorld::Ignores(const Collider& a, const Collider& b) const {
    return (ignoredLayers[a.GetObject().Layer()] & Physics::LayerBit(b.GetObject().Layer())) ||
           std::ranges::any_of(ignoredPairs, [&](const auto& pair) {
               return (pair.first.Get() == &a && pair.second.Get() == &b) ||
                      (pair.first.Get() == &b && pair.second.Get() == &a);
           });
}

void PhysicsWorld::Step() {
    Sync();
    Rebalance(stillSearchTree, stillSearchChanges);
    bool anyAwake = false;
    for (Body* body : fallingBodies) {
        anyAwake |= PrepareBody(*body);
    }
    if (anyAwake) {
        world.stepSimulation(Time::kFixedStep, 0);
        for (Body* body : fallingBodies) {
            ReadBody(*body);
        }
        ReportCollisions();
    }
    ReportTriggers();
}

void PhysicsWorld::ReportCollisions() {
    std::map<PairKey, Pair> now;
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher->getManifoldByIndexInternal(i);
        const Collider* a = ColliderOf(*manifold.getBody0());
        const Collider* b = ColliderOf(*manifold.getBody1());
        if (manifold.getNumContacts() > 0 && a && b && a->proxy && b->proxy) {
            now[std::minmax(a->proxy->serial, b->proxy->serial)] = {a->proxy->collider, b->proxy->collider};
        }
    }
    const std::map<PairKey, Pair> before = std::exchange(contacts, now);
    for (const auto& [key, pair] : before) {
        if (!now.contains(key)) {
            Tell(pair, &Component::OnCollisionExit);
        }
    }
    for (const auto& [key, pair] : now) {
        if (!before.contains(key)) {
            Tell(pair, &Component::OnCollisionEnter);
        }
    }
}

bool PhysicsWorld::CanTrigger(const ColliderProxy& a, const ColliderProxy& b) const {
    const bool sameThing = &a.collider->GetObject() == &b.collider->GetObject() || (a.body && a.body == b.body);
    return (a.collider->IsTrigger() || b.collider->IsTrigger()) && (a.isMover || b.isMover) && !sameThing &&
           !Ignores(*a.collider, *b.collider);
}

void PhysicsWorld::File(ColliderProxy& proxy) {
    if (proxy.isStill) {
        DisturbStill(proxy.bounds);
    }
    proxy.bounds = proxy.solid.GetBounds();
    proxy.isStill = !proxy.isMover;
    if (proxy.isStill) {
        DisturbStill(proxy.bounds);
    }
    KeepLeaf(triggerTree, proxy.triggerLeaf, proxy.collider->IsTrigger(), proxy.bounds, &proxy);
    KeepLeaf(moverTree, proxy.moverLeaf, proxy.isMover, proxy.bounds, &proxy);
}

void PhysicsWorld::DisturbStill(const Bounds& bounds) {
    bool disturbed = false;
    for (ColliderProxy* keeper : stillKeepers) {
        if (keeper->stillReach && keeper->stillReach->Intersects(bounds)) {
            keeper->stillReach.reset();
            disturbed = true;
        }
    }
    if (disturbed) {
        std::erase_if(stillKeepers, [](const ColliderProxy* keeper) { return !keeper->stillReach; });
    }
}

void PhysicsWorld::AroundMovingTrigger(ColliderProxy& proxy, std::vector<ColliderProxy*>& found) {
    const Bounds& bounds = proxy.bounds;
    const Bounds& reach = proxy.stillReach.value_or(Bounds{});
    if (!(reach.Contains(bounds.min) && reach.Contains(bounds.max))) {
        const Bounds around{bounds.min - kStillReach, bounds.max + kStillReach};
        std::vector<ColliderProxy*> still = Near(around);
        // By its own bounds, so that whatever it keeps is let go when that moves or goes.
        std::erase_if(still,
                      [&](const ColliderProxy* other) { return !other->isStill || !other->bounds.Intersects(around); });
        if (!proxy.stillReach) {
            stillKeepers.push_back(&proxy);
        }
        proxy.stillReach = around;
        proxy.stillNear = std::move(still);
    }
    const btVector3 min = ToBullet(bounds.min);
    const btVector3 max = ToBullet(bounds.max);
    found.clear();
    Leaves leaves(VolumeOf(bounds, 0), found);
    moverTree.collideTV(moverTree.m_root, leaves.volume, leaves);
    std::erase_if(found, [&](const ColliderProxy* other) { return !Meets(*other, min, max); });
    std::ranges::copy_if(proxy.stillNear, std::back_inserter(found),
                         [&](const ColliderProxy* other) { return Meets(*other, min, max); });
    std::ranges::sort(found, {}, &ColliderProxy::serial);
}

void PhysicsWorld::Unfile(ColliderProxy& proxy) {
    KeepLeaf(triggerTree, proxy.triggerLeaf, false, {}, &proxy);
    KeepLeaf(moverTree, proxy.moverLeaf, false, {}, &proxy);
}

void PhysicsWorld::Candidates(ColliderProxy& proxy, std::vector<ColliderProxy*>& found) {
    if (proxy.collider->IsTrigger() && proxy.isMover) {
        AroundMovingTrigger(proxy, found);
        return;
    }
    // A mover looks among the triggers; a trigger that stays, and scenery, which sets off only a trigger that moves,
    // among the movers.
    const btDbvt& among = proxy.isMover ? triggerTree : moverTree;
    found.clear();
    Leaves leaves(VolumeOf(proxy.bounds, kLeafPadding), found);
    among.collideTV(among.m_root, leaves.volume, leaves);
    std::ranges::sort(found, {}, &ColliderProxy::serial);
}

void PhysicsWorld::Part(ColliderProxy& a, ColliderProxy& b) {
    std::erase(a.touching, &b);
    std::erase(b.touching, &a);
    overlaps.erase(std::minmax(a.serial, b.serial));
    staying.reset();
}

/// Only colliders that moved or changed are looked at; all other pairs stay as they were.
void PhysicsWorld::ReportTriggers() {
    Sync();
    std::vector<Pair> entered;
    std::vector<Pair> left;
    // Those that are checked now, in a list kept from step to step; what moves meanwhile is checked at the next step.
    checking.clear();
    checking.swap(triggerChecks);
    for (const Ref<Collider>& collider : checking) {
        if (!collider || !collider->proxy || !std::exchange(collider->proxy->needsTriggerCheck, false)) {
            continue;
        }
        ColliderProxy& proxy = *collider->proxy;
        std::vector<ColliderProxy*>& inside = candidates;
        Candidates(proxy, inside);
        std::erase_if(inside,
                      [&](ColliderProxy* other) { return !CanTrigger(proxy, *other) || !Overlaps(proxy, *other); });
        const uint64_t check = ++triggerCheckCount;
        for (ColliderProxy* other : inside) {
            other->foundInside = check;
        }
        const auto hasLeft = [&](const ColliderProxy* other) { return other->foundInside != check; };
        // Over a copy, as parting changes the list; mostly nothing has left, and no copy is needed.
        if (std::ranges::any_of(proxy.touching, hasLeft)) {
            for (ColliderProxy* other : std::vector(proxy.touching)) {
                if (hasLeft(other)) {
                    Part(proxy, *other);
                    left.emplace_back(collider, other->collider);
                }
            }
        }
        for (ColliderProxy* other : proxy.touching) {
            other->foundTouching = check;
        }
        // What it touches already has its pair.
        for (ColliderProxy* other : inside) {
            if (other->foundTouching != check &&
                overlaps.try_emplace(std::minmax(proxy.serial, other->serial), collider, other->collider).second) {
                other->foundTouching = check;
                proxy.touching.push_back(other);
                other->touching.push_back(&proxy);
                entered.emplace_back(collider, other->collider);
                staying.reset();
            }
        }
    }
    if (!staying || stayingHearing != Object::HearingRevision()) {
        const uint8_t stay = Component::TouchBit(&Component::OnTriggerStay);
        const auto hears = [&](const Ref<Collider>& collider) {
            if (!collider || !collider->proxy) {
                return false;
            }
            const Body* body = collider->proxy->body.Get();
            return collider->GetObject().MayHear(stay) || (body && body->GetObject().MayHear(stay));
        };
        auto pairs = std::make_shared<std::vector<StayingPair>>();
        pairs->reserve(overlaps.size());
        for (const auto& [key, pair] : overlaps) {
            pairs->push_back({pair, hears(pair.first), hears(pair.second)});
        }
        staying = std::move(pairs);
        stayingHearing = Object::HearingRevision();
    }
    // As they are now: what is told may end an overlap or begin one.
    const std::shared_ptr<const std::vector<StayingPair>> stayingNow = staying;

    for (const Pair& pair : left) {
        Tell(pair, &Component::OnTriggerExit);
    }
    for (const Pair& pair : entered) {
        Tell(pair, &Component::OnTriggerEnter);
    }
    TellStays(*stayingNow);
}

void PhysicsWorld::TellStays(const std::vector<StayingPair>& pairs) {
    const unsigned hearing = Object::HearingRevision();
    const uint8_t stay = Component::TouchBit(&Component::OnTriggerStay);
    for (const StayingPair& staying : pairs) {
        // A side that came to hear meanwhile is told too.
        if (Object::HearingRevision() != hearing) {
            TellHearing(staying.pair, &Component::OnTriggerStay, stay, true, true);
        } else if (staying.firstHears || staying.secondHears) {
            TellHearing(staying.pair, &Component::OnTriggerStay, stay, staying.firstHears, staying.secondHears);
        }
    }
}

void PhysicsWorld::Tell(const Pair& pair, Callback callback, bool toFirst, bool toSecond) {
    TellHearing(pair, callback, Component::TouchBit(callback), toFirst, toSecond);
}

void PhysicsWorld::TellHearing(const Pair& pair, Callback callback, uint8_t heard, bool toFirst, bool toSecond) {
    Collider* const first = pair.first.Get();
    Collider* const second = pair.second.Get();
    if (!first || !second || !first->proxy || !second->proxy) {
        return;
    }
    const auto tellObject = [&](const Object& object, Collider& other) {
        if (!object.MayHear(heard)) {
            return;
        }
        const std::vector<Component*>& hearers = object.Hearers();
        for (size_t i = 0; i < hearers.size() && object.IsActiveInScene(); ++i) {
            if (Component& component = *hearers[i]; component.Hears(heard)) {
                CallGuarded(component, callback, other);
            }
        }
    };
    const auto tellSide = [&](Collider& own, Collider& other) {
        const Body* body = own.proxy ? own.proxy->body.Get() : nullptr;
        tellObject(own.GetObject(), other);
        if (body && &body->GetObject() != &own.GetObject()) {
            tellObject(body->GetObject(), other);
        }
    };
    const unsigned hearing = Object::HearingRevision();
    if (toFirst) {
        tellSide(*first, *second);
    }
    if (toSecond || Object::HearingRevision() != hearing) {
        tellSide(*second, *first);
    }
}
