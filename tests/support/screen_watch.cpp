#include "support/screen_watch.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <regex>

#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/roster.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"
#include "game/cruise/cruise_manager.h"
#include "game/player/layers.h"
#include "game/player/player_interaction.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/progression/tutorial_guide.h"
#include "game/progression/tutorial_targets.h"
#include "game/ui/hud_messages.h"
#include "game/ui/pop_up_queue.h"
#include "game/ui/toast_placement.h"
#include "game/ui/ui_controller.h"

namespace {

/// Words for whoever a business serves.
const std::regex kCustomer("\\b(customers?|guests?|shoppers?|passengers?|clients?|visitors?|diners?|drivers?)\\b",
                           std::regex::icase);
/// Words that say where, or which one.
const std::regex kPlace(
    "\\b(reception|desk|counter|till|checkout|room|cabin|motel|ship|deck|lobby|cafe|kitchen|table|tray|laundry|"
    "washer|dryer|gym|pool|spa|gas|pump|fuel|car wash|wash|bay|cinema|hall|ticket|window|booth|snack|supermarket|"
    "store|shop|clothing|clothes|rack|shelf|parking|park|queue|line|door|bar|this|next|[0-9]+)\\b",
    std::regex::icase);
/// What a picture's corner sees of a rectangle: a pixel or two in common is only a touch.
constexpr float kTouch = 2;
/// Half the side of the square round where the tutorial's pointer bobs, in canvas units.
constexpr float kPointerHalfSide = 12;
/// Across a bubble on the screen, in canvas units, below which it is too small to read: far off, a bubble shows only
/// where to go, and the HUD hides no words of it.
constexpr float kReadableBubble = 20;
/// A hint that passes under a button as the player turns is no fault; one that stays hidden this long is.
constexpr float kLastingSeconds = 2;
/// A backdrop this large a share of the screen shades all that is drawn under it.
constexpr float kBackdrop = 0.9f;
/// Signs this near are the ones that the player reads, as the board before them; in metres.
constexpr float kReadingDistance = 6;
/// The share of a label that another may hide before the two read over each other.
constexpr float kOverEachOther = 0.25f;

std::string WithoutTags(const std::string& text) {
    static const std::regex kTag("<[^>]*>");
    return std::regex_replace(text, kTag, "");
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x + kTouch < b.max.x && b.min.x + kTouch < a.max.x && a.min.y + kTouch < b.max.y &&
           b.min.y + kTouch < a.max.y;
}

bool IsWithin(const Object* object, const Object& outer) {
    for (; object; object = object->Parent().Get()) {
        if (object == &outer) {
            return true;
        }
    }
    return false;
}

/// Whether it draws anything that hides what lies under it.
bool Hides(const UiNode& node) {
    if (node.alpha < 0.05f || !node.VisibleRect()) {
        return false;
    }
    if (node.parts.text && node.parts.text->IsEnabled()) {
        return !node.parts.text->text.empty() && node.parts.text->color.a > 0.05f;
    }
    return node.parts.image && node.parts.image->IsEnabled() && node.parts.image->color.a > 0.05f &&
           node.parts.image->fillAmount > 0;
}

bool IsOnFoot() {
    return !Scene::Find<FreeCursor>();
}

/// What the tutorial draws of its own, which may lie over anything: its marks, but not its words, which must stand
/// where they hide nothing that it points at.
bool IsGuidesOwn(const Object* object) {
    const TutorialGuide& guide = *GameTutorialManager::instance->guide;
    if (IsWithin(object, guide.overlayInstructionCntnr->GetObject())) {
        return false;
    }
    for (const Object* own : {&guide.screenMarker->GetObject(), &guide.animHandObj->GetObject(),
                              &guide.overlayInstructionCntnr->GetObject(), &guide.cutOutObject->GetObject(),
                              &guide.tutorialOverlayPanel->GetObject()}) {
        if (IsWithin(object, *own)) {
            return true;
        }
    }
    return false;
}

bool IsCrosshair(const Object* object) {
    for (; object; object = object->Parent().Get()) {
        if (object->name == "Crosshair") {
            return true;
        }
    }
    return false;
}

bool IsToast(const Object* object) {
    const Ref<ClearOfDialogs> toast = object->GetInParent<ClearOfDialogs>();
    return toast && toast->IsEnabled();
}

/// The topmost thing of the screen's interface drawn at this pixel, apart from the look pad that spans it all, the
/// crosshair and the tutorial's own marks; and but for the toasts, which come and go over the world, if so asked.
const Object* DrawnAt(const UiTree& screen, Vec2 point, bool withToasts = true) {
    const std::vector<UiNode>& nodes = screen.Nodes();
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        const std::optional<Rect> rect = node->VisibleRect();
        if (!rect || !rect->Contains(point) || !Hides(*node) || dynamic_cast<Touchpad*>(node->parts.control) ||
            IsCrosshair(node->parts.object) || IsGuidesOwn(node->parts.object) ||
            (!withToasts && IsToast(node->parts.object))) {
            continue;
        }
        return node->parts.object;
    }
    return nullptr;
}

