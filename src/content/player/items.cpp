// The prefabs and pictures of furniture and paint.

#include "content/kit/surfaces.h"
#include "content/player/fixtures.h"
#include "content/player/player_content.h"
#include "engine/data/assets.h"
#include "engine/navigation/navigation.h"
#include "engine/render/mesh_renderer.h"
#include "game/environment/paint_box.h"
#include "game/motel/placable_bed_sheet.h"

namespace {

/// The longest side of anything in the hand.
constexpr float kSizeInHand = 0.5f;
/// Thinner colliders are hard to aim at and fall through floors.
constexpr float kThinnestCollider = 0.04f;
/// Anything lower is stepped over and casts no shadow.
constexpr float kKneeHeight = 0.25f;

// Read from the item's details by DetailsOf. An item without details keeps these defaults and
// becomes a plain piece of furniture, as does one whose kind is none of the three.
struct FurnitureDetails {
    /// "bed", "rug", "sheet", or empty.
    std::string kind;
    /// The height of a bed's mattress.
    float top = 0;

    void Fields(Archive& archive) {
        archive("kind", kind);
        archive("top", top);
    }
};

struct PaintDetails {
    std::string surface;
    std::string colour;

    void Fields(Archive& archive) {
        archive("surface", surface);
        archive("colour", colour);
    }
};

// Names the item and the data file of its category, so that the bad entry can be found. It never
// returns, which lets callers use the checked values right after it.
[[noreturn]] void Reject(const ItemData& item, std::string_view why) {
    Assets::Reject(fmt::format("DataLoad/{}.json", NameOf(item.mainCatID)), fmt::format("{}: {}", item.itemName, why));
}

// Null details are not read at all and give the defaults. A reading error is passed on through
// Reject, which adds the item's name to it.
template <class Details>
Details DetailsOf(const ItemData& item) {
    Details details;
    try {
        if (!item.details.IsNull()) {
            Archive::Read(item.details, details, true);
        }
    } catch (const DataError& error) {
        Reject(item, error.what());
    }
    return details;
}

/// Its collider ends at the mattress, and over that lies the trigger that takes a sheet.
void MakeBed(Object& bed, float top) {
    BoxCollider& frame = *bed.Get<BoxCollider>();
    const Vec3 size{frame.Size().x, top, frame.Size().z};
    // Half the height as the centre puts the collider's underside at 0: a mattress at 0.5 gives a
    // box from 0 to 0.5, however high the headboard is.
    frame.Resize(size, {frame.Center().x, top / 2, frame.Center().z});

    constexpr float kTriggerHeight = 0.1f;
    Object& mattress = bed.AddChild("BedTop", kUp * top);
    mattress.tag = tags::kBedTop;
    mattress.SetLayer(layers::kPlacingPoint);
    mattress.Add<BoxCollider>(Vec3(size.x, kTriggerHeight, size.z)).SetTrigger(true);
    // The model itself has to bring a child "Sheet", so the bed must be dressed before this.
    mattress.Add<ObjectPlacingPoint>().placingPoint = bed.Find("Sheet");
}

void BuildSheet(Object& object, const std::string& model) {
    auto& sheet = object.Add<PlacableBedSheet>();
    MakeCarriable(sheet, model);
    // Only the bed's top takes the sheet. The bed itself is tagged as furniture, which is why that
    // tag is ignored.
    sheet.placableTags.emplace_back(tags::kBedTop);
    sheet.ignoredTags.emplace_back(tags::kFurniture);
    // It dips into the bed's trigger while it rests on it.
    BoxCollider& collider = *object.Get<BoxCollider>();
    // The centre stays, so the extra 0.04 of height is shared out: the box reaches 0.02 lower and
    // 0.02 higher than before.
    collider.Resize(collider.Size() + kUp * kThinnestCollider, collider.Center());

    // A second look for the same object, hidden while the sheet is still carried about.
    sheet.placedBedSheet = object.AddChild("Laid");
    kit::Dress(*sheet.placedBedSheet, model + "_laid");
    sheet.placedBedSheet->SetActive(false);
}

void BuildFurniture(Object& object, const std::string& model, const FurnitureDetails& details) {
    // A sheet has its own component in place of PlacableItem, so it leaves before the rotation and
    // the tags below are set.
    if (details.kind == "sheet") {
        BuildSheet(object, model);
        return;
    }
    auto& item = object.Add<PlacableItem>();
    MakeCarriable(item, model);
    // It comes out facing whoever has just walked into a room.
    item.currentRotation = 180;
    object.tag = details.kind == "rug" ? tags::kRug : tags::kFurniture;
    if (details.kind == "rug") {
        // Appended, so that tags already ignored stay in the list.
        item.ignoredTags.insert(item.ignoredTags.end(), {tags::kFurniture, tags::kBedTop});
    } else if (details.kind == "bed") {
        // Comes after MakeCarriable, whose collider it cuts down to the mattress.
        MakeBed(object, details.top);
    }
}

/// Shows the paint on the band and lid of a dressed can.
MeshRenderer& ShowPaintOnCan(Object& can, const std::shared_ptr<Material>& paint) {
    // "Label" is a part of the can's model, so the can must be dressed before this is called.
    MeshRenderer& label = *can.Find("Label")->Get<MeshRenderer>();
    label.material = paint;
    return label;
}

/// A can in front of a sample of what it paints.
void BuildPaintPicture(Object& stage, const std::shared_ptr<Material>& paint) {
    // Half of its height of 1.4 is 0.7, so the sample stands on the ground, 0.4 behind the can.
    Object& sample = stage.AddChild("Sample", {0, 0.7f, -0.4f});
    sample.Add<MeshRenderer>(kit::BoxMesh({1.5f, 1.4f, 0.06f}), paint);
    Object& can = stage.AddChild("Can", {-0.42f, 0, 0});
    can.SetLocalScale(1.7f);
    kit::Dress(can, "paint_can");
    ShowPaintOnCan(can, paint);
}

} // namespace

