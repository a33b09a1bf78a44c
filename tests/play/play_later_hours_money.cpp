// A grown game with every business and staff at every post plays two hours while the player does little but stand
// about, look at the computer, keep a counter or cook: every change of the cash by more than a few sales is told on the
// screen in words that stay long enough to read and that no panel hides, and every amount that the words tell of
// reaches the cash, once.

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <regex>
#include <set>

#include "engine/data/format.h"
#include "engine/navigation/navigation.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tree.h"
#include "game/cafe/burger_machine.h"
#include "game/core/game_controller.h"
#include "game/cruise/cruise_manager.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/objective_types.h"
#include "game/retail/checkout_counter.h"
#include "game/retail/super_store_manager.h"
#include "game/staff/security_guard_manager.h"
#include "game/staff/theif_manager.h"
#include "game/staff/theifcontroller.h"
#include "game/ui/hud_messages.h"
#include "game/ui/money_out_panel.h"
#include "game/ui/status_bar.h"
#include "game/ui/ui_controller.h"
#include "support/errands.h"
#include "support/grown_game.h"
#include "support/novice.h"
#include "support/story.h"

namespace {

constexpr float kMinute = 60;
constexpr int kMinutes = 120;
/// What a few sales at once come to, which the pop-up at the cash says well enough.
constexpr int kFewSales = 500;
/// How far the words may come before or after the cash changes.
constexpr float kSameMoment = 1;
/// How long a player needs to read a line of news.
constexpr float kReadingSeconds = 2.5f;
/// How long a theft's own words may wait for room on the line behind a gang's, each of which stays six seconds.
constexpr float kWaitForRoomSeconds = 20;
/// What the player does, ten minutes at a time.
enum class Doing { StandsAbout, LooksAtTheComputer, KeepsTheDesk, KeepsATill, Cooks };
constexpr Doing kDoings[] = {Doing::StandsAbout, Doing::LooksAtTheComputer, Doing::KeepsTheDesk, Doing::KeepsATill,
                             Doing::Cooks};
constexpr int kMinutesEach = 10;

const char* ToString(Doing doing) {
    switch (doing) {
        case Doing::StandsAbout:
            return "stands about";
        case Doing::LooksAtTheComputer:
            return "looks at the computer";
        case Doing::KeepsTheDesk:
            return "keeps the reception desk";
        case Doing::KeepsATill:
            return "keeps a till";
        case Doing::Cooks:
            return "cooks at the burger machine";
    }
    return "";
}

/// What the cash did from one frame to the next.
struct Change {
    float at;
    int amount;
    int cash;
    std::string doing;
    /// The words that told of it.
    bool isTold = false;
    /// A theft that the line told at once as what the thieves carry, with its own words when there was room for them.
    bool isCarried = false;
};

/// A piece of news that names an amount of money, from when it showed to when it went.
struct Told {
    std::string words;
    /// Taken from the cash, or added to it.
    int amount;
    float from;
    float until;
    /// How long a panel lay over it.
    float hidden = 0;
    std::string doing;
    /// The change that it told of.
    bool hasReachedTheCash = false;
};

/// The amount that a line of money news names, as a change of the cash; none for a line that names none.
std::optional<int> AmountOf(const std::string& news) {
    static const std::regex kAmount(R"(\$([0-9][0-9,]*))");
    std::smatch match;
    // What thieves still carry stands on the line while they carry it: it tells of no change of the cash, but of the
    // theft's money at stake.
    if (news.find(" of yours") != std::string::npos || !std::regex_search(news, match, kAmount)) {
        return std::nullopt;
    }
    std::string digits = match[1].str();
    std::erase(digits, ',');
    const int amount = std::stoi(digits);
    const bool isLoss = news.find("Stolen!") != std::string::npos || news.find("stays a day") != std::string::npos ||
                        news.find("stay a day") != std::string::npos;
    return isLoss ? -amount : amount;
}

/// Whether something of the screen that is drawn after the text lies over its middle.
bool IsCovered(const Text& text, const UiTree& screen) {
    const UiNode* node = screen.Find(text.GetObject());
    const std::optional<Rect> rect = node ? node->VisibleRect() : std::nullopt;
    if (!rect) {
        return true;
    }
    const Object& box = *text.GetObject().Parent();
    const std::vector<UiNode>& nodes = screen.Nodes();
    for (size_t above = node->end; above < nodes.size(); ++above) {
        const UiNode& over = nodes[above];
        const std::optional<Rect> there = over.VisibleRect();
        const bool draws =
            over.alpha > 0.05f && over.parts.image && over.parts.image->IsEnabled() && over.parts.image->color.a > 0.5f;
        if (draws && there && there->Contains(rect->Center()) && !over.parts.object->IsWithin(box)) {
            return true;
        }
    }
    return false;
}

/// Keeps the cash's changes and the money news of every frame.
class Ledger {
public:
    explicit Ledger(Player& player) : player(player), cash(Cash()) {
        player.GetOptions().afterFrame = [this] { Look(); };
    }
    ~Ledger() { player.GetOptions().afterFrame = nullptr; }

