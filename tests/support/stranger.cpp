#include "support/stranger.h"

#include <regex>

#include "engine/render/camera.h"
#include "engine/scene/roster.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"
#include "game/base/item_data.h"
#include "game/cinema/tickets_manager.h"
#include "game/core/game_controller.h"
#include "game/cruise/caption_panels.h"
#include "game/cruise/cruise_manager.h"
#include "game/fuel_wash/car_washer_vehicle.h"
#include "game/fuel_wash/water_gun.h"
#include "game/motel/customer_manager.h"
#include "game/motel/room.h"
#include "game/motel/room_manager.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_objective_ui_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/progression/objective_row.h"
#include "game/progression/tutorial_guide.h"
#include "game/progression/tutorial_targets.h"
#include "game/retail/cart_item.h"
#include "game/retail/checkout_counter.h"
#include "game/retail/shopper.h"
#include "game/retail/store_rack.h"
#include "game/retail/super_store_manager.h"
#include "game/ui/area_progress_bar.h"
#include "game/ui/hud_messages.h"
#include "game/ui/slide.h"
#include "game/ui/toast_placement.h"
#include "game/ui/ui_controller.h"
#include "support/errands.h"

namespace {

/// With nothing that it can make of what the game says for this long, it gives up. Guests stay, and voyages last, for a
/// few minutes.
constexpr float kLongestStandstill = 10 * 60;
constexpr float kBeat = 0.4f;
constexpr float kStrokeSeconds = 1.2f;
constexpr float kPlacingReach = 2.3f;
constexpr const char* kLeaveButtons[] = {"HiringResponse/Close", "CloseComputer",    "LeaveReception", "LeaveCounter",
                                         "VoyageList/Close",     "LeaveCafeCounter", "LeaveMachine",   "Leave"};
/// What a counter's panel offers to take a customer on, by the words on its button.
constexpr const char* kTakeOn[] = {"Accept"};
/// Where furniture fits in any room, seen from its door.
constexpr Vec3 kFreePlaces[] = {{0.8f, 0, 1.2f},  {-2.7f, 0, 3.4f}, {0.8f, 0, 2.6f}, {0.6f, 0, 4.2f},
                                {-1.3f, 0, 5.6f}, {-2.6f, 0, 1.8f}, {-0.6f, 0, 4.6f}};
constexpr Vec3 kInsideRoom{-1.2f, 0, 3};
/// The shelf and the goods that the supermarket's lesson teaches.
constexpr ItemKey kSnackShelf{CategoryName::Racks, 0, 9};
constexpr ItemKey kChips{CategoryName::Products, 1, 0};
/// Where shelves fit in the supermarket, the back row first.
constexpr Vec3 kSupermarketPlaces[] = {{-7, 0, 7.5f}, {-4.5f, 0, 7.5f}, {-2, 0, 7.5f}, {4.5f, 0, 7.5f},
                                       {7, 0, 7.5f},  {1.5f, 0, 7.5f},  {5.5f, 0, 5},  {3, 0, 5}};
constexpr float kRackSpacing = 2.2f;
/// From where fast travel lands, a few steps take the player inside.
constexpr float kWalkInSeconds = 2;
/// How long the spray rests on each part of a car.
constexpr float kSweepSeconds = 0.15f;
/// Further than what stands before a counter.
constexpr float kElsewhere = 4;
/// Closer than this, one who waits by what the line names steps back from it.
constexpr float kWaitingDistance = 2.6f;
constexpr int kStepsBack = 3;

Ref<Object> Shown(std::string_view name) {
    const Ref<Object> object = TutorialTargets::FindObject(name);
    return object && object->IsActiveInScene() ? object : nullptr;
}

bool IsOnFoot() {
    return Input::IsTouchMode() ? !Scene::Find<FreeCursor>() : Input::IsCursorCaptured();
}

/// On the screen, as from behind a counter.
bool IsInSight(const Object& thing) {
    const Vec3 seen = Camera::Main()->WorldToScreen(thing.Position());
    return seen.z > 0 && seen.x >= 0 && seen.y >= 0 && seen.x <= Screen::Size().x && seen.y <= Screen::Size().y;
}

std::string WithoutTags(std::string text) {
    static const std::regex kTag("<[^>]*>");
    return std::regex_replace(text, kTag, "");
}

/// The task panel's lines that have no tick yet, from the top.
std::vector<std::string> OpenLines() {
    std::vector<std::string> lines;
    for (const ObjectiveRow* row : Scene::FindAll<ObjectiveRow>()) {
        if (row->GetObject().IsActiveInScene() && UiSystem::IsShown(row->GetObject()) && !row->check->IsActive()) {
            lines.push_back(WithoutTags(row->label->text));
        }
    }
    return lines;
}

/// Changes with every step of the tutorial or of an objective.
std::string Progress() {
    std::string area, task, step;
    GameTutorialManager::instance->TryGetCurrentTutorialState(area, task, step);
    return fmt::format("{}/{}/{} {}", area, task, step, ToJson(*GameObjectiveManager::instance->objectiveData));
}

bool Has(const std::string& line, std::string_view words) {
    return ToLower(line).find(words) != std::string::npos;
}

/// A pixel or two in common is only a touch.
bool Overlap(const Rect& a, const Rect& b) {
    constexpr float kTouch = 2;
    return a.min.x + kTouch < b.max.x && b.min.x + kTouch < a.max.x && a.min.y + kTouch < b.max.y &&
           b.min.y + kTouch < a.max.y;
}

/// What the game lays over the screen to tell the player something: the tutorial's words, the toasts, the quest's card
/// and the captain's.
std::vector<const Object*> Notes() {
    std::vector<const Object*> notes{&GameTutorialManager::instance->guide->overlayInstructionCntnr->GetObject(),
                                     &UIController::instance->messages->quest->questInstructionCntnr->GetObject()};
    for (const ClearOfDialogs* toast : Roster<ClearOfDialogs>::All()) {
        // A place that a toast slides into shows nothing of its own.
        if (toast->Get<Image>()) {
            notes.push_back(&toast->GetObject());
        }
    }
    if (CaptionMascotUiManager::Instance) {
        notes.push_back(CaptionMascotUiManager::Instance->captionMessagePanel->Find("Card").Get());
    }
    return notes;
}

} // namespace

