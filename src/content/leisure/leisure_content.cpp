/*
 * Builds the three leisure businesses and makes the people that their builders share. MakeVisitor
 * turns a bare object into a visitor with a figure, collider and navigation agent, and
 * AddHeadBoard can then hang a number board on it. AddAskingFigures makes standing passengers
 * instead, with a wish in a bubble and no navigation agent. People are put on the figures' layer
 * last, so that the parts added before are covered, while anything a caller adds later needs the
 * layer set again.
 */
#include "content/leisure/leisure_content.h"

#include "content/kit/figures.h"
#include "content/kit/markers.h"
#include "content/kit/models.h"
#include "content/kit/signs.h"
#include "content/kit/widgets.h"
#include "content/leisure/leisure_parts.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "game/player/layers.h"
#include "game/ui/clear_of_labels.h"
#include "game/ui/toast_placement.h"

void BuildLeisure(MapSite& map) {
    BuildLaundry(map);
    BuildGym(map);
    BuildPool(map);
}

void MakeVisitor(Object& person, std::string_view look, std::shared_ptr<const AnimationGraph> gestures) {
    person.tag = tags::kCustomer;
    kit::Figure(person, look, std::move(gestures));
    person.Add<CapsuleCollider>().SetTrigger(true);
    person.Add<Body>(true);
    auto& agent = person.Add<NavAgent>();
    agent.agentType = Navigation::kAllFloors;
    // The agent starts switched off, so whoever sends the visitor walking has to enable it first.
    agent.SetEnabled(false);
    person.SetLayerOfTree(layers::kFigure);
}

std::vector<Ref<Text>> AddHeadBoard(Object& person) {
    Object& board = kit::Prop(person, "order_board", {0, 2.05f, 0});
    board.name = "OrderBoard";
    board.Add<ClearOfHud>();
    board.Add<ClearOfLabels>();
    board.SetActive(false);
    std::vector<Ref<Text>> numbers;
    for (const float yaw : {0.0f, 180.0f}) {
        // Turning the offset with the face puts the letters at z = 0.035 on one side and -0.035 on
        // the other. Both texts are returned, and a number has to be written to each.
        const Spot face{{0, 0.2f, 0}, yaw};
        numbers.push_back(kit::PlainLettering(board, face.At(Spot{{0, 0, 0.035f}}), {0.5f, 0.28f}, palette::kCream));
    }
    return numbers;
}

std::vector<Ref<Object>> AddAskingFigures(const MapSite& map, Object& building, Vec3 at, std::string_view pictogram) {
    std::vector<Ref<Object>> passengers;
    if (!map.isBeach) {
        return passengers;
    }
    for (int i = 0; i < 2; ++i) {
        Object& person = kit::Point(building, "AskingPassenger", {at + Vec3{-1.2f * float(i), 0, 0}, 200});
        person.SetActive(false);
        // Takes the looks at 6 and 7, so the list needs at least eight.
        kit::Figure(person, kit::GuestLooks().at(6 + i)).Play(i == 0 ? "Talk" : "Confused");
        person.Add<CapsuleCollider>().SetTrigger(true);
        Object& bubble = AddWorldCanvas(person, "Bubble", {0, 2.2f, 0}, {0.5f, 0.5f});
        bubble.Add<ClearOfHud>();
        bubble.Add<ClearOfLabels>();
        kit::Disc(bubble, "Back", Place::Fill(), theme::kCard);
        kit::Icon(bubble, "Wish", pictogram, Place::Fill(8));
        person.SetLayerOfTree(layers::kFigure);
        passengers.push_back(person);
    }
    return passengers;
}