    std::string doing;
    std::vector<Change> changes;
    /// A deque, since the pieces shown are kept by their addresses while more come.
    std::deque<Told> told;

    /// Matches the news with the changes, and fails for each that has no match. Pieces of news that come up at one
    /// moment may tell of one change between them, as two thefts of one frame.
    void Check() {
        for (auto piece = told.begin(); piece != told.end();) {
            const auto moment =
                std::find_if(piece, told.end(), [&](const Told& next) { return next.from != piece->from; });
            int together = 0;
            for (auto news = piece; news != moment; ++news) {
                together += news->amount;
            }
            if (Change* change = ChangeOf(*piece, together)) {
                change->isTold = true;
                std::for_each(piece, moment, [](Told& news) { news.hasReachedTheCash = true; });
            }
            for (auto news = piece; news != moment; ++news) {
                if (Change* change = news->hasReachedTheCash ? nullptr : ChangeOf(*news, news->amount)) {
                    change->isTold = news->hasReachedTheCash = true;
                }
            }
            piece = moment;
        }
        for (const Told& news : told) {
            EXPECT_TRUE(news.hasReachedTheCash) << "at " << news.from << " s, while the player " << news.doing << ", \""
                                                << news.words << "\" but the cash did not change so";
            EXPECT_GE(news.until - news.from - news.hidden, kReadingSeconds)
                << "at " << news.from << " s, while the player " << news.doing << ", \"" << news.words
                << "\" is read only " << news.until - news.from - news.hidden << " s";
        }
        for (const Change& change : changes) {
            EXPECT_TRUE(change.isTold || std::abs(change.amount) < kFewSales || IsToldOnAPanel(change))
                << "at " << change.at << " s, while the player " << change.doing << ", the cash changed by "
                << change.amount << " to " << change.cash << " without a word";
        }
    }

    /// Panels that tell what they pay, such as a voyage's end.
    std::vector<std::pair<float, std::string>> panels;

private:
    /// Of the first piece of each kind of news, such as a theft, while the player does each thing.
    void TakePicture(const std::string& news) {
        const std::string kind = doing + std::regex_replace(news, std::regex("[0-9$]+"), "");
        if (pictured.insert(kind).second) {
            player.Picture(fmt::format("money_{}_{}", CruiseManager::instance ? "beach" : "desert", pictured.size()));
        }
    }

    /// The change not yet told of that the news tells of, by this amount, about when it came up.
    Change* ChangeOf(const Told& news, int amount) {
        for (Change& change : changes) {
            // News is told as the cash changes, whatever dialog stands then; a theft's own words may wait for room on
            // the line, where what the thieves carry told it at once.
            const bool isAtItsMoment =
                std::abs(change.at - news.from) <= kSameMoment ||
                (change.isCarried && change.at <= news.from && news.from - change.at <= kWaitForRoomSeconds);
            if (!change.isTold && isAtItsMoment && std::abs(change.amount - amount) < kFewSales &&
                (change.amount < 0) == (amount < 0)) {
                return &change;
            }
        }
        return nullptr;
    }

