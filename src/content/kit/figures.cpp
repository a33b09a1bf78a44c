/*
 * Turns an object into a person from a look in figures.json. MeshOf joins the body and the worn
 * models into one mesh, recoloured for the look, and gives each vertex the number of its joint.
 * That number is a place in the skeleton's list of parts, so Figure fills the renderer's joints in
 * the same order. Figure also adds two Animators, one for gestures and one for the legs, and a
 * Gait that matches the legs to the gesture and to the distance covered in each frame.
 */
#include "content/kit/figures.h"

#include "content/kit/figure_clips.h"
#include "content/kit/memo.h"
#include "content/kit/model_meshes.h"
#include "engine/animation/animator.h"
#include "engine/data/assets.h"
#include "engine/render/mesh_renderer.h"

namespace kit {
namespace {

constexpr const char* kLooksFile = "figures.json";
constexpr float kCullDistance = 70;

// One person in the looks file. The five colours replace fixed colour names in the models, as
// listed in MeshOf.
struct Look {
    std::string name;
    bool isGuest = false;
    Color skin, hair, top, bottom, accent;
    /// The models worn over the body, without their "figure_".
    std::vector<std::string> wear;

    void Fields(Archive& archive) {
        archive("name", name);
        archive("isGuest", isGuest);
        archive("skin", skin);
        archive("hair", hair);
        archive("top", top);
        archive("bottom", bottom);
        archive("accent", accent);
        archive("wear", wear);
    }
};

/// Moves the legs by how fast the figure really goes, so that its feet never slide.
class Gait : public Component {
public:
    Ref<Animator> gestures;
    Ref<Animator> legs;

    // Starts afresh from where the figure is now, so that a move made while this was disabled does
    // not count as walking.
    void OnEnable() override {
        lastPosition = Position();
        speed = 0;
    }

    void OnLateUpdate() override {
        constexpr float kSlowestWalk = 0.25f;
        constexpr float kSlowestRun = 3.6f;
        constexpr float kWalkStride = 1.7f;
        constexpr float kRunStride = 2.6f;
        constexpr float kTeleportDistance = 1.5f;

        const Vec3 position = Position();
        // The new position is stored even when the frame is skipped below, so a teleport is seen
        // once and the next frame measures from its end.
        const float moved = Length(Flat(position - std::exchange(lastPosition, position)));
        const float seconds = Time::Delta();
        // A frame without time would divide by zero, and a jump of more than 1.5 m is no step.
        // Both leave the speed and the legs' state as they were.
        if (seconds <= 0 || moved > kTeleportDistance) {
            return;
        }
        // Closes part of the gap in each frame, so that an uneven step does not flick the legs
        // between states: at 60 frames a second, 14 / 60 or about 0.23 of it.
        speed = Lerp(speed, moved / seconds, 14 * seconds);
        const Gesture& gesture = Classify(gestures->State());
        const bool runs = speed > kSlowestRun;
        std::string_view state =
            runs ? (gesture.armsAreFree ? "Run" : "RunBusy") : (gesture.armsAreFree ? "Walk" : "WalkBusy");
        // Each check from here on overrides the ones before: sitting wins over any speed, lying
        // over sitting, and jogging over all.
        if (gesture.sits || speed < kSlowestWalk) {
            state = gesture.sits ? "Sit" : "Stand";
        }
        if (gesture.lies) {
            state = "Lie";
        }
        if (gesture.jogs) {
            state = "Run";
        }
        // Addresses are compared first, which is cheap; the text is read only when one has
        // changed. Equal literals at different addresses cost no more than one extra comparison.
        if (const std::string& shown = legs->State(); &shown != matchedState || state.data() != matchedName) {
            if (shown != state) {
                legs->CrossFade(state, 0.15f);
            }
            // Read again after CrossFade, because the legs may now report another state's name.
            matchedState = &legs->State();
            matchedName = state.data();
        }
        // The clips last one second, so this is strides per second. Walking at 1.7 m/s plays at 1
        // and running at 5.2 m/s at 2, while a jog on the spot stays at 3.6 / 2.6, about 1.4.
        legs->speed = gesture.jogs ? kSlowestRun / kRunStride : speed / (runs ? kRunStride : kWalkStride);
    }

private:
    /// What the legs make of the arms' state.
    struct Gesture {
        // Lets the legs' clip swing the arms; otherwise the "Busy" twin is chosen.
        bool armsAreFree = false;
        bool sits = false;
        /// On the back, as on a bench.
        bool lies = false;
        /// Running on the spot, as on a treadmill's belt: at a run's slowest pace.
        bool jogs = false;
    };

    /// The states' names are the graph's own, so the last one is known by its address.
    const Gesture& Classify(const std::string& name) {
        if (&name != classified) {
            const std::string_view gesture = name;
            classified = &name;
            // Free arms need one of these exact names, while the other three go by how the name
            // begins, so that a graph may have several ways to sit, lie or jog.
            known = {.armsAreFree = gesture == "Idle" || gesture == "Walk" || gesture == "Run" || gesture == "Working",
                     .sits = gesture.starts_with("Sit"),
                     .lies = gesture.starts_with("Lie"),
                     .jogs = gesture.starts_with("Jog")};
        }
        return known;
    }