namespace {

/// A panel has come up in the middle of something.
struct Interrupted {};

} // namespace

Stranger::Stranger(Player& player) : player(player), novice(player) {
    player.WhenInterrupted([] { throw Interrupted(); });
    player.WhenThwarted([&player](std::string_view) {
        if (player.Sees("DailyReward") || player.Sees("LevelUp") || player.Sees("StoryPanel") ||
            player.Sees("RewardPanel") || player.Sees("EventPanel")) {
            throw Interrupted();
        }
    });
}

std::string Stranger::Instruction() const {
    std::string said;
    const TutorialGuide& guide = *GameTutorialManager::instance->guide;
    if (guide.overlayInstructionCntnr->GetObject().IsActiveInScene()) {
        said = WithoutTags(guide.overlayInstructionTxt->text);
    }
    for (const std::string& line : OpenLines()) {
        said += (said.empty() ? "" : " | ") + line;
    }
    return said.empty() ? "nothing" : said;
}

void Stranger::PlayUntil(std::string_view goal, const std::function<bool()>& isReached, float budgetSeconds) {
    const float start = Time::Now();
    std::string progress;
    float stillSince = start;
    while (!isReached()) {
        if (std::exchange(progress, Progress()) != Progress()) {
            stillSince = Time::Now();
        }
        if (Time::Now() - stillSince > kLongestStandstill) {
            player.Fail(fmt::format("cannot follow \"{}\" on the way to {}", Instruction(), goal));
        }
        if (Time::Now() - start > budgetSeconds) {
            player.Fail(fmt::format("takes more than {:.0f} minutes to reach {}, at \"{}\"", budgetSeconds / 60, goal,
                                    Instruction()));
        }
        try {
            if (player.CanPress("ThiefIntro/Close")) {
                player.Press("ThiefIntro/Close");
            } else if (!novice.DismissPopUp() && !FollowTutorial()) {
                FollowTaskPanel();
            }
        } catch (Interrupted) {
            // What came up is read at the next beat.
            player.Frames();
        }
        player.Wait(kBeat);
    }
}