/// A picture across the screen, such as a dialog's or a screen's backdrop, which hides or shades all drawn before it.
bool IsBackdrop(const UiNode& node) {
    const std::optional<Rect> rect = node.VisibleRect();
    const Vec2 screen = Screen::Size();
    return node.parts.image && Hides(node) && rect &&
           rect->Size().x * rect->Size().y >= kBackdrop * screen.x * screen.y;
}

/// Where a text's words are drawn: as wide as they are, where its alignment puts them in its rectangle.
std::optional<Rect> WordsOf(const UiNode& node) {
    const std::optional<Rect> rect = node.VisibleRect();
    if (!rect) {
        return std::nullopt;
    }
    const Text& text = *node.parts.text;
    const float scale = rect->Size().x / std::max(node.placement.size.x, 1.0f);
    const float width = std::min(rect->Size().x, text.PreferredSize(text.wrap ? node.placement.size.x : 0).x * scale);
    const float left = rect->min.x + (rect->Size().x - width) * text.align.x;
    return Rect{{left, rect->min.y}, {left + width, rect->max.y}};
}

/// The words drawn under this rectangle before it, other than its own and those that a dialog shades.
std::vector<const Object*> WordsUnder(const UiTree& screen, const Object& over, const Rect& rect) {
    std::vector<const Object*> shades;
    for (const DialogCard* card : Roster<DialogCard>::All()) {
        if (card->shadesWhatIsUnder && card->GetObject().Parent()) {
            shades.push_back(card->GetObject().Parent().Get());
        }
    }
    const std::vector<UiNode>& nodes = screen.Nodes();
    const size_t overAt =
        std::ranges::find_if(nodes, [&](const UiNode& node) { return IsWithin(node.parts.object, over); }) -
        nodes.begin();
    size_t shadedUpTo = 0;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const UiNode& node = nodes[i];
        if (IsWithin(&over, *node.parts.object) || IsWithin(node.parts.object, over)) {
            continue;
        }
        if (std::ranges::find(shades, node.parts.object) != shades.end() || IsBackdrop(node)) {
            shadedUpTo = i;
        }
    }
    // Under a dialog's shade it is out of sight itself, as is whatever it lies on.
    std::vector<const Object*> words;
    for (size_t i = shadedUpTo; i < overAt; ++i) {
        const UiNode& node = nodes[i];
        const std::optional<Rect> at = node.parts.text && Hides(node) ? WordsOf(node) : std::nullopt;
        if (at && Overlap(*at, rect)) {
            words.push_back(node.parts.object);
        }
    }
    return words;
}

/// The part of the screen that an object belongs to, such as the XP bar or a dock of buttons: the largest that holds
/// it below the panels that span the screen.
const Object* PartOf(const UiTree& screen, const Object* object) {
    const Vec2 size = Screen::Size();
    for (const Object* part = object; part; part = part->Parent().Get()) {
        const Ref<Object> outer = part->Parent();
        const UiNode* node = outer ? screen.Find(*outer) : nullptr;
        const std::optional<Rect> rect = node ? node->VisibleRect() : std::nullopt;
        if (!rect || rect->Size().x * rect->Size().y >= kBackdrop * size.x * size.y) {
            return part;
        }
    }
    return object;
}