void MakeCarriable(ItemPickandPlace& item, std::string_view model, const std::vector<kit::Recolour>& recolour) {
    Object& object = item.GetObject();
    object.SetLayer(layers::kItem);
    kit::Dress(object, model, recolour);

    Bounds bounds = kit::ModelBounds(model);
    // Only the top is raised: a rug 0.01 thick gets a box 0.04 high with its underside where it
    // was.
    bounds.max.y = std::max(bounds.max.y, bounds.min.y + kThinnestCollider);
    const Vec3 size = bounds.Size();
    object.Add<BoxCollider>(bounds);
    object.Add<Body>();
    object.Add<Outline>();
    if (size.y > kKneeHeight) {
        kit::Shadow(object, {size.x, size.z}, Flat(bounds.Center()));
        // Disabled at first, so a new item does not stand in the way of navigation until something
        // enables it.
        object.Add<NavObstacle>(size, bounds.Center()).SetEnabled(false);
    }

    item.defaultLayer = layers::kItem;
    item.canPlaceDynamically = true;
    // Shrinks large things and never enlarges small ones: a longest side of 2 gives 0.25, one of
    // 0.3 stays at 1. The least collider height above also keeps the divisor from being zero.
    item.camChildScale = std::min(1.0f, kSizeInHand / std::max({size.x, size.y, size.z}));
    item.placeParticleScale = size;
    item.particleDelta = bounds.Center();
    item.itemPickSound = "pick";
    item.itemThrowSound = "throw";
}

void DressFurniture(ItemData& item) {
    if (!kit::HasModel(item.model)) {
        Reject(item, "there is no model named " + item.model);
    }
    item.itemSprite = kit::Picture(item.model);
    // The details are read now, while the item is being dressed, and not when the prefab is first
    // built, so bad data shows up early. Model and details are copied into the function, which
    // therefore does not need the item later.
    item.itemPrefab = {item.itemName, [model = item.model, details = DetailsOf<FurnitureDetails>(item)](
                                          Object& object) { BuildFurniture(object, model, details); }};
}

void DressPaint(ItemData& item) {
    const auto details = DetailsOf<PaintDetails>(item);
    const std::optional<kit::Surface> surface = kit::FindSurface(details.surface);
    const std::optional<Color> colour = palette::Find(details.colour);
    if (!surface || !colour) {
        Reject(item, "its details need a known surface and colour");
    }
    // One material is shared by the item, its picture and the label of each can, so a change to it
    // shows on all of them.
    const auto paint = std::make_shared<Material>(Material{.texture = kit::SurfaceTexture({*surface, *colour})});
    item.PaintMaterial = paint;
    item.itemSprite =
        Sprite::OfModel("paint " + item.itemName, [paint](Object& stage) { BuildPaintPicture(stage, paint); },
                        {.direction = {0.3f, 0.25f, 1}});
    item.itemPrefab = {item.itemName, [paint](Object& object) {
                           auto& can = object.Add<PaintBox>();
                           MakeCarriable(can, "paint_can");
                           // Has to follow MakeCarriable, which switches this on.
                           can.canPlaceDynamically = false;
                           can.throwForceMul = 0.5f;
                           can.label = ShowPaintOnCan(object, paint);
                       }};
}