std::string Stranger::AreaLine() {
    const AreaProgressBar& bar = *UIController::instance->areaProgress;
    return bar.areaProgressCntnr->IsActiveInScene() ? WithoutTags(bar.areaProgressText->text) : "";
}

std::set<std::string> Stranger::AreaLinesOver(Player& player, float seconds) {
    constexpr float kLook = 0.5f;
    std::set<std::string> lines;
    for (float waited = 0; waited < seconds; waited += kLook) {
        lines.insert(AreaLine());
        player.Wait(kLook);
    }
    return lines;
}

void Stranger::ServeByHand(const std::string& place, const std::function<bool()>& isServed, float budgetSeconds,
                           const std::function<bool()>& isTimeToStart) {
    float start = Time::Now();
    FastTravelTo(player, place);
    // The travel lands at the door, and a person walks in, opening it if it is shut.
    if (player.Reads("Door")) {
        player.Click().Wait(kBeat);
    }
    player.HoldKey(Key::W, kWalkInSeconds).Wait(kBeat);
    while (isTimeToStart && !isTimeToStart()) {
        if (Time::Now() - start > budgetSeconds) {
            player.Fail(fmt::format("waits at the {} for {:.0f} minutes in vain", place, budgetSeconds / 60));
        }
        try {
            novice.DismissPopUp();
            player.Wait(kBeat);
        } catch (Interrupted) {
            player.Frames();
        }
    }
    start = Time::Now();
    while (!isServed()) {
        if (Time::Now() - start > budgetSeconds) {
            player.Fail(fmt::format("cannot serve by hand at the {} within {:.0f} minutes: the area says \"{}\"", place,
                                    budgetSeconds / 60, AreaLine()));
        }
        try {
            const TutorialGuide& guide = *GameTutorialManager::instance->guide;
            if (std::getenv("VELLORAN_TRACE")) {
                fmt::print("{:6.1f} s  area \"{}\" points at {}\n", Time::Now(), AreaLine(),
                           guide.PointedObject() ? guide.PointedObject()->Path() : "nothing");
            }
            LookForCovers();
            if (novice.DismissPopUp()) {
            } else if (Store::PlayersCounter()) {
                ServeShoppers();
            } else if (player.Sees("ReceptionPanel")) {
                GiveAReadyRoom();
            } else if (player.Sees("TicketCounterPanel")) {
                SellTheLitTicket();
            } else if (!IsOnFoot()) {
                // A counter or machine that offers nothing while the marker leads elsewhere is left; in a machine's
                // view, what the marker shows is tapped.
                const Ref<Object> pointed = guide.PointedObject();
                const bool isElsewhere =
                    pointed && Distance(pointed->Position(), Camera::Main()->Position()) > kElsewhere;
                if (ServeAtCounter()) {
                } else if (isElsewhere) {
                    ClosePanel();
                } else if (pointed && player.Reads("to take it") && IsInSight(*pointed)) {
                    player.ClickOn(pointed).Wait(kBeat);
                }
            } else if (const Ref<Object> pointed = guide.PointedObject()) {
                // What the line says to wait for, or to look at, is only gone up to.
                const std::string line = AreaLine();
                if (line.starts_with("Point At Car & Tap To Wash") || line.starts_with("Dirt Is Left")) {
                    // The marker may stand on the part of the car where the dirt is left.
                    Ref<Object> car = pointed;
                    while (car && !car->Get<CarWasherVehicle>()) {
                        car = car->Parent();
                    }
                    WashTheCar(car ? *car : *pointed);
                    continue;
                }
                try {
                    // A person who waits by a machine stands back from it, with the machine whole in view.
                    const bool isWaiting = line.starts_with("Wait");
                    for (int step = 0; isWaiting && step < kStepsBack &&
                                       Distance(Flat(pointed->Position()), Flat(player.Position())) < kWaitingDistance;
                         ++step) {
                        player.HoldKey(Key::S, kBeat);
                    }
                    player.WalkTo(pointed);
                } catch (const std::runtime_error&) {
                    // What the marker showed was taken meanwhile, as a tray by a waiter: the marker is read again.
                    if (guide.PointedObject() == pointed) {
                        throw;
                    }
                    continue;
                }
                if (!line.starts_with("Wait") && !line.starts_with("Check")) {
                    player.Click().Wait(kStrokeSeconds);
                }
                // A machine offers its close view by a button of the HUD.
                if (player.CanPress("CookButton")) {
                    player.Press("CookButton").Wait(1);
                }
            }
        } catch (Interrupted) {
            player.Frames();
        }
        player.Wait(kBeat);
    }
    if (!IsOnFoot()) {
        ClosePanel();
    }
}

