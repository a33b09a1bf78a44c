// Rough handling: random play, restarts at any moment, and a process killed while it saves.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <thread>

#include "engine/engine.h"
#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_system.h"
#include "game/base/interactable_objects.h"
#include "game/cafe/cafe_customer.h"
#include "game/cafe/cafe_machine.h"
#include "game/cafe/cafe_manager.h"
#include "game/cinema/cinema_manager.h"
#include "game/cinema/cinema_screen.h"
#include "game/cinema/projector.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/play_services_manager.h"
#include "game/fuel_wash/car_washer_manager.h"
#include "game/fuel_wash/gas_station_manager.h"
#include "game/leisure/gym_customer_manager.h"
#include "game/leisure/gym_manager.h"
#include "game/leisure/laundary_machines.h"
#include "game/leisure/laundary_manager.h"
#include "game/player/items_saving_manager.h"
#include "game/player/surroundings.h"
#include "game/retail/checkout_counter.h"
#include "game/retail/cloth_store_manager.h"
#include "game/retail/super_store_manager.h"
#include "support/grown_game.h"
#include "support/story.h"

namespace {

using namespace std::chrono_literals;

bool IsOnMap() {
    return GameController::instance && GameController::instance->isDataInitialized;
}

/// What a restart must neither make nor lose.
std::map<std::string, int> Belongings() {
    const GameData& data = GameController::instance->gameData;
    std::map<std::string, int> owned{
        {"cash", data.playerCash}, {"Blitz", data.playerBlitz}, {"level", data.playerLevel}};
    for (const auto& item : ItemsSavingManager::instance->SavedItems()) {
        owned[item->Key()] += 1;
        owned[item->Key() + " units"] += item->itemCount;
    }
    owned["products"] = int(SuperStoreManager::instance->Record().placedItems.size());
    owned["garments"] = int(ClothStoreManager::instance->Record().placedItems.size());
    if (const Ref<CafeManager> cafe = CafeManager::instance; cafe && cafe->IsPurchased()) {
        owned["cafe ingredients"] = int(cafe->cafeSaveableData->placedItems.size());
        owned["cafe products"] = int(cafe->cafeSaveableData->finalProductsSaved.size());
    }
    if (const Ref<GasStationManager> station = GasStationManager::instance; station && station->IsPurchased()) {
        owned["fuel litres"] = int(station->gasData->reserveGas);
    }
    return owned;
}

/// Does whatever comes into its head.
class Monkey {
public:
    Monkey(Player& player, uint64_t seed) : player(player), random(seed) {}

    void Play(float seconds) {
        for (float played = 0, sinceCheck = 0; played < seconds && !testing::Test::HasFailure();) {
            const float before = Time::RealNow();
            Act();
            const float spent = Time::RealNow() - before;
            played += spent;
            RelaunchIfQuit();
            if ((sinceCheck += spent) > kSecondsBetweenChecks) {
                sinceCheck = 0;
                Roll(2) ? FindTheWayOut() : Restart();
            }
        }
    }

private:
    static constexpr float kSecondsBetweenChecks = 100;

    int Roll(int sides) { return random.Range(0, sides); }

    void RelaunchIfQuit() {
        if (player.GetEngine().HasQuit()) {
            player.Restart();
        }
    }

    void Act() {
        const int roll = Roll(100);
        if (roll < (Input::IsCursorCaptured() ? 15 : 80)) {
            PressSomething();
        } else if (roll < 70) {
            UseSomething();
        } else if (roll < 85) {
            constexpr Key kKeys[] = {Key::E, Key::R, Key::Q,     Key::Tab,    Key::I,      Key::T,
                                     Key::F, Key::C, Key::Space, Key::Escape, Key::Digit1, Key::Digit2};
            player.Tap(kKeys[Roll(std::size(kKeys))]);
        } else if (roll < 92) {
            player.PressAt(Screen::Size() * Vec2{random.Fraction(), random.Fraction()});
        } else {
            player.HoldKey(Roll(2) ? Key::W : Key::A, random.Range(0.1f, 2.0f));
        }
        player.Wait(Roll(4) ? random.Range(0.0f, 0.5f) : random.Range(0.5f, 4.0f));
    }

    void PressSomething() {
        std::vector<Control*> controls = Scene::FindAll<Control>();
        while (!controls.empty()) {
            std::swap(controls[Roll(int(controls.size()))], controls.back());
            const Object& object = controls.back()->GetObject();
            controls.pop_back();
            // A reset is meant to lose everything.
            const auto point = Contains(object.Path(), "Reset") ? std::nullopt : UiSystem::ReachablePoint(object);
            if (point) {
                player.PressAt(*point);
                return;
            }
        }
    }

