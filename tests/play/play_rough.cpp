// Rough handling: random play, and restarts and kills at any moment: in the middle of a business's work, a save, a
// download or the close of a week.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/data/assets.h"
#include "engine/engine.h"
#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_system.h"
#include "game/base/interactable_objects.h"
#include "game/business/business.h"
#include "game/business/business_table.h"
#include "game/cafe/cafe_customer.h"
#include "game/cafe/cafe_machine.h"
#include "game/cafe/cafe_manager.h"
#include "game/cinema/cinema_counter.h"
#include "game/cinema/cinema_manager.h"
#include "game/cinema/cinema_screen.h"
#include "game/cinema/movies_manager.h"
#include "game/cinema/projector.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/play_services_manager.h"
#include "game/cruise/cruise_manager.h"
#include "game/fuel_wash/car_washer_manager.h"
#include "game/fuel_wash/gas_station_manager.h"
#include "game/goods/delivery_truck_manager.h"
#include "game/leagues/league_manager.h"
#include "game/leisure/gym_customer_manager.h"
#include "game/leisure/gym_manager.h"
#include "game/leisure/laundary_machines.h"
#include "game/leisure/laundary_manager.h"
#include "game/leisure/pool_customer_manager.h"
#include "game/motel/customer_manager.h"
#include "game/player/items_saving_manager.h"
#include "game/player/surroundings.h"
#include "game/retail/checkout_counter.h"
#include "game/retail/cloth_store_manager.h"
#include "game/retail/super_store_manager.h"
#include "game/staff/employee_manager.h"
#include "game/staff/theif_manager.h"
#include "game/ui/main_menu.h"
#include "platform/content_store.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "support/grown_game.h"
#include "support/proprietor.h"
#include "support/story.h"
#include "support/temp_folder.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

bool IsOnMap() {
    return GameController::instance && GameController::instance->isDataInitialized;
}