void Stranger::WashTheCar(Object& car) {
    const Ref<Object> held = GameController::instance->currentPicketItem;
    const Ref<WaterGun> gun = held ? held->Get<WaterGun>() : nullptr;
    if (!gun) {
        return;
    }
    // The spray shows while it is on.
    if (!gun->isGunOn) {
        player.WalkTo(car, 3.0f).Click().Wait(kBeat);
    }
    // From each side in turn, from the front to the back, low and high.
    const Vec3 sides[] = {{1.9f, 0, 0}, {-1.9f, 0, 0.5f}, {0, 0, -3.3f}, {1.9f, 0, 1.8f}, {-1.9f, 0, -1.8f}};
    for (const Vec3& side : sides) {
        if (!gun->isGunOn || !car.IsActiveInScene()) {
            return;
        }
        player.TryWalkTo(car.ToWorld(side), 0.5f);
        for (float along = 2; along >= -2; along -= 0.5f) {
            for (const float height : {0.5f, 1.0f, 1.4f}) {
                const float across = side.x > 1 ? 0.8f : side.x < -1 ? -0.8f : 0;
                player.AimAt(car.ToWorld({across * (height < 1.3f ? 1 : 0.5f), height, side.z > 3 ? 2 : along}))
                    .Wait(kSweepSeconds);
            }
        }
    }
}

bool Stranger::ServeAtCounter() {
    // Told to serve somebody else first, or that nobody is there, it does not press again.
    if (player.Reads("First Serve The Waiting Customer!") || player.Reads("No Customer available!") ||
        player.Reads("No Passenger available!")) {
        return false;
    }
    for (const char* words : kTakeOn) {
        for (const std::string& text : player.ScreenTexts()) {
            if (text == words) {
                player.PressText(words).Wait(kBeat);
                return true;
            }
        }
    }
    return false;
}

bool Stranger::GiveAReadyRoom() {
    if (!player.Reads("Pick a")) {
        return false;
    }
    for (Object* room : player.Find("ReceptionPanel/Card/Rooms").Children()) {
        if (room->IsActive() && player.TextOf(*room->Find("State")) == "Ready") {
            player.Press(*room).Wait(kBeat);
            return true;
        }
    }
    return false;
}

bool Stranger::SellTheLitTicket() {
    const TicketsManager& tickets = *TicketsManager::instance;
    const auto lit = [this](const Object& list) -> Object* {
        for (Object* entry : list.Children()) {
            if (const Ref<Object> mark = entry->Find("Highlight"); mark && mark->IsActive() && player.Sees(*entry)) {
                return entry;
            }
        }
        return nullptr;
    };
    if (player.Sees(tickets.sessionsSeatsPanel)) {
        Object* seat = lit(*tickets.seatsButtons.front()->GetObject().Parent());
        if (!seat) {
            return false;
        }
        player.Press(*seat).Wait(kBeat).Press("SessionsSeatsPanel/ConfirmSeat").Wait(kBeat);
        return true;
    }
    if (Object* session = lit(*tickets.content)) {
        player.Press(*session).Wait(kBeat);
        return true;
    }
    return false;
}