    void UseSomething() {
        const std::vector<InteractableObjects*> things = Scene::FindAll<InteractableObjects>();
        if (things.empty() || !Input::IsCursorCaptured()) {
            return;
        }
        // The nearer of two, so that it lingers.
        const auto pick = [&] {
            const Object& thing = dynamic_cast<Component*>(things[Roll(int(things.size()))])->GetObject();
            const Ref<Collider> collider = thing.GetInChildren<Collider>();
            return collider ? collider->WorldBounds().Center() : thing.Position();
        };
        const Vec3 target =
            std::ranges::min({pick(), pick()}, {}, [&](Vec3 at) { return Distance(at, player.Position()); });
        const Vec3 near = target + Euler(0, random.Range(0.0f, 360.0f), 0) * Vec3(0, -0.6f, 1.5f);
        if (const std::optional<Vec3> spot = Navigation::Sample(near, 2)) {
            player.TryWalkTo(*spot, 0.8f);
        }
        if (Input::IsCursorCaptured() && Camera::Main()) {
            player.AimAt(target);
        }
        player.HoldKey(Key::E, Roll(3) ? 0.02f : 1.3f);
    }

    /// From wherever it has got to, there must be a way back to walking about.
    void FindTheWayOut() {
        for (int tries = 0; tries < 300 && !(IsOnMap() && Input::IsCursorCaptured() && Time::Scale() > 0); ++tries) {
            tries % 3 == 0 ? void(player.Tap(Key::Escape)) : PressSomething();
            player.Wait(0.6f);
            RelaunchIfQuit();
        }
        if (!IsOnMap() || !Input::IsCursorCaptured()) {
            player.Fail("found no way back to the game");
        }
        EXPECT_GT(player.Position().y, -20) << "fell out of the world";
    }

    void Restart() {
        if (!IsOnMap()) {
            player.Restart();
            return;
        }
        const std::map<std::string, int> before = Belongings();
        player.Restart();
        EXPECT_EQ(Belongings(), before);
    }