/// A card that the screen shows of its own, such as a panel, a dock, a readout or a banner: the outermost picture
/// that is not a backdrop, apart from the toasts, which keep clear of cards on their own, and the tutorial's marks.
std::vector<const UiNode*> Cards(const UiTree& screen) {
    std::vector<const UiNode*> cards;
    const std::vector<UiNode>& nodes = screen.Nodes();
    for (size_t i = 0; i < nodes.size();) {
        const UiNode& node = nodes[i];
        const Object* object = node.parts.object;
        // A screen that wants presses, such as a dialog, covers the HUD and the screens under it on purpose.
        if (IsToast(object) || IsCrosshair(object) || object->GetInParent<FreeCursor>() ||
            (GameTutorialManager::instance && IsGuidesOwn(object))) {
            i = std::max(node.end, i + 1);
            continue;
        }
        if (node.parts.image && Hides(node) && !IsBackdrop(node) && !dynamic_cast<Touchpad*>(node.parts.control)) {
            cards.push_back(&node);
            i = std::max(node.end, i + 1);
            continue;
        }
        ++i;
    }
    return cards;
}

std::optional<Vec2> OnScreen(Vec3 point) {
    const Vec3 seen = Camera::Main()->WorldToScreen(point);
    if (seen.z <= 0 || !Rect{{}, Screen::Size()}.Contains(Vec2(seen))) {
        return std::nullopt;
    }
    return Vec2(seen);
}

/// Where a plate in the world shows on the screen: round its corners, turned to the camera for one that faces it.
std::optional<Rect> PlateOnScreen(const Canvas& canvas) {
    const Camera& camera = *Camera::Main();
    const Object& plate = canvas.GetObject();
    if (Length(plate.Position() - camera.Position()) > canvas.cullDistance) {
        return std::nullopt;
    }
    const Vec2 half = canvas.worldSize / canvas.unitsPerMetre / 2.0f;
    std::vector<Vec3> corners;
    if (canvas.faceCamera) {
        // Drawn at its scale, as a bubble that came nearer the eye as it stepped out from under the HUD.
        const Vec3 scale = plate.WorldScale();
        const Vec3 right = camera.GetObject().Right() * half.x * scale.x;
        const Vec3 up = camera.GetObject().Up() * half.y * scale.y;
        corners = {plate.Position() - right - up, plate.Position() + right + up, plate.Position() - right + up,
                   plate.Position() + right - up};
    } else {
        for (const Vec2& sign : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
            corners.push_back(plate.ToWorld(Vec3(half * sign, 0)));
        }
    }
    // A plate partly out of the window shows what is in it, as one at the edge beside the purses.
    std::optional<Rect> seen;
    for (const Vec3& corner : corners) {
        const Vec3 at = camera.WorldToScreen(corner);
        if (at.z <= 0) {
            return std::nullopt;
        }
        seen = seen ? Rect{glm::min(seen->min, Vec2(at)), glm::max(seen->max, Vec2(at))} : Rect{Vec2(at), Vec2(at)};
    }
    const Rect window{{}, Screen::Size()};
    const Rect inWindow{glm::max(seen->min, window.min), glm::min(seen->max, window.max)};
    if (inWindow.min.x >= inWindow.max.x || inWindow.min.y >= inWindow.max.y) {
        return std::nullopt;
    }
    return inWindow;
}

/// A label over a person or a thing that comes and goes with them: a customer's bubble, a car's countdown, an offer to
/// hire over its podium. A sign fixed to a wall or a shelf is part of the scenery.
bool IsLabel(const Canvas& canvas) {
    if (!canvas.inWorld) {
        return false;
    }
    if (canvas.faceCamera || canvas.GetObject().name.find("Bubble") != std::string::npos) {
        return true;
    }
    // Lettering is printed on the face of a thing, as a machine's display or a bucket's tag: it turns with the thing
    // and cannot step out from under the HUD, any more than a sign on a wall.
    if (canvas.GetObject().name == "Lettering") {
        return false;
    }
    for (const Object* holder = canvas.GetObject().Parent().Get(); holder; holder = holder->Parent().Get()) {
        if (holder->Get<NavAgent>() || holder->Get<Body>()) {
            return true;
        }
    }
    return false;
}

/// A label over a person or a thing as the screen shows it, with the bubble or board that it is part of.
struct SeenLabel {
    const Canvas* plate;
    const ClearOfHud* holder;
    Rect at;
    float distance;
};

/// How much of the smaller of two rectangles the other covers.
float SharedShare(const Rect& a, const Rect& b) {
    const Vec2 shared = glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), Vec2(0));
    const float smaller = std::min(a.Size().x * a.Size().y, b.Size().x * b.Size().y);
    return smaller > 0 ? shared.x * shared.y / smaller : 0;
}