void Stranger::LookForCovers() {
    const TutorialGuide& guide = *GameTutorialManager::instance->guide;
    std::optional<Rect> named;
    std::string what;
    // What lies on a lower canvas than the button is drawn under it.
    int lowest = std::numeric_limits<int>::min();
    if (const Ref<Object> button = guide.PointedButton()) {
        named = button->Get<UiRect>()->ScreenRect();
        what = button->Path();
        lowest = button->GetInParent<Canvas>()->order;
    } else if (const Ref<Object> place = guide.PointedObject();
               place && guide.targetPointer->IsActive() && TutorialTargets::IsWorldInView()) {
        // Where the pointer bobs, just over a small thing and before the middle of a tall one.
        const Vec3 seen = Camera::Main()->WorldToScreen(guide.targetPointer->Position());
        const Vec2 half(12 * Canvas::ScreenScale());
        if (seen.z > 0 && Rect{{}, Screen::Size()}.Contains(Vec2(seen))) {
            named = Rect{Vec2(seen) - half, Vec2(seen) + half};
            what = place->Path();
        }
    }
    // The hand must leave in sight what the game says, the HUD's notices included.
    if (const Object& hand = guide.animHandObj->GetObject(); hand.IsActiveInScene() && UiSystem::IsShown(hand)) {
        std::vector<const Object*> told = Notes();
        for (const Object* notice : UIController::instance->fpsModePanel->Find("Notices")->Children()) {
            told.push_back(notice);
        }
        for (const Object* note : told) {
            if (note && note != &guide.overlayInstructionCntnr->GetObject() && UiSystem::IsShown(*note) &&
                Overlap(guide.animHandObj->ScreenRect(), note->Get<UiRect>()->ScreenRect())) {
                NoteCover(fmt::format("the hand lies over {}", note->Path()));
            }
        }
    }
    if (!named) {
        return;
    }
    for (const Object* note : Notes()) {
        if (!note || !UiSystem::IsShown(*note) || note->GetInParent<Canvas>()->order < lowest ||
            !Overlap(*named, note->Get<UiRect>()->ScreenRect())) {
            continue;
        }
        NoteCover(fmt::format("{} lies over {}", note->Path(), what));
    }
}

void Stranger::NoteCover(const std::string& cover) {
    if (std::ranges::find(covers, cover) == covers.end()) {
        covers.push_back(cover);
        player.Picture(
            fmt::format("stranger_{}_covered_{}", CruiseManager::instance ? "beach" : "desert", covers.size()));
    }
}

bool Stranger::FollowTutorial() {
    LookForCovers();
    const GameTutorialManager& tutorial = *GameTutorialManager::instance;
    const TutorialGuide& guide = *tutorial.guide;
    const bool isWaiting = player.Reads("ait for") || player.Reads("Wait at") || player.Reads("wait for");
    if (const Ref<Object> button = guide.PointedButton()) {
        player.Press(button);
    } else if (player.Sees("Guide/TapPanel")) {
        player.Press("Guide/TapPanel");
    } else if (player.Reads("Look around")) {
        for (int swipe = 0; swipe < 20; ++swipe) {
            player.Turn(swipe % 2 == 0 ? 6 : -6);
        }
    } else if (player.Reads("Walk with")) {
        const Vec3 start = player.Position();
        player.TryWalkTo(start + kForward * 2.0f);
        player.TryWalkTo(start);
    } else if (!guide.PointedObject()) {
        // Words without a place or a button: a lesson that leads by the hand waits, any other leaves the task panel
        // to be read.
        return (player.Sees("HiringResponse") && ClosePanel()) ||
               tutorial.IsAnyActiveTutorial() == GameTutorialManager::Priority::High;
    } else if (Store::PlayersCounter() && IsInSight(*guide.PointedObject())) {
        if (!isWaiting) {
            player.ClickOn(guide.PointedObject());
        }
    } else if (!IsOnFoot()) {
        ClosePanel();
    } else if (player.Reads("to put the")) {
        PutDownAt(guide.PointedObject()->Position());
    } else if (isWaiting) {
        player.WalkTo(guide.PointedObject());
        return tutorial.IsAnyActiveTutorial() == GameTutorialManager::Priority::High;
    } else {
        player.WalkTo(guide.PointedObject()).Click().Wait(kStrokeSeconds);
    }
    return true;
}