    void Look() {
        if (!GameController::instance || !UIController::instance) {
            return;
        }
        const float now = Time::Now();
        const int carriedNow = CarriedOnTheLine();
        const int carriedMore = carriedNow - std::exchange(carried, carriedNow);
        if (const int after = Cash(); after != cash) {
            const bool isCarried = carriedMore > 0 && std::abs(carriedMore + after - cash) < kFewSales;
            changes.push_back({now, after - cash, after, doing, false, isCarried});
            cash = after;
            NotePanels(now);
        }
        // The news of money that came, and of money that went, each on a line of its own.
        std::vector<std::pair<std::string, const Text*>> lines;
        for (const Ref<Text>& line : UIController::instance->messages->moneyNewsTexts) {
            if (line->GetObject().Parent()->IsActiveInScene() && !line->text.empty()) {
                for (std::string& news : Split(line->Plain(), '\n')) {
                    lines.emplace_back(std::move(news), line.Get());
                }
            }
        }
        for (const auto& [news, line] : lines) {
            if (!std::ranges::any_of(shown, [&](const Told* piece) { return piece->words == news; })) {
                if (const std::optional<int> amount = AmountOf(news)) {
                    told.push_back({news, *amount, now, now, 0, doing});
                    TakePicture(news);
                }
            }
        }
        shown.clear();
        for (Told& piece : told) {
            const auto seen = std::ranges::find(lines, piece.words, &std::pair<std::string, const Text*>::first);
            if (piece.until >= lastLook && seen != lines.end()) {
                if (piece.until > piece.from && IsCovered(*seen->second, UiTree::OfScreen(UiTree::Purpose::Look))) {
                    piece.hidden += now - lastLook;
                }
                piece.until = now;
                shown.push_back(&piece);
            }
        }
        lastLook = now;
    }

    /// The words with an amount that the screen shows as the cash changes, but for the cash itself and the pop-up of
    /// its change, which say nothing of why.
    void NotePanels(float now) {
        const StatusBar& bar = *UIController::instance->statusBar;
        for (const std::string& words : player.ScreenTexts()) {
            if (words.find('$') != std::string::npos && words != bar.CashText->text &&
                words != bar.CashTextAnimation->text->text) {
                panels.emplace_back(now, words);
            }
        }
    }

    /// Whether a panel came up with the change that names its amount, give or take a few sales of the same moment.
    bool IsToldOnAPanel(const Change& change) const {
        return std::ranges::any_of(panels, [&](const auto& panel) {
            const std::optional<int> amount = AmountOf(panel.second);
            return std::abs(panel.first - change.at) <= kSameMoment && amount &&
                   std::abs(std::abs(*amount) - std::abs(change.amount)) < kFewSales;
        });
    }

    /// What the line of money news says that the thieves carry, as "$5427 of yours"; none while it says nothing.
    static int CarriedOnTheLine() {
        static const std::regex kCarried(R"(\$([0-9]+) of yours)");
        const Ref<Text>& line = UIController::instance->messages->moneyNewsTexts.at(size_t(MoneyWay::Out));
        std::smatch match;
        const std::string shown = line->Plain();
        return line->GetObject().Parent()->IsActiveInScene() && std::regex_search(shown, match, kCarried)
                   ? std::stoi(match[1].str())
                   : 0;
    }