    Vec3 lastPosition;
    float speed = 0;
    // The address of the name that `known` was worked out from. It is only compared, and null
    // matches no name, so the first call always classifies.
    const std::string* classified = nullptr;
    /// The legs' state and the name last found to be its own. Neither name ever changes, so while the legs stay in
    /// that state and that name is wanted, there is nothing to compare.
    const std::string* matchedState = nullptr;
    const char* matchedName = nullptr;
    Gesture known;
};

const std::vector<Look>& Looks() {
    static const auto looks = Assets::Load<std::vector<Look>>(kLooksFile);
    return looks;
}

const Model& Skeleton() {
    return ModelLibrary::Shipped().Get("figure_skeleton");
}

// The joint's number is its index in the skeleton's parts. A worn model may therefore use only
// part names that the skeleton has; another name is rejected under that model's file.
int JointNamed(std::string_view name, const Model& wornModel) {
    const auto joint = std::ranges::find(Skeleton().parts, name, &Model::Part::name);
    if (joint == Skeleton().parts.end()) {
        Assets::Reject(wornModel.file, wornModel.name + " has a part that is no joint");
    }
    return int(joint - Skeleton().parts.begin());
}

/// With `jointed`, each vertex is given from its joint; without, the figure just stands there.
Mesh MeshOf(std::string_view lookName, bool jointed) {
    const auto look = std::ranges::find(Looks(), lookName, &Look::name);
    if (look == Looks().end()) {
        Assets::Reject(kLooksFile, "there is no look called " + std::string(lookName));
    }
    const std::vector<Recolour> colours{{"peach", look->skin},
                                        {"brown", look->hair},
                                        {"blue", look->top},
                                        {"navy", look->bottom},
                                        {"coral", look->accent}};
    std::vector<std::string> worn = look->wear;
    // The look's list is copied because the body, which every look has, is added to it.
    worn.emplace_back("body");

    Mesh mesh;
    for (const std::string& name : worn) {
        const Model& model = ModelLibrary::Shipped().Get("figure_" + name);
        for (const Model::Piece& piece : model.pieces) {
            // Without joints, every piece takes joint 0 and so is shifted by the same pivot, which
            // keeps the figure in one piece.
            const int joint = jointed ? JointNamed(model.parts[piece.part].name, model) : 0;
            const size_t first = mesh.vertices.size();
            // Taking the pivot away makes positions relative to the joint: with a pivot 1.4 m up,
            // a point at 1.5 m ends up at 0.1 m.
            AddPiece(mesh, piece, colours, Compose(-Skeleton().parts[joint].pivot));
            // Only the vertices that this piece has just added get its joint; earlier ones keep
            // theirs.
            for (size_t i = first; i < mesh.vertices.size(); ++i) {
                mesh.vertices[i].joint = joint;
            }
        }
    }
    return mesh;
}

} // namespace

const std::vector<std::string>& GuestLooks() {
    return Memo(0, [] {
        std::vector<std::string> names;
        for (const Look& look : Looks()) {
            if (look.isGuest) {
                names.push_back(look.name);
            }
        }
        return names;
    });
}

std::shared_ptr<const Mesh> FigureMesh(std::string_view look) {
    // The key is a string of its own, since the table outlives the view. Figures of the same look
    // share one mesh.
    return Memo(std::string(look), [&] { return std::make_shared<const Mesh>(MeshOf(look, true)); });
}

Animator& Figure(Object& person, std::string_view look, std::shared_ptr<const AnimationGraph> gestureGraph) {
    // This comes first, because the joints and "Stride" are then looked up by name under the
    // person.
    Dress(person, Skeleton().name);
    MeshRenderer& renderer = person.Add<MeshRenderer>(FigureMesh(look));
    renderer.cullDistance = kCullDistance;
    for (const Model::Part& part : Skeleton().parts) {
        // The first joint is the person itself and the rest are its parts, in the skeleton's
        // order. Any other order would tie vertices to the wrong parts.
        renderer.joints.push_back(renderer.joints.empty() ? Ref<Object>(person) : person.Find(part.name));
    }
    Shadow(person, {0.45f, 0.4f});

    Animator& gestures = person.Add<Animator>(gestureGraph ? std::move(gestureGraph) : GestureGraph());
    Animator& legs = person.Find("Stride")->Add<Animator>(GaitGraph());
    gestures.cosmetic = legs.cosmetic = true;
    Gait& gait = person.Add<Gait>();
    gait.gestures = gestures;
    gait.legs = legs;
    return gestures;
}

Sprite Portrait(std::string_view look) {
    // The name is captured as a string, so the builder does not depend on the caller's view. The
    // mesh is made without joints, as this renderer is given none.
    const auto build = [look = std::string(look)](Object& object) {
        object.Add<MeshRenderer>(std::make_shared<const Mesh>(MeshOf(look, false)));
    };
    return Sprite::OfModel("portrait " + std::string(look), build,
                           {.direction = {0.3f, 0.08f, 1}, .frame = {{-0.3f, 1.2f, -0.1f}, {0.3f, 1.9f, 0.1f}}});
}

} // namespace kit