void Stranger::FollowTaskPanel() {
    if (Store::PlayersCounter() && ServeShoppers()) {
        return;
    }
    if (player.Reads("Step outside")) {
        player.WalkTo("ReceptionDesk");
        return;
    }
    // The marker may have led to the reception desk, whose panel offers the rooms.
    if (player.Sees("ReceptionPanel") && CheckInAGuest()) {
        return;
    }
    if (ClosePanel() || !IsOnFoot()) {
        return;
    }
    // What can be done now comes before waiting where something is to come.
    for (const bool waits : {false, true}) {
        mayWait = waits;
        for (const std::string& line : OpenLines()) {
            if (Follow(line)) {
                if (std::exchange(lastFollowed, line) != line && std::getenv("VELLORAN_TRACE")) {
                    fmt::print("{:6.1f} s  follows \"{}\"\n", Time::Now(), line);
                }
                return;
            }
        }
    }
}

bool Stranger::Follow(const std::string& line) {
    static const std::regex kRoomReady("(room|cabin) ([0-9]+) ready");
    const bool isAtMotel = !CruiseManager::instance;
    const GameData& game = GameController::instance->gameData;
    std::smatch room;
    const std::string lower = ToLower(line);
    if (std::regex_search(lower, room, kRoomReady)) {
        return PrepareRoom(std::stoi(room[2]));
    }
    if (Has(line, "open the motel") && isAtMotel && !game.motelOpenStatus) {
        return OpenBusiness("Motel");
    }
    if (Has(line, "check in")) {
        return CheckInAGuest();
    }
    if (Has(line, "clean")) {
        return CleanARoom();
    }
    if (Has(line, "buy and open the supermarket") || Has(line, "serve supermarket shoppers") || Has(line, "reach ") ||
        Has(line, "serve the shopper")) {
        return ServeShoppers();
    }
    if (Has(line, "start the voyage")) {
        return StartVoyage();
    }
    if (Has(line, "add a rack to the supermarket")) {
        return AddARack();
    }
    if (Has(line, "put a lamp")) {
        return PutInARoom(7);
    }
    if (Has(line, "put a rug")) {
        return PutInARoom(9);
    }
    return false;
}

bool Stranger::ClosePanel() {
    for (const char* button : kLeaveButtons) {
        if (player.CanPress(button)) {
            player.Press(button).Wait(1);
            return true;
        }
    }
    return false;
}

bool Stranger::OpenBusiness(const std::string& name) {
    player.Tap(Key::Tab).Press("Computer/TabHome").Press("Computer/" + name + "Switch").Wait(kBeat);
    ClosePanel();
    return true;
}

/// Buys the room where its board asks for it, and furnishes it with the first collection.
bool Stranger::PrepareRoom(int displayNumber) {
    for (const Ref<Room>& room : RoomManager::instance->rooms) {
        if (room->roomProperties.roomDisplayNumber != displayNumber) {
            continue;
        }
        if (!room->IsPurchased()) {
            player.WalkTo(room->GetObject().Find("LockBoard")).Click().Wait(1);
            return true;
        }
        if (room->IsPrepared()) {
            return false;
        }
        player.WalkTo(room->GetObject().Find("Middle"));
        if (player.CanPress("DecorButton")) {
            player.Press("DecorButton").Wait(5);
            for (const char* button : {"DecorPanel/BuyCollection", "DecorConfirm/Confirm"}) {
                if (player.CanPress(button)) {
                    player.Press(button).Wait(1);
                }
            }
        }
        return true;
    }
    return false;
}