    Player& player;
    int cash;
    int carried = 0;
    float lastLook = 0;
    std::vector<Told*> shown;
    std::set<std::string> pictured;
};

/// Goes there by the fast-travel panel, unless already there.
void TravelTo(Player& player, const std::string& place) {
    FastTravelTo(player, place);
    if (player.Sees("FastTravelPanel")) {
        player.Tap(Key::Escape).Wait(0.5f);
    }
}

/// Sets the player at what they do for the next minutes.
void SetAbout(Player& player, Doing doing) {
    switch (doing) {
        case Doing::StandsAbout:
            TravelTo(player, "Lobby");
            break;
        case Doing::LooksAtTheComputer:
            player.Tap(Key::Tab).Wait(1);
            break;
        // In port the ship's stores are shut, and the desk is where a counter is kept.
        case Doing::KeepsTheDesk:
        case Doing::KeepsATill:
            if (doing == Doing::KeepsATill && SuperStoreManager::instance->IsBusinessOpend()) {
                TravelTo(player, "Supermarket");
                const CheckoutCounter& till = *SuperStoreManager::instance->posCounters.at(0).counter;
                player.WalkTo(till.GetObject().Find("Stand")).Click().Wait(1.5f);
                break;
            }
            TravelTo(player, "Lobby");
            player.WalkTo("Lobby/ReceptionDesk").Click().Wait(1.5f);
            break;
        case Doing::Cooks:
            TravelTo(player, "Cafe");
            player.WalkTo(Scene::Find<BurgerMachine>()).Wait(0.3f).Press("CookButton").WaitToSee("LeaveMachine", 3);
            break;
    }
}

/// Leaves what the player was at, and puts away whatever came up meanwhile, such as the day's reward.
void Stop(Player& player, Novice& novice) {
    if (player.CanPress("LeaveMachine")) {
        player.Press("LeaveMachine").Wait(1.2f);
    }
    novice.Settle();
}

/// Sets the player at what they do next, after whatever came up on the way is put away.
void Begin(Player& player, Novice& novice, Doing doing) {
    constexpr int kMostTries = 5;
    for (int tries = 0; tries < kMostTries; ++tries) {
        Stop(player, novice);
        try {
            SetAbout(player, doing);
            return;
        } catch (...) {
            player.Frames();
        }
    }
    player.Fail(fmt::format("cannot set about what it {}", ToString(doing)));
}

/// Whether the voyage list offers the next voyage.
bool MaySail() {
    const Ref<CruiseManager> cruise = CruiseManager::instance;
    return cruise && cruise->cruiseState == CruiseState::Boarding &&
           GameObjectiveManager::instance->IsOnlyThisSubTaskRemaining(kStartVoyageTask);
}

/// What the computer's list of money out says of the thefts, as the player reads it there: each theft's amount, and
/// what came back of it, as "-$2177" and "$2177 back" ("" while nothing has).
std::vector<std::pair<std::string, std::string>> TheftsListed(Player& player, const std::string& picture) {
    player.Tap(Key::Tab).Press("Computer/TabHome").Wait(0.4f);
    player.Press("MoneyOutButton").WaitToSee("MoneyOut", 1).Wait(0.4f).Picture(picture);
    std::vector<std::pair<std::string, std::string>> thefts;
    for (const MoneyOutPanel::Line& line : Scene::Find<MoneyOutPanel>()->lines) {
        if (player.Sees(line.object) && player.TextOf(line.lostTo) == "A thief") {
            thefts.emplace_back(player.TextOf(line.amount), player.TextOf(line.cameBack));
        }
    }
    player.Tap(Key::Escape).Wait(0.4f).Press("CloseComputer").Wait(0.4f);
    return thefts;
}

/// What the list says came back of the theft of this amount; none when it does not list it.
std::optional<std::string> BackOf(const std::vector<std::pair<std::string, std::string>>& thefts, int amount) {
    const auto theft =
        std::ranges::find(thefts, fmt::format("-${}", amount), &std::pair<std::string, std::string>::first);
    return theft == thefts.end() ? std::nullopt : std::optional(theft->second);
}

class PlayLaterHoursMoney : public testing::TestWithParam<std::string> {};

TEST_P(PlayLaterHoursMoney, EveryChangeOfTheCashIsToldWhereItIsRead) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    Novice novice(player.Wait(6));
    novice.Settle();
    Ledger ledger(player);
    for (int minute = 0; minute < kMinutes; ++minute) {
        if (minute % kMinutesEach == 0) {
            const Doing doing = kDoings[minute / kMinutesEach % std::size(kDoings)];
            Begin(player, novice, doing);
            ledger.doing = ToString(doing);
        }
        player.Wait(kMinute);
        if (MaySail()) {
            Stop(player, novice);
            player.Tap(Key::N).Wait(1).Press("StartVoyage").Wait(1);
            // Refused while a passenger waits at the reception.
            if (player.Sees("StartVoyage")) {
                player.Tap(Key::Escape).Wait(1);
            }
            Begin(player, novice, kDoings[minute / kMinutesEach % std::size(kDoings)]);
        }
    }
    ledger.Check();
}