    Player& player;
    RandomStream random;
};

/// Every value of the save by its path, apart from those that tell the time.
void Flatten(const Value& value, const std::string& path, std::map<std::string, std::string>& flat) {
    const std::string name = ToLower(path.substr(path.rfind('.') + 1));
    if (Contains(name, "time") || Contains(name, "utc") || Contains(name, "seconds")) {
        return;
    }
    if (value.GetKind() == Value::Kind::Record) {
        for (const Value::Member& member : value.Members()) {
            Flatten(member.value, path + "." + member.name, flat);
        }
    } else if (value.GetKind() == Value::Kind::List) {
        for (size_t i = 0; i < value.Items().size(); ++i) {
            Flatten(value.Items()[i], fmt::format("{}[{}]", path, i), flat);
        }
    } else if (value.GetKind() == Value::Kind::String && value.AsString().starts_with('{')) {
        Flatten(Value::Parse(value.AsString()), path, flat);
    } else {
        flat[path] = value.GetKind() == Value::Kind::Real ? FormatNumber(value.AsReal(), "0.###") : value.Json();
    }
}

std::map<std::string, std::string> SaveAndRead() {
    GameController::instance->SaveData(true);
    std::map<std::string, std::string> flat;
    Flatten(Value::Parse(PlayServicesManager::instance->allGameData.Json()), "", flat);
    return flat;
}

/// Runs the real program until its map is up, tells it to quit, and kills it this long after it starts writing.
void KillWhileSaving(const std::string& dataFolder, std::chrono::microseconds delay) {
    namespace fs = std::filesystem;
    const std::string program = fs::read_symlink("/proc/self/exe").replace_filename("velloran");
    const char* arguments[] = {program.c_str(), "--data-dir", dataFolder.c_str(), "--size", "480x320", nullptr};
    const char* environment[] = {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null", nullptr};
    pid_t game = 0;
    ASSERT_EQ(posix_spawn(&game, program.c_str(), nullptr, nullptr, const_cast<char**>(arguments),
                          const_cast<char**>(environment)),
              0);
    std::this_thread::sleep_for(6s);
    kill(game, SIGTERM);

    const auto isWriting = [&] {
        return std::ranges::any_of(fs::directory_iterator(dataFolder + "/Velloran"),
                                   [](const fs::directory_entry& file) { return file.path().extension() == ".tmp"; });
    };
    while (!isWriting()) {
        if (waitpid(game, nullptr, WNOHANG) == game) {
            return;
        }
    }
    std::this_thread::sleep_for(delay);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
}

class PlayRough : public testing::TestWithParam<std::string> {
protected:
    const uint64_t seed = Setting("VELLORAN_SEED", 1);
    const float seconds = 60.0f * float(Setting("VELLORAN_MINUTES", 60));
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, PlayRough, testing::Values("Desert", "Beach"), [](const auto& test) { return test.param; });

TEST_P(PlayRough, ARandomHourFromANewSave) {
    Player player = Player::FromSave(PreparedSave::Named(ToLower(GetParam()) + "_new"), {.seed = seed});
    Monkey(player, seed).Play(seconds);
}

TEST_P(PlayRough, ARandomHourFromAGrownSave) {
    Player player = GrownGame(GetParam(), {.seed = seed}, true);
    Monkey(player, seed).Play(seconds);
}

TEST_P(PlayRough, SavingAgainAfterARestartWritesTheSameRecords) {
    Player player = GrownGame(GetParam(), {.seed = seed}, true);
    player.Wait(120);
    const auto first = SaveAndRead();
    player.Restart();
    const auto second = SaveAndRead();
    for (const auto& [path, value] : first) {
        EXPECT_EQ(second.contains(path) ? second.at(path) : "missing", value) << path;
    }
    EXPECT_EQ(second.size(), first.size());
}

/// Something that a business is in the middle of, and how to tell that it is. Every room of the grown game is let, so
/// the reception has nothing to be in the middle of.
struct Moment {
    std::string what;
    std::function<bool()> isNow;
};

template <class Machine>
bool AnyOf(const std::vector<Ref<Machine>>& machines, auto test) {
    return std::ranges::any_of(machines, [&](const Ref<Machine>& machine) { return machine && test(*machine); });
}

std::vector<Moment> Moments() {
    std::vector<Moment> moments = {
        {"a sale at the supermarket's till",
         [] { return bool(SuperStoreManager::instance->Counter(0).CustomerAtCounter()); }},
        {"a sale at the clothing store's till",
         [] { return bool(ClothStoreManager::instance->Counter(0).CustomerAtCounter()); }},
        {"an order at the cafe's counter", [] { return bool(CafeCustomerManager::instance->GetCustomerAtCounter()); }},
        {"a cook at a cafe machine",
         [] { return AnyOf(CafeManager::instance->cafeMachines, std::mem_fn(&CafeMachine::IsOccupiedByEmployee)); }},
        {"a wash in the laundry",
         [] {
             return AnyOf(LaundaryManager::instance->laundaryMachines, [](const LaundaryMachines& machine) {
                 return machine.currentStatus == LaundaryMachines::MachineStatus::Working;
             });
         }},
        {"a customer at the gym's desk",
         [] { return bool(GymManager::instance->gymCustomerManager->GetCustomerAtCounter()); }},
    };
    if (IsOnBeach()) {
        moments.push_back({"a screening", [] {
                               return AnyOf(CinemaManager::instance->availableScreens, [](const CinemaScreen& hall) {
                                   return hall.screenProperties.projector->inUse;
                               });
                           }});
    } else {
        moments.push_back(
            {"a car at a pump", [] { return bool(GasStationManager::instance->GetFillingFuelVehicle(0)); }});
        moments.push_back({"a car in a wash bay", [] {
                               const CarWasherManager& wash = *CarWasherManager::instance;
                               return bool(wash.GetCarInShed(0)) || bool(wash.GetCarInShed(1));
                           }});
    }
    return moments;
}

TEST_P(PlayRough, ARestartInTheMiddleOfAnyBusinesssWorkLosesNothing) {
    Player player = GrownGame(GetParam(), {.seed = seed}, true);
    for (const Moment& moment : Moments()) {
        player.WaitUntil(moment.what, moment.isNow, 300);
        const std::map<std::string, int> before = Belongings();
        player.Restart();
        EXPECT_EQ(Belongings(), before) << "after a restart at " << moment.what;
    }
}

TEST(PlayKilled, TheLastOrThePreviousSaveAlwaysLoads) {
    Player player = GrownGame("Desert", {});
    const size_t items = ItemsSavingManager::instance->SavedItems().size();
    for (const std::chrono::microseconds delay : {0us, 150us, 600us, 2000us, 6000us}) {
        KillWhileSaving(player.Close().DataFolder(), delay);
        player.Launch();
        EXPECT_EQ(ItemsSavingManager::instance->SavedItems().size(), items)
            << "killed after " << delay.count() << " µs";
        EXPECT_FALSE(player.Sees(PlayServicesManager::instance->damagedSavePanel));
    }
}