bool Stranger::CheckInAGuest() {
    const CustomerManager& guests = *CustomerManager::instance;
    // The receptionist serves, unless the player has taken the desk, where the marker leads to a waiting guest.
    if (guests.receptionist && IsOnFoot()) {
        return false;
    }
    if (!guests.GetCustomerAtCounter() || !RoomManager::instance->GetEmptyRoom()) {
        // Guests come to the reception, so that is where to wait for them.
        const Vec3 desk = player.Find("ReceptionDesk").Position();
        if (mayWait && Distance(Flat(player.Position()), Flat(desk)) > 4) {
            player.WalkTo("ReceptionDesk");
            return true;
        }
        return false;
    }
    if (IsOnFoot()) {
        player.WalkTo("ReceptionDesk").Click().Wait(1.5f);
    }
    // The reception offers every room; the first that takes a guest is pressed.
    for (const Ref<Room>& room : RoomManager::instance->rooms) {
        const std::vector<Ref<Object>> buttons =
            TutorialTargets::FindButtons(fmt::format("@MotelReception_{}", room->roomProperties.roomNumber));
        for (const Ref<Object>& button : buttons) {
            if (button && room->GetRoomStatus() == RoomStatus::Ready && player.CanPress(button)) {
                player.Press(button).Wait(kBeat);
                return true;
            }
        }
    }
    return ClosePanel();
}

bool Stranger::CleanARoom() {
    Ref<Object> dirt = Shown("@RoomDirt");
    // From outside, the way leads to a dirty room's middle, and inside the pieces are in sight.
    if (dirt && dirt->name == "Middle") {
        player.WalkTo(dirt);
        dirt = Shown("@RoomDirt");
    }
    if (dirt) {
        player.WalkTo(dirt).Click().Wait(kStrokeSeconds);
    }
    return bool(dirt);
}

bool Stranger::ServeShoppers() {
    SuperStoreManager& store = *SuperStoreManager::instance;
    // At either store's counter, the same steps: the goods, the keys that the till asks for, the payment offered.
    if (const Ref<CheckoutCounter> counter = Store::PlayersCounter()) {
        const Ref<Shopper> shopper = counter->CustomerAtCounter();
        const Ref<CartItem> item = counter->NextItemToScan();
        const Ref<Object> payment = !shopper                           ? nullptr
                                    : shopper->paymentCard->IsActive() ? shopper->paymentCard
                                                                       : shopper->paymentCash;
        if (const Ref<Object> key = counter->GetExpectedButtonToInteract(); key && player.CanPress(key)) {
            player.Press(key).Wait(kBeat);
        } else if (item && item->GetObject().IsActiveInScene()) {
            player.ClickOn(item);
        } else if (payment && payment->IsActiveInScene()) {
            player.ClickOn(payment);
        } else if (!shopper) {
            return ClosePanel();
        }
        return true;
    }
    if (!store.IsPurchased() || store.IsOutOfItems()) {
        return StockSupermarket();
    }
    if (!CruiseManager::instance && !GameController::instance->gameData.superStoreOpenStatus) {
        return OpenBusiness("SuperStore");
    }
    if (store.Counter(0).CustomerAtCounter()) {
        player.WalkTo("Supermarket/Counter0/Stand").Click().Wait(1.5f);
        return true;
    }
    return false;
}

/// One step towards a bought supermarket with chips on a shelf, as its lesson taught.
bool Stranger::StockSupermarket() {
    const SuperStoreManager& store = *SuperStoreManager::instance;
    const ItemKey wanted = store.storeRacks.empty() ? kSnackShelf : kChips;
    if (!store.IsPurchased()) {
        player.WalkTo("Supermarket/LockBoard").Click();
    } else if (const Ref<Object> trash = Shown("@StoreTrash") ? Shown("@StoreTrash") : Shown("@StoreDust")) {
        player.WalkTo(trash).Click().Wait(kStrokeSeconds);
    } else if (GameController::instance->currentPicketItem && store.storeRacks.empty()) {
        PutDownAt(player.Find("Places/RackPlace").Position());
    } else if (GameController::instance->currentPicketItem) {
        while (GameController::instance->currentPicketItem && !player.Reads("Full")) {
            player.WalkTo(store.storeRacks.front()).Click().Wait(1);
        }
    } else if (InInventory(wanted) > 0) {
        TakeOut(player, wanted);
    } else if (TutorialTargets::IsMet("NoDelivery")) {
        Order(player, std::vector<ItemKey>{wanted});
    } else {
        return false;
    }
    return true;
}