// A gang of four or more steals in one moment while the player keeps a till: each amount taken is read on the line of
// money news long enough, however many come at once, and what the lines tell of is what the cash lost.
TEST_P(PlayLaterHoursMoney, EachTheftOfAGangIsReadAtATill) {
    constexpr size_t kGang = 4;
    /// Long enough for a gang's news to take its turns on the line.
    constexpr float kNewsSeconds = 40;
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    Novice novice(player.Wait(6));
    novice.Settle();
    Begin(player, novice, Doing::KeepsATill);
    TheifManager& thieves = *TheifManager::instance;
    // A rich player's robbery brings three thieves or more; another at once makes the gang big enough.
    while (thieves.totalThiefsSpawned.size() < kGang) {
        thieves.Start(thieves.StartRobbery());
        player.Wait(0.5f);
    }
    const std::vector<Ref<Theifcontroller>> gang = thieves.totalThiefsSpawned;
    std::map<std::string, float> readFor;
    float lastLook = Time::Now();
    player.GetOptions().afterFrame = [&] {
        const float now = Time::Now();
        const Text& line = *UIController::instance->messages->moneyNewsTexts.at(size_t(MoneyWay::Out));
        if (line.GetObject().Parent()->IsActiveInScene() && !line.text.empty()) {
            for (const std::string& news : Split(line.Plain(), '\n')) {
                readFor[news] += now - lastLook;
            }
        }
        lastLook = now;
    };
    // Each is at the business it came to rob at one moment.
    const int cashBefore = Cash();
    for (const Ref<Theifcontroller>& thief : gang) {
        NavAgent& agent = *thief->Get<NavAgent>();
        agent.Warp(agent.Destination());
    }
    player.Frames(2);
    const int lost = cashBefore - Cash();
    // Guards fell them soon, and a felled thief goes.
    std::vector<int> taken;
    for (const Ref<Theifcontroller>& thief : gang) {
        taken.push_back(thief->AmountStolen());
    }
    player.Picture(fmt::format("money_gang_{}", GetParam()));
    player.Wait(kNewsSeconds);
    player.GetOptions().afterFrame = nullptr;
    int told = 0;
    for (const int amount : taken) {
        ASSERT_GT(amount, 0) << "each of the gang steals as he comes to a business";
        const std::string theft = fmt::format("${} is Stolen! You have lost money to the thief.", amount);
        EXPECT_GE(readFor[theft], kReadingSeconds) << "\"" << theft << "\" is read only " << readFor[theft] << " s";
        told += readFor[theft] > 0 ? amount : 0;
    }
    EXPECT_EQ(told, lost) << "what the lines tell of is what the cash lost";
}