/// Whether a plate in the world draws words, or if so asked anything at all, such as an order's burger.
bool Draws(Canvas& canvas, bool wordsOnly) {
    const UiTree plate = UiTree::OfWorldCanvas(canvas);
    return std::ranges::any_of(plate.Nodes(),
                               [&](const UiNode& node) { return (node.parts.text || !wordsOnly) && Hides(node); });
}

/// Whether the eye sees this point of the world, with no wall between.
bool IsInSight(Vec3 point) {
    const Vec3 eye = Camera::Main()->Position();
    const float distance = Distance(eye, point);
    const auto hit = Physics::Raycast({eye, Normalized(point - eye)}, distance, layers::Bit(layers::kDefault),
                                      Physics::Triggers::Ignore);
    return !hit || hit->distance > distance - 0.5f;
}

/// What of the screen's interface hides this rectangle of the world: its middle, or a good part of it.
const Object* CoverOf(const UiTree& screen, const Rect& rect) {
    const Object* middle = DrawnAt(screen, rect.Center(), false);
    const Object* cover = middle;
    int covered = 0;
    for (const float y : {1.0f / 6, 0.5f, 5.0f / 6}) {
        for (const float x : {1.0f / 6, 0.5f, 5.0f / 6}) {
            if (const Object* drawn = DrawnAt(screen, rect.min + rect.Size() * Vec2(x, y), false)) {
                cover = cover ? cover : drawn;
                ++covered;
            }
        }
    }
    return covered >= 3 || middle ? cover : nullptr;
}

/// What the pictures of a story's faults are named after: the story, which several run at once, and the map.
std::string PictureName() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string story = test ? fmt::format("{}_{}", test->test_suite_name(), test->name()) : "watch";
    story = std::regex_replace(story, std::regex("[^A-Za-z0-9]+"), "_");
    const char* map = !UIController::instance ? "menu" : CruiseManager::instance ? "beach" : "desert";
    return fmt::format("watch_{}_{}", story, map);
}

} // namespace

ScreenWatch::ScreenWatch(Player& player) : player(player) {}

ScreenWatch::~ScreenWatch() {
    if (keeping) {
        player.GetOptions().afterFrame = storysAfterFrame;
    }
}

void ScreenWatch::Keep(float everySeconds) {
    every = everySeconds;
    if (std::exchange(keeping, true)) {
        return;
    }
    storysAfterFrame = player.GetOptions().afterFrame;
    player.GetOptions().afterFrame = [this] {
        if (storysAfterFrame) {
            storysAfterFrame();
        }
        if (Time::Now() >= nextLook) {
            nextLook = Time::Now() + every;
            Check();
        }
    };
}

void ScreenWatch::Check() {
    std::erase_if(hiddenSince, [this](const auto& hidden) { return hidden.second.lastSeen < lookedAt; });
    lookedAt = Time::Now();
    CheckNow();
}

void ScreenWatch::NoteIfLasting(const std::string& fault, const std::string& what) {
    const auto hidden = hiddenSince.try_emplace(what.empty() ? fault : what, Hidden{lookedAt, lookedAt}).first;
    hidden->second.lastSeen = lookedAt;
    if (lookedAt - hidden->second.since >= kLastingSeconds) {
        Note(fault);
    }
}