/// Orders a shelf, and puts it down where the supermarket has room for it.
bool Stranger::AddARack() {
    const SuperStoreManager& store = *SuperStoreManager::instance;
    if (!store.IsPurchased()) {
        return StockSupermarket();
    }
    if (GameController::instance->currentPicketItem) {
        for (const Vec3& place : kSupermarketPlaces) {
            const auto isThere = [&](const Ref<StoreRack>& rack) {
                return Distance(rack->Position(), store.GetObject().ToWorld(place)) < kRackSpacing;
            };
            if (std::ranges::none_of(store.storeRacks, isThere)) {
                PutDown(player, store.GetObject().name, place);
                return true;
            }
        }
        return false;
    }
    if (InInventory(kSnackShelf) > 0) {
        TakeOut(player, kSnackShelf);
        return true;
    }
    if (!TutorialTargets::IsMet("NoDelivery")) {
        return false;
    }
    Order(player, std::vector<ItemKey>{kSnackShelf});
    return true;
}

/// Opens the list of voyages, and does what its card still lists, or casts off.
bool Stranger::StartVoyage() {
    player.Tap(Key::N).Wait(1);
    if (!player.CanPress("StartVoyage")) {
        ClosePanel();
        return false;
    }
    const std::string condition(GameObjectiveUIManager::VoyageCondition());
    if (condition.empty()) {
        player.Press("StartVoyage").Wait(1);
        return true;
    }
    if (!player.Reads(condition)) {
        player.Fail("the voyage's card does not say what keeps the ship in harbour: " + condition);
    }
    ClosePanel();
    if (Has(condition, "aboard")) {
        player.WalkTo("ReceptionDesk");
        return true;
    }
    return Has(condition, "restock") ? StockSupermarket() : CheckInAGuest();
}

/// Orders the cheapest of this kind of furniture, takes it out once it has come, and puts it in a room.
bool Stranger::PutInARoom(int furnitureKind) {
    if (const Ref<Object> held = GameController::instance->currentPicketItem) {
        for (const Ref<Room>& room : RoomManager::instance->rooms) {
            if (!room->IsPrepared() || room->IsRoomOccupied() || room->roomProperties.beingCleaned) {
                continue;
            }
            player.WalkTo(room->GetObject().ToWorld(kInsideRoom));
            for (const Vec3& place : kFreePlaces) {
                player.AimAt(room->GetObject().ToWorld(place)).Wait(0.6f).Click().Wait(0.6f);
                if (!GameController::instance->currentPicketItem) {
                    return true;
                }
            }
        }
        return false;
    }
    const std::vector<const ItemData*> offers = OnSale(CategoryName::Furniture, furnitureKind);
    if (offers.empty()) {
        return false;
    }
    const ItemData& cheapest = **std::ranges::min_element(offers, {}, &ItemData::itemPrice);
    if (InInventory(cheapest.Key()) > 0) {
        TakeOut(player, cheapest.Key());
        return true;
    }
    if (!TutorialTargets::IsMet("NoDelivery") || Cash() < cheapest.itemPrice + 20) {
        return false;
    }
    Order(player, std::vector<ItemKey>{cheapest.Key()});
    return true;
}

/// From the side towards the door, which lies to -z in every room and store.
void Stranger::PutDownAt(Vec3 point) {
    player.TryWalkTo(point - kForward * kPlacingReach);
    player.AimAt(point).Wait(0.5f);
    if (Input::IsTouchMode()) {
        player.Press("PlaceButton");
    } else {
        player.Click();
    }
}