// A gang robs a grown game with no guard at any post. The player fells one thief with the broom and picks up its sack;
// the rest get away as the timer runs out. Each amount is told as it leaves the cash or reaches it, by what moved: each
// that gets away is told by its amount, the robbery's end says how much got away in all, and nothing says that the map
// was saved. The video brings back whole what got away, so that all that the gang took has come back.
TEST_P(PlayLaterHoursMoney, WhatAGangTakesComesBackWholeAndWhatGetsAwayIsSaid) {
    constexpr float kLongestWaitForThieves = 920;
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true, OrderedStock::Held, Staffing::Nobody);
    Novice novice(player.Wait(6));
    novice.Settle();
    TheifManager& thieves = *TheifManager::instance;
    Ledger ledger(player);
    // What each thief took, and each line of money news as it was read.
    std::map<const Theifcontroller*, int> taken;
    std::set<std::string> read;
    const std::function<void()> ledgersLook = player.GetOptions().afterFrame;
    player.GetOptions().afterFrame = [&] {
        ledgersLook();
        if (!TheifManager::instance || !UIController::instance) {
            return;
        }
        for (const Ref<Theifcontroller>& thief : thieves.totalThiefsSpawned) {
            taken[thief.Get()] = thief->AmountStolen();
        }
        for (const Ref<Text>& line : UIController::instance->messages->moneyNewsTexts) {
            if (line->GetObject().Parent()->IsActiveInScene() && !line->text.empty()) {
                for (std::string& news : Split(line->Plain(), '\n')) {
                    read.insert(std::move(news));
                }
            }
        }
    };
    player.WaitToRead("Thieves Gang Alert!", kLongestWaitForThieves);
    Ref<Theifcontroller> prey;
    player.WaitUntil(
        "a thief steals",
        [&] {
            for (const Ref<Theifcontroller>& thief : thieves.totalThiefsSpawned) {
                prey = thief->AmountStolen() > 0 && !thief->IsGone() ? thief : prey;
            }
            return bool(prey);
        },
        240);
    novice.Settle();
    // Known by its address, since it is taken from the scene soon after it falls.
    const Theifcontroller* felled = prey.Get();
    Hunt(player, prey->GetObject(), 1.2f, [&] { return prey->IsGone(); });
    ASSERT_TRUE(player.Eventually([&] { return player.Sees("StolenMoney"); }, 4))
        << "the thief fell and dropped a sack";
    const int sack = player.Find("StolenMoney").Get<StolenMoney>()->moneytoAddBack;
    EXPECT_EQ(sack, taken[felled]) << "the sack holds what the thief took";
    // On the ground where the thief fell, on whichever deck.
    const Vec3 dropped = player.Find("StolenMoney").Position();
    player.WalkTo(Navigation::Sample(dropped, 2).value_or(dropped)).Wait(1);
    player.Picture(fmt::format("money_thief_felled_{}", GetParam()));
    player.WaitUntil(
        "the robbery is over", [&] { return !thieves.startRobberyTimer; }, 240);
    novice.Settle();

    int gotAway = 0;
    int escapes = 0;
    for (const auto& [thief, amount] : taken) {
        if (thief != felled && amount > 0) {
            gotAway += amount;
            ++escapes;
            EXPECT_TRUE(read.contains(fmt::format("Thief Escaped with your Money. It took ${} of yours.", amount)))
                << "a thief that got away with $" << amount << " is told by its amount";
        }
    }
    ASSERT_GT(gotAway, 0) << "with no guard, the thieves that the player let go get away";
    const std::string offer =
        escapes == 1 ? fmt::format("A thief got away with ${} of yours: press Recover to win it back.", gotAway)
                     : fmt::format("Thieves got away with ${} of yours in all: press Recover to win it back.", gotAway);
    EXPECT_TRUE(player.Reads(offer)) << player.TextOf("MoneyLoss");
    player.Picture(fmt::format("money_gang_got_away_{}", GetParam()));
    for (const std::string& news : read) {
        EXPECT_EQ(news.find("saved"), std::string::npos) << "\"" << news << "\" while $" << gotAway << " got away";
    }
    // The computer's list of money out says of each theft what came back: the sack, and nothing yet of the rest.
    const auto listed = TheftsListed(player, fmt::format("money_out_gang_got_away_{}", GetParam()));
    EXPECT_EQ(BackOf(listed, sack), fmt::format("${} back", sack)) << "the felled thief's theft";
    for (const auto& [thief, amount] : taken) {
        if (thief != felled && amount > 0) {
            EXPECT_EQ(BackOf(listed, amount), "") << "a theft of $" << amount << " that got away";
        }
    }
    const Ref<Object> recover = UIController::instance->recoverTheftMoneyBtn;
    ASSERT_TRUE(recover->IsActive());
    player.Press(recover).Wait(7);
    // Read to the end of its time.
    player.Wait(6);
    EXPECT_TRUE(read.contains(fmt::format("Successfully recovered your stolen money of ${}", gotAway)));
    EXPECT_FALSE(player.Reads(offer)) << "what got away is back";
    // And once the video brought it back, that all of each came back.
    const auto recovered = TheftsListed(player, fmt::format("money_out_gang_recovered_{}", GetParam()));
    for (const auto& [thief, amount] : taken) {
        if (amount > 0) {
            EXPECT_EQ(BackOf(recovered, amount), fmt::format("${} back", amount)) << "a theft of $" << amount;
        }
    }

    // Each amount left the cash, and came back, by what the words said: the thefts, the sack and the video.
    std::vector<int> moved;
    for (const Change& change : ledger.changes) {
        moved.push_back(change.amount);
    }
    int tookInAll = 0;
    for (const auto& [thief, amount] : taken) {
        if (amount == 0) {
            continue; // It came to no business before the time ran out.
        }
        tookInAll += amount;
        EXPECT_EQ(std::ranges::count(moved, -amount), 1) << "the cash lost the $" << amount << " that a thief took";
    }
    EXPECT_EQ(std::ranges::count(moved, sack), 1) << "the sack's $" << sack << " reached the cash once";
    EXPECT_EQ(std::ranges::count(moved, gotAway), 1) << "the video's $" << gotAway << " reached the cash once";
    EXPECT_EQ(sack + gotAway, tookInAll) << "all that the gang took came back";
    ledger.Check();
}