/// What a restart must neither make nor lose: the wallet and the level, every item owned and where it stands, each
/// business's purchase, parts and stock, and the staff.
std::map<std::string, int> Belongings() {
    const GameData& data = GameController::instance->gameData;
    // Cash on a thief who is still about is the player's until he gets away with it.
    const int onTheRun = TheifManager::instance ? TheifManager::instance->CashOnTheRun() : 0;
    std::map<std::string, int> owned{
        {"cash", data.playerCash + onTheRun}, {"Blitz", data.playerBlitz}, {"level", data.playerLevel}};
    for (const auto& item : ItemsSavingManager::instance->SavedItems()) {
        owned[item->Key()] += 1;
        owned[item->Key() + " units"] += item->itemCount;
        owned[item->Key() + " placed"] += item->isPlacedRight;
        owned[item->Key() + " boxed"] += item->isInBox;
    }
    for (const Business* business : Businesses::All()) {
        const std::string name(business->Row().key);
        owned[name + " bought"] = business->IsPurchased();
        owned[name + " expansions"] = int(std::ranges::count_if(business->expansions, &Supermarketexpension::isActive));
        for (int part = 0; part < int(business->parts.size()); ++part) {
            owned[name + " parts"] += business->IsPartBought(part);
        }
    }
    for (const PlacedDelivery& trip : DeliveryTruckManager::instance->truckData->placedDeliveries) {
        for (const DeliveryTruckItems& box : trip.deliveryItems) {
            owned[fmt::format("on its way {}_{}_{}", box.catId, box.subCatId, box.itemId)] += box.itemCount;
        }
    }
    for (int kind = 0; kind < kDepartmentCount; ++kind) {
        if (const int hired = EmployeeManager::Instance->GetHiredEmployeeCount(EmployeeType(kind))) {
            owned[fmt::format("staff {}", ToString(EmployeeType(kind)))] = hired;
        }
    }
    owned["products"] = int(SuperStoreManager::instance->Record().placedItems.size());
    owned["garments"] = int(ClothStoreManager::instance->Record().placedItems.size());
    if (const Ref<CafeManager> cafe = CafeManager::instance; cafe && cafe->IsPurchased()) {
        owned["cafe ingredients"] = int(cafe->cafeSaveableData->placedItems.size());
        owned["cafe products"] = int(cafe->cafeSaveableData->finalProductsSaved.size());
    }
    if (const Ref<GasStationManager> station = GasStationManager::instance; station && station->IsPurchased()) {
        owned["fuel litres"] = int(station->gasData->reserveGas);
        owned["fuel on its way"] = int(station->gasData->inDeliveryFuel);
        owned["tank size"] = station->gasData->currentTankCapacityLevel;
    }
    if (const Ref<CinemaManager> cinema = CinemaManager::instance; cinema && cinema->IsPurchased()) {
        owned["movies"] = int(MoviesManager::instance->moviesSaveableData->purchasedMovie.size());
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

/// How many times the game has said that a map's loading ended.
int LoadingsEnded(const std::string& dataFolder) {
    std::ifstream log(dataFolder + "/analytics.log");
    int count = 0;
    for (std::string line; std::getline(log, line);) {
        // The ship's events carry its prefix.
        count += line.starts_with("Loading_Ends") || line.starts_with("BH_Loading_Ends");
    }
    return count;
}

/// Runs the real program until its map is up, tells it to quit, and kills it this long after it starts writing. False
/// when it was done before it could be killed.
bool KillWhileSaving(const std::string& dataFolder, std::chrono::microseconds delay) {
    const std::string program = fs::read_symlink("/proc/self/exe").replace_filename("velloran");
    const char* arguments[] = {program.c_str(), "--data-dir", dataFolder.c_str(), "--size", "480x320", nullptr};
    const char* environment[] = {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null", nullptr};
    const int loadings = LoadingsEnded(dataFolder);
    pid_t game = 0;
    EXPECT_EQ(posix_spawn(&game, program.c_str(), nullptr, nullptr, const_cast<char**>(arguments),
                          const_cast<char**>(environment)),
              0);
    for (const auto until = std::chrono::steady_clock::now() + 120s;
         LoadingsEnded(dataFolder) == loadings && std::chrono::steady_clock::now() < until;) {
        std::this_thread::sleep_for(50ms);
    }
    // The loading panel goes a moment later, and with it the start.
    std::this_thread::sleep_for(4s);
    EXPECT_GT(LoadingsEnded(dataFolder), loadings) << "the map never finished loading";
    const fs::path file = dataFolder + "/Velloran/AllGameData.meta";
    const fs::file_time_type saved = fs::last_write_time(file);
    kill(game, SIGTERM);

    const auto isWriting = [&] {
        return std::ranges::any_of(fs::directory_iterator(dataFolder + "/Velloran"),
                                   [](const fs::directory_entry& entry) { return entry.path().extension() == ".tmp"; });
    };
    while (!isWriting()) {
        if (waitpid(game, nullptr, WNOHANG) == game) {
            EXPECT_NE(fs::last_write_time(file), saved) << "the game quit without saving";
            return false;
        }
    }
    std::this_thread::sleep_for(delay);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    return true;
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
    // A cafe's ingredient comes back to the first free place of its container, so only which place it holds may move.
    const auto isCafePlace = [](const std::string& path) {
        return path.find("_CafeData.placedItems[") != std::string::npos && path.ends_with("].containerPlaceId");
    };
    for (const auto& [path, value] : first) {
        if (isCafePlace(path)) {
            continue;
        }
        EXPECT_EQ(second.contains(path) ? second.at(path) : "missing", value) << path;
    }
    EXPECT_EQ(second.size(), first.size());
}

/// Something that a business is in the middle of, and how to tell that it is.
struct Moment {
    std::string what;
    std::function<bool()> isNow;
    float mostSeconds = 300;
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
        {"a swimmer paying at the pool's counter",
         [] {
             return std::ranges::any_of(Scene::FindAll<PoolCustomer>(), [](const PoolCustomer* swimmer) {
                 return swimmer->GetObject().IsActive() &&
                        swimmer->customerState == PoolCustomer::CustomerState::Idle && !swimmer->isInPool &&
                        swimmer->stayTimer == 0;
             });
         }},
    };
    if (IsOnBeach()) {
        moments.push_back({"a sale at the cinema's ticket counter", [] {
                               return std::ranges::any_of(
                                   Scene::FindAll<CinemaCounter>(),
                                   [](const CinemaCounter* counter) { return bool(counter->customer); });
                           }});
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
    // The grown game's guests stay a while; once the first leave and their rooms are cleaned, new ones check in.
    moments.push_back({"a check-in at the motel's reception",
                       [] { return bool(CustomerManager::instance->GetCustomerAtCounter()); }, 1200});
    return moments;
}

// The owner runs the place until goods are ordered: restarts while they are on their way lose none of them, and they
// arrive. What was ordered before has been sold, so that the owner orders soon.
TEST_P(PlayRough, ARestartWhileGoodsAreOnTheirWayLosesNone) {
    Player player = GrownGame(GetParam(), {.seed = seed}, true, OrderedStock::UsedUp);
    const auto trips = [] { return DeliveryTruckManager::instance->truckData->placedDeliveries; };
    const auto onTheWay = [&] { return !trips().empty() && !trips().front().deliveryReached; };
    {
        Proprietor owner(player);
        for (const float start = Time::Now(); trips().empty() && Time::Now() - start < 3600;) {
            owner.Act();
        }
    }
    ASSERT_TRUE(onTheWay()) << "the owner ordered nothing";
    const size_t items = ItemsSavingManager::instance->SavedItems().size();
    RandomStream random(seed);
    for (int restarts = 0; restarts < 3 && onTheWay(); ++restarts) {
        const std::map<std::string, int> before = Belongings();
        player.Restart();
        EXPECT_EQ(Belongings(), before) << "after restart " << restarts;
        player.Wait(random.Range(0.0f, 10.0f));
    }
    player.WaitUntil(
        "the goods to arrive", [&] { return trips().empty(); }, 600);
    EXPECT_GT(ItemsSavingManager::instance->SavedItems().size(), items);
}

TEST_P(PlayRough, ARestartInTheMiddleOfAnyBusinessWorkLosesNothing) {
    Player player = GrownGame(GetParam(), {.seed = seed}, true);
    RandomStream random(seed);
    for (const Moment& moment : Moments()) {
        player.WaitUntil(moment.what, moment.isNow, moment.mostSeconds);
        // Anywhere in the work, not only as it begins.
        for (int frames = random.Range(0, 40); frames > 0 && moment.isNow(); --frames) {
            player.Frames();
        }
        const std::map<std::string, int> before = Belongings();
        player.Restart();
        EXPECT_EQ(Belongings(), before) << "after a restart at " << moment.what;
    }
}

namespace {

/// What a save held, as Belongings() saw it, and the game's clock.
struct Saved {
    std::map<std::string, int> belongings;
    double utc = 0;
};

std::string Describe(const std::map<std::string, int>& belongings) {
    std::string text;
    for (const auto& [name, count] : belongings) {
        text += fmt::format("{}={};", name, count);
    }
    return text;
}

/// A line for each save that the game began, written before the save reaches the disk. A line that the kill cut short
/// is no save.
class SaveLog {
public:
    explicit SaveLog(std::string path) : path(std::move(path)) {}

    void Begin() const { std::filesystem::remove(path); }

    void Append(std::string_view line) const {
        const std::string whole = std::string(line) + "\n";
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        EXPECT_EQ(write(file, whole.data(), whole.size()), ssize_t(whole.size()));
        close(file);
    }
    void Append(const Saved& saved) const { Append(fmt::format("{:.3f}|{}", saved.utc, Describe(saved.belongings))); }

    bool IsReady() const { return Says("ready"); }

    bool Says(std::string_view line) const {
        const std::vector<std::string> lines = Lines();
        return std::ranges::find(lines, line) != lines.end();
    }

    std::vector<Saved> Saves() const {
        std::vector<Saved> saves;
        for (const std::string& line : Lines()) {
            const size_t bar = line.find('|');
            if (bar == std::string::npos) {
                continue;
            }
            Saved& saved = saves.emplace_back(Saved{.utc = std::stod(line.substr(0, bar))});
            for (const std::string& entry : Split(line.substr(bar + 1), ';')) {
                if (const size_t equals = entry.rfind('='); equals != std::string::npos) {
                    saved.belongings[entry.substr(0, equals)] = std::stoi(entry.substr(equals + 1));
                }
            }
        }
        return saves;
    }

private:
    std::vector<std::string> Lines() const {
        std::ifstream file(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) {
            if (!file.eof()) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    std::string path;
};

/// Runs the closed game in a process of its own, as `play` has it, until the test kills it. It never returns.
[[noreturn]] void RunUntilKilled(Player& player, double secondsAway, const std::function<void()>& play) {
    try {
        player.Launch(secondsAway);
        play();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The game that was to be killed stopped: %s\n", error.what());
    }
    _exit(1);
}

/// Kills the game at a random moment within `most` of its saying that it is ready.
void KillAtRandom(pid_t game, const SaveLog& log, std::chrono::milliseconds most, RandomStream& random) {
    for (const auto until = std::chrono::steady_clock::now() + 120s;
         !log.IsReady() && std::chrono::steady_clock::now() < until;) {
        std::this_thread::sleep_for(20ms);
    }
    std::this_thread::sleep_for(most * random.Fraction());
    const bool ranOn = waitpid(game, nullptr, WNOHANG) == 0;
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    EXPECT_TRUE(ranOn) << "the game stopped before it was killed";
    EXPECT_TRUE(log.IsReady()) << "the game never got ready";
}

/// Frames in real time, slowly enough for a kill to fall anywhere in a few seconds of the game.
[[noreturn]] void Linger(Player& player) {
    for (;;) {
        player.Frames();
        std::this_thread::sleep_for(3ms);
    }
}

/// Plays the busy game until it is killed: it waits, and now and then saves from the pause panel, while the businesses
/// work and the autosave comes round. Each save that it begins is logged with what it holds, before it is written.
[[noreturn]] void PlayBusily(Player& player, const SaveLog& log, uint64_t seed) {
    GameController::instance->AddSavingAction(GameController::instance.Get(), [&log](bool) {
        log.Append(Saved{Belongings(), Time::Utc()});
    });
    log.Append("ready");
    RandomStream random(seed);
    for (;;) {
        player.Wait(random.Range(0.2f, 8.0f));
        if (random.Range(0, 3) == 0 && player.CanPress("PauseButton")) {
            player.Press("PauseButton").Wait(random.Range(0.0f, 0.3f)).Press("PausePanel/Save");
            player.Wait(random.Range(0.0f, 1.0f)).Press("PausePanel/Resume");
        }
    }
}

/// The files that loading found damaged and set aside.
int DamagedFiles(const std::string& dataFolder) {
    const std::filesystem::path damaged = std::filesystem::path(dataFolder) / "Damaged";
    return std::filesystem::exists(damaged) ? int(std::ranges::distance(std::filesystem::directory_iterator(damaged)))
                                            : 0;
}

class PlayKilled : public testing::TestWithParam<std::string> {
protected:
    const uint64_t seed = Setting("VELLORAN_SEED", 1);
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, PlayKilled, testing::Values("Desert", "Beach"), [](const auto& test) { return test.param; });

TEST_P(PlayKilled, TheLastOrThePreviousSaveAlwaysLoads) {
    Player player = GrownGame(GetParam(), {});
    const size_t items = ItemsSavingManager::instance->SavedItems().size();
    for (const std::chrono::microseconds delay : {0us, 150us, 600us, 2000us, 6000us}) {
        // Once in a while the whole save slips between two looks.
        for (int tries = 0; tries < 3 && !KillWhileSaving(player.Close().DataFolder(), delay); ++tries) {
            player.Launch();
        }
        player.Launch();
        EXPECT_EQ(Scene::CurrentName(), GetParam());
        EXPECT_EQ(ItemsSavingManager::instance->SavedItems().size(), items)
            << "killed after " << delay.count() << " µs";
        EXPECT_FALSE(player.Sees(PlayServicesManager::instance->damagedSavePanel));
    }
}

// The game is killed on purpose at each step of a save in turn, as it is about to make that change to the disk: among
// them the moment after the backup is made and before the new file takes the file's name, where older versions had no
// file at all. At every step a whole file stands at the save's name, and it loads the new save or the one before.
TEST_P(PlayKilled, AKillAtEachStepOfASaveLeavesTheFileWhole) {
    Player player = GrownGame(GetParam(), {});
    const fs::path file = fs::path(player.DataFolder()) / "Velloran" / "AllGameData.meta";
    const TempFolder logFolder;
    const SaveLog log(logFolder.Path() + "/steps.log");
    bool done = false;
    int step = 1;
    for (; !done && !HasFailure(); ++step) {
        const std::string before = Record().motelName;
        const std::string after = fmt::format("Step {}", step);
        player.Close();
        log.Begin();
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            RunUntilKilled(player, 5, [&] {
                Record().motelName = after;
                Services::Current().saveFiles.beforeChange = [&log, step, changes = 0]() mutable {
                    if (++changes == step) {
                        log.Append("ready");
                        for (;;) {
                            pause();
                        }
                    }
                };
                GameController::instance->SaveData(true);
                log.Append("done");
                _exit(0);
            });
        }
        for (const auto until = std::chrono::steady_clock::now() + 120s;
             !log.IsReady() && !log.Says("done") && std::chrono::steady_clock::now() < until;) {
            std::this_thread::sleep_for(10ms);
        }
        done = log.Says("done");
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        ASSERT_TRUE(done || log.IsReady()) << "the game never began to save, at step " << step;
        EXPECT_TRUE(fs::is_regular_file(file)) << "killed before step " << step;

        player.Launch();
        EXPECT_EQ(Scene::CurrentName(), GetParam());
        EXPECT_FALSE(player.Sees(PlayServicesManager::instance->damagedSavePanel)) << "step " << step;
        EXPECT_EQ(DamagedFiles(player.DataFolder()), 0);
        if (done) {
            EXPECT_EQ(Record().motelName, after) << "the save was whole";
        } else {
            EXPECT_TRUE(Record().motelName == before || Record().motelName == after) << Record().motelName;
        }
    }
    // It wrote, read back, made the backup and renamed, at the least.
    EXPECT_GT(step, 5);
}

// The busy game is killed at a random moment, saving or not; what loads is one of the saves it made, whole.
TEST_P(PlayKilled, AKillAtAnyMomentOfABusyGameLeavesOneOfItsSavesWhole) {
    constexpr int kKills = 5;
    constexpr auto kLongestPlay = 15000ms;
    const TempFolder logFolder;
    const SaveLog log(logFolder.Path() + "/saves.log");
    Player player = GrownGame(GetParam(), {.seed = seed}, true);
    RandomStream random(seed);
    for (int round = 0; round < kKills && !HasFailure(); ++round) {
        if (CruiseManager::instance) {
            // The ship stays at sea, so that its businesses stay busy.
            CruiseManager::instance->cruiseSavableData->remainingSeconds = 3 * 3600;
        }
        std::vector<Saved> saves{{Belongings(), Time::Utc()}};
        player.Close();
        log.Begin();
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            RunUntilKilled(player, 5, [&] { PlayBusily(player, log, seed * 100 + uint64_t(round)); });
        }
        KillAtRandom(game, log, kLongestPlay, random);
        std::ranges::move(log.Saves(), std::back_inserter(saves));

        // Back a moment after the last save that it began.
        player.Launch(saves.back().utc - saves.front().utc + 5);
        EXPECT_EQ(Scene::CurrentName(), GetParam());
        EXPECT_FALSE(player.Sees(PlayServicesManager::instance->damagedSavePanel));
        EXPECT_EQ(DamagedFiles(player.DataFolder()), 0);
        // Saves take turns, so the last one written is the last one begun, or the one before if the kill came first.
        const std::map<std::string, int> loaded = Belongings();
        const auto last = saves.end() - std::min<ptrdiff_t>(2, ssize(saves));
        EXPECT_TRUE(std::any_of(last, saves.end(), [&](const Saved& saved) { return saved.belongings == loaded; }))
            << "kill " << round << ", after " << saves.size() - 1 << " saves began, loaded\n"
            << Describe(loaded) << "\nthe last save held\n"
            << Describe(saves.back().belongings);
    }
    player.Picture("killed_and_back_" + ToLower(GetParam()));
}

namespace {

/// Breaks off what `begin` starts: by a restart after a random while, or by a kill at a random moment.
void BreakOff(Player& player, bool byKill, RandomStream& random, const std::function<void()>& begin) {
    if (!byKill) {
        begin();
        player.Wait(random.Range(0.0f, 4.0f)).Restart();
        return;
    }
    const TempFolder logFolder;
    const SaveLog log(logFolder.Path() + "/ready.log");
    player.Close();
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        RunUntilKilled(player, 5, [&] {
            begin();
            log.Append("ready");
            Linger(player);
        });
    }
    KillAtRandom(game, log, 1500ms, random);
    player.Launch();
}

bool IsWhole(const fs::path& cache, const ContentPackage& package) {
    return Files().Exists(cache / package.file) && Sha256(Files().Read(cache / package.file)) == package.checksum;
}

void GoHome(Player& player) {
    player.Press("PauseButton").Press("PausePanel/Home");
    player.WaitUntil("the menu", [] {
        return MainMenu::instance && MainMenu::instance->isMenuInitialized && !GameManager::instance->IsLoadingActive();
    });
}

} // namespace

// The ship's package is fetched from the menu, the motel's themes from its computer, each over a slow line. Broken off
// by a restart or a kill, the package is whole or fetched again: a half file is never taken for it.
TEST_P(PlayRough, ADownloadBrokenOffByARestartOrAKillIsFetchedAgainWhole) {
    const bool isShip = GetParam() == "Beach";
    const std::string packageName = isShip ? "Beach" : "External_Themes_Desert";
    const ContentIndex index = FromJson<ContentIndex>(Files().Read(fs::path(Assets::ContentFolder()) / "index.json"));
    const ContentPackage package = *std::ranges::find(index.packages, packageName, &ContentPackage::name);
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    save.Set(GameData::kRecordName, "playerLevel", 3);
    RandomStream random(seed);

    for (const bool byKill : {false, false, true, true, true}) {
        SCOPED_TRACE(byKill ? "killed" : "restarted");
        Player player = Player::FromSave(save, {.seed = seed});
        if (isShip) {
            BreakOff(player, byKill, random, [&] {
                GoHome(player);
                Services::Current().conditions.latency = 3;
                player.Press("BeachCard/Download");
            });
            // The start opens the ship if it was chosen in time, through its download if it has none.
            if (!IsOnBeach()) {
                GoHome(player);
                player.Press("BeachCard").Press("Play").WaitForMap();
            }
            EXPECT_TRUE(IsOnBeach());
        } else {
            BreakOff(player, byKill, random, [&] {
                Services::Current().conditions.latency = 3;
                player.Tap(Key::Tab).Wait(0.3f).Press("DownloadThemes");
            });
            player.Tap(Key::Tab).Wait(0.3f);
            if (!player.Sees("ThemesButton")) {
                player.Press("DownloadThemes");
            }
            player.WaitToSee("ThemesButton", 10);
            EXPECT_EQ(Preferences::Current().GetInt("ThemesDownloaded"), 1);
        }
        const fs::path cache = fs::path(player.DataFolder()) / "content";
        EXPECT_TRUE(IsWhole(cache, package));
        EXPECT_FALSE(Files().Exists(WithSuffix(cache / package.file, ".tmp"))) << "a half file is left behind";
    }
}

namespace {

/// A player of the top tier whose week is about to close, with a place among its best.
PreparedSave TopTierSave(const std::string& map) {
    PreparedSave save = PreparedSave::Named(ToLower(map) + "_after_tutorial");
    save.Set(GameData::kRecordName, "playerLevel", 12);
    LeagueSavableData league;
    league.leagueJoined = league.newUserJoined = true;
    league.joinedPlayerId = "somebody else";
    league.joinedLeagueId = "Earning";
    league.groupId = "77";
    league.userData = {"Dune Queen", 90000, 5, int64_t(1'776'254'400) * 1000};
    league.groupData.groupRank = 2;
    league.groupData.revisionCount = 2;
    save.records[LeagueSavableData::kKey][LeagueSavableData::kFileName] = ToJson(league);
    return save;
}

/// Seconds from now until just past the next weekly result, on Mondays at 12:00 UTC.
double UntilPastTheResult() {
    constexpr double kWeekSeconds = 7 * 86400;
    // 5 January 1970 was a Monday.
    const double firstResult = 4 * 86400 + 12 * 3600;
    return kWeekSeconds - std::fmod(Time::Utc() - firstResult, kWeekSeconds) + 30;
}

} // namespace

// The league's week closes while the game starts; restarts and kills in the middle of reading, paying and showing the
// result neither lose the reward nor pay it twice.
TEST_P(PlayRough, AWeeksCloseBrokenOffByARestartOrAKillPaysOnce) {
    Player::Options options = WithoutInterstitials();
    options.league = true;
    options.seed = seed;
    RandomStream random(seed);
    for (const bool byKill : {false, false, true, true}) {
        SCOPED_TRACE(byKill ? "killed" : "restarted");
        Player player = Player::FromSave(TopTierSave(GetParam()), options);
        player.WaitUntil("the player is back in a group", [] {
            return LeagueManager::instance->playerStatus == LeagueManager::PlayerLeagueState::GroupFetched;
        });
        const int blitz = Record().playerBlitz;
        const double untilTheResult = UntilPastTheResult();
        // Past the result, the week closes some forty frames into the start: the break falls before, in or after it.
        player.GetOptions().waitForMap = false;
        if (byKill) {
            const TempFolder logFolder;
            const SaveLog log(logFolder.Path() + "/ready.log");
            player.Close();
            const pid_t game = fork();
            ASSERT_GE(game, 0);
            if (game == 0) {
                RunUntilKilled(player, untilTheResult, [&] {
                    log.Append("ready");
                    Linger(player);
                });
            }
            KillAtRandom(game, log, 1500ms, random);
            player.GetOptions().waitForMap = true;
            player.Launch(untilTheResult);
        } else {
            player.Restart(untilTheResult).Frames(random.Range(20, 160));
            player.GetOptions().waitForMap = true;
            player.Restart();
        }
        player.WaitUntil("the week's result", [] { return LeagueManager::instance->savedData.legendPoints > 0; });
        player.Wait(3);
        EXPECT_EQ(Record().playerBlitz, blitz + 60);
        EXPECT_EQ(LeagueManager::instance->savedData.legendPoints, 5);
        player.Restart();
        EXPECT_EQ(Record().playerBlitz, blitz + 60);
        EXPECT_EQ(LeagueManager::instance->savedData.legendPoints, 5);
    }
}