void ScreenWatch::CheckNow() {
    const UiTree screen = UiTree::OfScreen(UiTree::Purpose::Look);

    // Cards that nobody asked for: one at a time, and on top.
    std::vector<const Object*> cards;
    for (const UnrequestedCard* card : Roster<UnrequestedCard>::All()) {
        if (card->unrequested && UiSystem::IsShown(card->GetObject(), screen)) {
            cards.push_back(&card->GetObject());
        }
    }
    for (const Object* card : cards) {
        if (card != cards.front()) {
            Note(fmt::format("{} is up with {}, which nobody asked for either", card->Path(), cards.front()->Path()));
        }
        const Ref<DialogCard> face = card->GetInChildren<DialogCard>();
        const Rect rect = (face ? face->Get<UiRect>() : card->Get<UiRect>())->ScreenRect();
        const Ref<Object> top = UiSystem::HitTest(rect.Center());
        if (top && !IsWithin(top.Get(), *card)) {
            Note(fmt::format("{}, which nobody asked for, is up behind {}", card->Path(), top->Path()));
        }
    }

    if (!UIController::instance || !GameTutorialManager::instance) {
        return; // On the menu, or before the map has started.
    }

    // A card leaves in sight the words of what is open under it, of the HUD and of other cards: a panel over another,
    // a banner over a readout, a list grown over a dock.
    for (const UiNode* card : Cards(screen)) {
        const Object& object = *card->parts.object;
        const Object* part = PartOf(screen, &object);
        for (const Object* words : WordsUnder(screen, object, *card->VisibleRect())) {
            if (PartOf(screen, words) != part) {
                NoteIfLasting(fmt::format("{} lies over the words {}", part->Path(), PartOf(screen, words)->Path()));
            }
        }
    }

    // Messages about a customer say which one, or where.
    const HudMessages& messages = *UIController::instance->messages;
    const TutorialGuide& guide = *GameTutorialManager::instance->guide;
    for (const Text* text : {messages.instructionsText.Get(), messages.notificationText.Get()}) {
        const std::string words = WithoutTags(text->text);
        if (UiSystem::IsShown(text->GetObject(), screen) && std::regex_search(words, kCustomer) &&
            !std::regex_search(words, kPlace)) {
            Note(fmt::format("\"{}\" names no customer and no place", words));
        }
    }

    // Toasts leave in sight what they lie on.
    for (const ClearOfDialogs* toast : Roster<ClearOfDialogs>::All()) {
        // A place that a toast slides into shows nothing of its own. Where the cards leave no room, as a list of
        // voyages that fills the window, the toast stands where it covers least of them.
        if (!toast->Get<Image>() || !UiSystem::IsShown(toast->GetObject(), screen) || toast->IsWithoutRoom()) {
            continue;
        }
        const Rect rect = toast->Get<UiRect>()->ScreenRect();
        for (const Object* words : WordsUnder(screen, toast->GetObject(), rect)) {
            Note(fmt::format("{} lies over the words {}", toast->GetObject().Path(), words->Path()));
        }
    }

    // The amounts that pop up by the purses, as the cash's "+$N", say what the cash just did, and are read whatever
    // stands: no toast lies over them, even one that the cards leave no room.
    for (const KeptInSight* part : Roster<KeptInSight>::All()) {
        const UiNode* node = part->overDialogs && part->Get<Text>() ? screen.Find(part->GetObject()) : nullptr;
        const std::optional<Rect> amount = node && Hides(*node) ? WordsOf(*node) : std::nullopt;
        if (!amount) {
            continue;
        }
        for (const ClearOfDialogs* toast : Roster<ClearOfDialogs>::All()) {
            if (toast->Get<Image>() && UiSystem::IsShown(toast->GetObject(), screen) &&
                Overlap(toast->Get<UiRect>()->ScreenRect(), *amount)) {
                Note(fmt::format("{} lies over the amount {} (\"{}\")", toast->GetObject().Path(),
                                 part->GetObject().Path(), part->Get<Text>()->text));
            }
        }
    }

    // The distance marker leaves in sight what it lies on.
    if (const Object& marker = guide.screenMarker->GetObject(); UiSystem::IsShown(marker, screen)) {
        for (const Object* words : WordsUnder(screen, marker, guide.screenMarker->ScreenRect())) {
            Note(fmt::format("the tutorial's distance marker lies over the words {}", words->Path()));
        }
    }

    if (!IsOnFoot() || !Camera::Main()) {
        return; // A panel covers the world on purpose, or the world is not drawn.
    }
    // Where the pointer shows is in sight, and so is what it points at.
    const Ref<Object> place = guide.PointedObject();
    // While the distance marker shows, it stands in for the pointer, which is far, or behind a wall.
    if (place && guide.targetPointer->IsActiveInScene() && TutorialTargets::IsWorldInView() &&
        !UiSystem::IsShown(guide.screenMarker->GetObject(), screen)) {
        if (const std::optional<Vec2> seen = OnScreen(guide.targetPointer->Position())) {
            if (const Object* cover = DrawnAt(screen, *seen)) {
                NoteIfLasting(fmt::format("the pointer over {} lies under {}", place->Path(), cover->Path()));
            }
            const Rect pointer{*seen - Vec2(kPointerHalfSide * Canvas::ScreenScale()),
                               *seen + Vec2(kPointerHalfSide * Canvas::ScreenScale())};
            for (const Canvas* plate : Roster<Canvas>::All()) {
                const std::optional<Rect> at =
                    plate->inWorld && IsWithin(&plate->GetObject(), *place) ? PlateOnScreen(*plate) : std::nullopt;
                if (at && Overlap(pointer, *at) && plate->GetObject().GetInChildren<Text>()) {
                    Note(fmt::format("the pointer lies over the words of {}", plate->GetObject().Path()));
                }
            }
        }
        if (const std::optional<Vec2> seen = OnScreen(place->Position())) {
            if (const Object* cover = DrawnAt(screen, *seen)) {
                NoteIfLasting(fmt::format("{}, which the pointer shows, lies under {}", place->Path(), cover->Path()));
            }
        }
    }
    // A label over a person or a thing is not hidden by the HUD, nor by a card.
    std::vector<SeenLabel> labels;
    for (Canvas* plate : Roster<Canvas>::All()) {
        if (!IsLabel(*plate) || !plate->GetObject().IsActiveInScene()) {
            continue;
        }
        const std::optional<Rect> at = PlateOnScreen(*plate);
        if (!at || at->Size().x < kReadableBubble * Canvas::ScreenScale() || !Draws(*plate, false) ||
            !IsInSight(plate->Position())) {
            continue;
        }
        // Whatever covers it as the player turns a little. A plate so near that it fills a quarter of the window's
        // width, as a rail's price tag to a player pressed against the rail, reads past the HUD's few buttons.
        const bool fillsTheView = at->Size().x > Screen::Size().x / 4;
        if (const Object* cover = fillsTheView ? nullptr : CoverOf(screen, *at)) {
            NoteIfLasting(
                fmt::format("the label {} lies under {}", plate->GetObject().Path(), PartOf(screen, cover)->Path()),
                plate->GetObject().Path());
        }
        // A plate seen from behind is not drawn, as a bubble on the far side of the one who asks.
        const Ref<ClearOfHud> holder = plate->GetObject().GetInParent<ClearOfHud>();
        const bool facesTheEye =
            plate->faceCamera || Dot(plate->GetObject().Forward(), plate->Position() - Camera::Main()->Position()) > 0;
        if (holder && facesTheEye) {
            labels.push_back({plate, holder.Get(), *at, Distance(plate->Position(), Camera::Main()->Position())});
        }
    }
    // Nor by another label, as a car's wash by an offer to hire beside it: the nearer of two reads over the other.
    std::ranges::sort(labels, {}, &SeenLabel::distance);
    for (auto near = labels.begin(); near != labels.end(); ++near) {
        for (auto far = near + 1; far != labels.end(); ++far) {
            if (near->holder != far->holder && SharedShare(near->at, far->at) > kOverEachOther) {
                NoteIfLasting(fmt::format("the label {} lies over the label {}", near->plate->GetObject().Path(),
                                          far->plate->GetObject().Path()));
            }
        }
    }
    // The label of what is aimed at leaves in sight the words that it carries, as a board its price, and those of
    // whatever stands by it.
    const Ref<Object> aimed = PlayerInteraction::instance ? PlayerInteraction::instance->interactingObj : nullptr;
    const Object& hover = *messages.hoverItemNameText->GetObject().Parent();
    if (aimed && UiSystem::IsShown(hover, screen)) {
        const Rect label = hover.Get<UiRect>()->ScreenRect();
        for (Canvas* plate : Roster<Canvas>::All()) {
            if (!plate->inWorld || !plate->GetObject().IsActiveInScene() ||
                Distance(plate->Position(), Camera::Main()->Position()) > kReadingDistance) {
                continue;
            }
            const std::optional<Rect> at = PlateOnScreen(*plate);
            if (at && Overlap(label, *at) && Draws(*plate, true) && IsInSight(plate->Position())) {
                NoteIfLasting(
                    fmt::format("the label of what is aimed at lies over the words of {}", plate->GetObject().Path()));
            }
        }
    }
}

void ScreenWatch::Note(const std::string& fault) {
    if (std::ranges::find(faults, fault) != faults.end()) {
        return;
    }
    faults.push_back(fault);
    const std::string picture = fmt::format("{}_{}", PictureName(), faults.size());
    player.Picture(picture);
    ADD_FAILURE() << fault << " (build/pictures/" << picture << ".png)";
}