/// The lines of a line of money news as the player reads them, top to bottom; none while it is not shown.
std::vector<std::string> LinesOf(MoneyWay way) {
    const Text& line = *UIController::instance->messages->moneyNewsTexts.at(size_t(way));
    if (!line.GetObject().Parent()->IsActiveInScene() || line.text.empty()) {
        return {};
    }
    return Split(line.Plain(), '\n');
}

// A gang robs a grown game with guards at their posts. Two thieves steal a moment apart, and the player, who reads the
// lines of money news at each step, looks away at the computer while a guard fells one, as long as the theft stood.
// The lines read as one story, in the order things happen: each theft, then what the thieves carry, a gang's "in all";
// the recovery says that the guard won it back, and is still read when the player looks back; what they carry never
// counts what came back; and once the last is felled by the guards, that they stopped the thieves comes before the map
// is saved from theft.
TEST_P(PlayLaterHoursMoney, TheThievesMoneyLineReadsAsOneStory) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    Novice novice(player.Wait(6));
    novice.Settle();
    TheifManager& thieves = *TheifManager::instance;
    ASSERT_GT(SecurityGuardManager::instance->GuardsOnDuty(), 0u) << "guards are at their posts";
    while (thieves.totalThiefsSpawned.size() < 3) {
        thieves.Start(thieves.StartRobbery());
        player.Wait(0.5f);
    }
    const std::vector<Ref<Theifcontroller>> gang = thieves.totalThiefsSpawned;
    EXPECT_TRUE(player.Reads("Thieves Gang Alert!"));

    // Each frame: what the thieves carry is said last, under the thefts, and is what they carry now, as one thief's or
    // all of a gang's; each line tells of one amount; and the map is not saved beside money at stake.
    static const std::regex kCarried(
        R"(^(A thief carries|Thieves carry|A thief is making off with|Thieves are making off with) \$(\d+) of yours( in all)?: .*)");
    std::vector<std::string> faults;
    std::vector<std::string> readIn;
    player.GetOptions().afterFrame = [&] {
        if (!TheifManager::instance || !UIController::instance) {
            return;
        }
        const std::vector<std::string> out = LinesOf(MoneyWay::Out);
        const std::vector<std::string> in = LinesOf(MoneyWay::In);
        for (const std::string& news : in) {
            if (std::ranges::find(readIn, news) == readIn.end()) {
                readIn.push_back(news);
            }
        }
        const auto note = [&](std::string fault) {
            if (std::ranges::find(faults, fault) == faults.end()) {
                faults.push_back(std::move(fault));
            }
        };
        for (size_t i = 0; i < out.size(); ++i) {
            std::smatch match;
            if (std::ranges::count(out[i], '$') > 1) {
                note("two amounts on one line: " + out[i]);
            }
            if (!std::regex_match(out[i], match, kCarried)) {
                continue;
            }
            if (i + 1 != out.size()) {
                note("what the thieves carry is read above what came after it: " + out[i]);
            }
            if (!thieves.startRobberyTimer) {
                continue;
            }
            int carriers = 0;
            for (const Ref<Theifcontroller>& thief : thieves.totalThiefsSpawned) {
                carriers += thief && !thief->IsGone() && thief->AmountStolen() > 0 ? 1 : 0;
            }
            if (std::stoi(match[2].str()) != thieves.CashOnTheRun()) {
                note(fmt::format("\"{}\" while they carry ${}", out[i], thieves.CashOnTheRun()));
            }
            if (match[3].matched != (carriers > 1)) {
                note(fmt::format("\"{}\" said of {} thieves that carry money", out[i], carriers));
            }
        }
        const bool saved = std::ranges::any_of(
            in, [](const std::string& news) { return news.find("saved your") != std::string::npos; });
        if (saved && std::ranges::any_of(
                         out, [](const std::string& news) { return news.find(" of yours") != std::string::npos; })) {
            note("the map is saved beside money at stake");
        }
    };

    // The first theft: its own words, then what the thief carries.
    const auto steal = [&](const Ref<Theifcontroller>& thief) {
        NavAgent& agent = *thief->Get<NavAgent>();
        agent.Warp(agent.Destination());
        player.Frames(2);
        EXPECT_GT(thief->AmountStolen(), 0) << "a thief steals as it comes to a business";
        return thief->AmountStolen();
    };
    const float stoleAt = Time::Now();
    const int first = steal(gang.at(0));
    std::vector<std::string> out = LinesOf(MoneyWay::Out);
    ASSERT_GE(out.size(), 2u);
    EXPECT_EQ(out.at(out.size() - 2), fmt::format("${} is Stolen! You have lost money to the thief.", first));
    EXPECT_EQ(out.back(),
              fmt::format("A thief carries ${} of yours: stop it before the timer runs out to win it back.", first));
    player.Picture(fmt::format("thieves_line_first_theft_{}", GetParam()));

    // The second: both thefts in the order they came, then all that the gang carries.
    player.Wait(1.5f);
    const int second = steal(gang.at(1));
    out = LinesOf(MoneyWay::Out);
    const auto at = [&](const std::string& news) { return std::ranges::find(out, news) - out.begin(); };
    const std::string firstTheft = fmt::format("${} is Stolen! You have lost money to the thief.", first);
    const std::string secondTheft = fmt::format("${} is Stolen! You have lost money to the thief.", second);
    EXPECT_LT(at(firstTheft), at(secondTheft)) << fmt::format("{}", fmt::join(out, " | "));
    EXPECT_LT(at(secondTheft), long(out.size()));
    EXPECT_EQ(out.back(), fmt::format("Thieves carry ${} of yours in all: stop them before the timer runs out to win "
                                      "it back.",
                                      thieves.CashOnTheRun()));
    player.Picture(fmt::format("thieves_line_second_theft_{}", GetParam()));

    // The player looks away at the computer, and a guard fells one of the two.
    player.Tap(Key::Tab).Wait(1);
    Ref<Theifcontroller> felled;
    player.WaitUntil(
        "a guard fells a thief that stole",
        [&] {
            for (const Ref<Theifcontroller>& thief : {gang.at(0), gang.at(1)}) {
                felled = !felled && thief && thief->IsGone() ? thief : felled;
            }
            return bool(felled);
        },
        150);
    ASSERT_FALSE(thieves.IsAnyCashEscaped()) << "a thief got away before a guard felled one";
    const float stood = Time::Now() - stoleAt;
    const std::string recovery =
        fmt::format("Stolen Money ${} Recovered! Your guard stopped the thief who took it.", felled->AmountStolen());
    player.Frames(2);
    EXPECT_NE(std::ranges::find(readIn, recovery), readIn.end()) << "the recovery says who won it back";
    // As long as the theft stood, up to half a minute, and the player looks back.
    player.Wait(std::max(0.f, std::min(stood, 30.f) - 2));
    player.Tap(Key::Escape).Wait(1);
    EXPECT_TRUE(player.Reads(recovery)) << "the money came back " << stood
                                        << " s after it went, and no word of it is read";
    player.Picture(fmt::format("thieves_line_recovered_{}", GetParam()));

    // The rest of the gang, to the end of the robbery.
    player.WaitUntil(
        "the robbery is over", [&] { return !thieves.startRobberyTimer; }, 240);
    const std::string saved = GetParam() == std::string("Beach")
                                  ? "Congratulations! You have saved your ship from theft."
                                  : "Congratulations! You have saved your motel from theft.";
    const bool isSaved = !thieves.IsAnyCashEscaped();
    if (isSaved) {
        player.WaitToRead(saved, 6).Picture(fmt::format("thieves_line_saved_{}", GetParam()));
    }
    player.Wait(5);
    player.GetOptions().afterFrame = nullptr;
    const auto read = [&](std::string_view news) { return std::ranges::find(readIn, news) - readIn.begin(); };
    if (isSaved) {
        const long who = std::min(read("Your guard stopped the thieves."), read("Your guards stopped the thieves."));
        EXPECT_LT(who, long(readIn.size()))
            << "who stopped the thieves is said: " << fmt::format("{}", fmt::join(readIn, " | "));
        EXPECT_LT(who, read(saved)) << "before the map is saved";
    } else {
        EXPECT_EQ(read(saved), long(readIn.size())) << "saved, though money got away";
    }
    for (const std::string& fault : faults) {
        ADD_FAILURE() << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, PlayLaterHoursMoney, testing::Values("Desert", "Beach"),
                         [](const auto& test) { return test.param; });

} // namespace
