/*
 * Keeps one player's part in the trophy tournament, from joining for cash or videos through
 * earning points to the prize at the end. Nearly everything turns on the saved record, which is
 * compared with the configuration held by GameManager and with the clock. InitializeContestData
 * has to load that record and set the player id before the rest is of use, and the sign-in it
 * starts leads on to a leaderboard read. A tournament is settled along one of two paths: on the
 * current leaderboard once the host has switched it off, or on its archived leaderboard once the
 * configuration names a later one. Both paths go through Judge and end in a save.
 */
#include "game/contest/contest_manager.h"

#include <fmt/format.h>

#include "engine/data/assets.h"
#include "engine/data/format.h"
#include "engine/data/value.h"
#include "engine/scene/time.h"
#include "game/ads/ads_mediation_manager.h"
#include "game/ads/rewarded_video.h"
#include "game/base/saved_record.h"
#include "game/business/business.h"
#include "game/contest/contest_client.h"
#include "game/contest/contest_ui_manager.h"
#include "game/core/checkforupdate.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/internet_connectivity.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/player_data_manager.h"
#include "game/player/playervehiclemanager.h"
#include "game/staff/employee_manager.h"
#include "game/ui/pop_up_queue.h"
#include "game/ui/ui_controller.h"
#include "platform/services.h"

namespace {

/// The platform letter that the leaderboard keeps beside each player.
constexpr const char* kOsLetter = "A";
constexpr int kGuardsNeeded = 2;
constexpr int kCleanersNeeded = 2;
// A session that plays on through the end notices it up to this long afterwards, and while the
// configuration stays the same the host is asked again at this interval.
constexpr float kEndWatchSeconds = 30;

// Null when no client exists, so callers test it before use and the contest then goes on locally
// without its online part.
FirebaseRealTimeDB* Database() {
    return FirebaseRealTimeDB::instance.Get();
}

/// The end of the tournament now running, going by the configuration; nothing when none runs or it names no end.
std::optional<int64_t> RunningTournamentEnd() {
    // The end is in milliseconds since it is compared with Time::Utc() * 1000. Since a
    // switched-off tournament gives nothing here, HasTournamentMovedOn is false until the host has
    // switched on a successor.
    const GameManager& game = *GameManager::instance;
    return game.tournamentEnabled ? ParseContestDate(game.tournament_end_date) : std::nullopt;
}

const std::string& MotelName() {
    return GameController::instance->gameData.motelName;
}

/// The department that a staff prize hires: the one of the same name.
std::optional<EmployeeType> DepartmentOf(RewardType type) {
    // Nothing means that the line is no staff prize, and GrantPrize then tries its own switch. A
    // new staff kind has to be added here, or it falls through to the default there and grants
    // nothing.
    switch (type) {
        case RewardType::Cashier:
            return EmployeeType::Cashier;
        case RewardType::Receptionist:
            return EmployeeType::Receptionist;
        case RewardType::Cleaner:
            return EmployeeType::Cleaner;
        case RewardType::CafeCashier:
            return EmployeeType::CafeCashier;
        case RewardType::CafeWaiter:
            return EmployeeType::CafeWaiter;
        case RewardType::CafeChef:
            return EmployeeType::CafeChef;
        case RewardType::ApparelCashier:
            return EmployeeType::ApparelCashier;
        case RewardType::LaundryMan:
            return EmployeeType::Laundryman;
        case RewardType::LaundryReceptionist:
            return EmployeeType::LaundryReceptionist;
        case RewardType::GymReceptionist:
            return EmployeeType::GymReceptionist;
        case RewardType::CinemaCashier:
            return EmployeeType::CinemaCashier;
        case RewardType::CinemaCleaner:
            return EmployeeType::CinemahallCleaner;
        case RewardType::CinemaProjectionist:
            return EmployeeType::Projectionist;
        default:
            return std::nullopt;
    }
}

} // namespace

void ContestManager::OnFirstFrame() {
    GameController::instance->changeGameStatus.Connect(this, &ContestManager::UpdateGameStatus);
    if (FirebaseRealTimeDB* database = Database()) {
        database->freshLeaderboardDelivered.Connect(this, [this] { OnFreshLeaderboard(); });
        // Each sign-in writes the whole entry, so that what changed before it still reaches the leaderboard.
        database->SetProfileSource(this, [this]() -> std::optional<UserData> {
            // The points of an ended tournament are not the next one's.
            if (!IsContestJoined() || HasTournamentMovedOn()) {
                return std::nullopt;
            }
            // Name, points and avatar are read when a sign-in asks for them, not when the source
            // is registered, so later changes are included.
            return UserData{MotelName(), savedData.contestPoints, PlayerDataManager::instance->playerData.avatarIndex};
        });
    }
}

void ContestManager::OnFreshLeaderboard() {
    CheckForTournamentEnd();
    if (IsEligibalForRewardWithOutadedGameVersion()) {
        ContestUIManager::instance->DisplayUpdateRequiredPanel();
    } else {
        Log::Info("User is not eligible for reward!");
    }
}

// The order matters: the record is loaded first, the screens are set up from it, and only then is
// isDataInitialized raised, which lets the contest be offered and the record be saved. The sign-in
// comes last, as its callbacks use playerId and the screens.
Routine ContestManager::InitializeContestData() {
    std::optional<ContestSavableData> found = FetchRecord<ContestSavableData>(ContestSavableData::kFileName);
    if (found) {
        // An old version may have kept a join or more points in its own file.
        if (const auto old = FetchOldRecord<ContestSavableData>(ContestSavableData::kFileName)) {
            found->isContestJoined |= old->isContestJoined;
            // The larger total is taken rather than the sum, since both files may count the same
            // points: 40 here and 55 in the old file give 55, not 95.
            found->contestPoints = std::max(found->contestPoints, old->contestPoints);
        }
    } else if (Records::IsOnDesert()) {
        found = FetchOldRecord<ContestSavableData>(ContestSavableData::kFileName);
    }
    savedData = found.value_or(ContestSavableData());

    co_await NextFrame();
    if (ContestUIManager::instance) {
        co_await ContestUIManager::instance->InitializeContestUI();
    }
    isDataInitialized = true;
    playerId = FirebaseRealTimeDB::GenerateDeviceId();
    // A record kept before tournaments followed each other, joined and not judged, belongs to the one running now.
    if (savedData.isContestJoined && !savedData.resultReceived && savedData.tournamentEndDate.empty() &&
        RunningTournamentEnd()) {
        // Without an end date an unjudged record could never be seen as outlived, since
        // HasTournamentMovedOn would have nothing to compare and would answer false.
        savedData.tournamentEndDate = GameManager::instance->tournament_end_date;
    }
    // A record left over from an earlier tournament is settled first. Otherwise the sign-in is
    // started here only for a player who has joined and still awaits a result.
    if (HasTournamentMovedOn()) {
        FinishEndedTournament();
    } else if (savedData.isContestJoined && !savedData.resultReceived && Database()) {
        Database()->InitializeDataBaseAndAuth({this, [this] { DiableLoader(); }});
    }
    GameController::instance->AddSavingAction(this, [this](bool leaving) { SaveContestData(leaving); });
    UIController::instance->EnableContestBtn(IsContestOffered());
    Every(
        kEndWatchSeconds, kEndWatchSeconds, [this] { WatchForTheEnd(); }, "WatchForTheEnd");
}

// The end date is parsed directly instead of through RunningTournamentEnd, which gives nothing
// once the tournament is switched off, while a player who has joined still has to learn what
// follows. The askingWhatRuns flag keeps a slow answer from piling up requests, one for each tick.
void ContestManager::WatchForTheEnd() {
    const GameManager& game = *GameManager::instance;
    const std::optional<int64_t> end = ParseContestDate(game.tournament_end_date);
    const bool concerned = game.tournamentEnabled || savedData.isContestJoined;
    if (askingWhatRuns || !concerned || !end || int64_t(Time::Utc() * 1000) < *end) {
        return;
    }
    Start(AskWhatRunsNow());
}

Routine ContestManager::AskWhatRunsNow() {
    askingWhatRuns = true;
    const std::optional<std::string> overlay = co_await Await(Services::Current().database->ConfigurationOverlay());
    // Lowered before the answer is looked at, so that an unusable answer does not stop the next
    // tick from asking again.
    askingWhatRuns = false;
    std::optional<Value> values;
    try {
        values = Value::Parse(overlay.value_or(""));
    } catch (const DataError&) {
        co_return;
    }
    // The host's word on its tournament, laid over the configuration as at the start.
    GameManager& game = *GameManager::instance;
    const Value* enabled = values->Find("tournamentEnabled");
    const Value* delivered = values->Find("rewardDelivered");
    const Value* end = values->Find("tournament_end_date");
    // All three values are taken or none, so that a partial answer cannot pair one tournament's
    // end date with another's switches.
    if (!enabled || enabled->GetKind() != Value::Kind::Bool || !delivered ||
        delivered->GetKind() != Value::Kind::Bool || !end || end->GetKind() != Value::Kind::String) {
        co_return;
    }
    game.tournamentEnabled = enabled->AsBool();
    game.rewardDelivered = delivered->AsBool();
    game.tournament_end_date = end->AsString();
    // Has to follow the three assignments, because HasTournamentMovedOn compares the record with
    // the configuration just updated.
    if (HasTournamentMovedOn()) {
        FinishEndedTournament();
    }
    UIController::instance->EnableContestBtn(IsContestOffered());
}

void ContestManager::CheckToDisplayContestPromo() {
    if (!isDataInitialized || savedData.isContestJoined || isPromoDisplayed || !IsTournamentRunning()) {
        return;
    }
    // Raised before the card is handed over, so that a second call cannot offer it twice. The flag
    // is not part of the record, so the next visit may offer the contest again.
    isPromoDisplayed = true;
    OfferCard(*ContestUIManager::instance->contestPromoPanel, [this] {
        // The player may have joined between the offer and the answer to the card, so the record
        // is checked again.
        if (!savedData.isContestJoined) {
            ContestUIManager::instance->OnDisplayContestScreen();
        }
    });
}

bool ContestManager::IsTournamentRunning() {
    // A session that outlives the end learns of it by the clock before the host has said what runs next.
    const std::optional<int64_t> end = RunningTournamentEnd();
    // The end itself is already outside: with an end at 5000 ms the tournament runs at 4999 and no
    // longer at 5000. Without a readable end the host's switch alone decides.
    return GameManager::instance->tournamentEnabled && (!end || int64_t(Time::Utc() * 1000) < *end);
}

bool ContestManager::IsContestOffered() const {
    // A player who has joined keeps the button after the end, as the result may still be due.
    return isDataInitialized && (IsTournamentRunning() || savedData.isContestJoined);
}

// Only a strictly later end counts. A record joined for an end at 1000 has moved on when the
// configuration names 2000, but not when it names 1000 again or something earlier.
bool ContestManager::HasTournamentMovedOn() const {
    const std::optional<int64_t> running = RunningTournamentEnd();
    if (!savedData.isContestJoined || !running) {
        return false;
    }
    const std::optional<int64_t> joined = ParseContestDate(savedData.tournamentEndDate);
    // A record without an end that was judged belongs to a tournament long over.
    return joined ? *joined < *running : savedData.resultReceived;
}

// Joining.

std::vector<int> ContestManager::UnmetPreReqs() const {
    const EmployeeManager& staff = *EmployeeManager::Instance;
    // The entries have to stay in the order of PreReq, because an entry's index is what the panel
    // receives. With everything met but only one guard hired, 1 >= 2 fails and the result is {5},
    // the place of TwoGuards.
    const bool met[kPreReqCount] = {
        Businesses::IsOpen(BusinessKind::SuperStore),
        Businesses::IsOpen(BusinessKind::Gym),
        Businesses::IsOpen(BusinessKind::Pool),
        Businesses::IsOpen(BusinessKind::Laundary),
        staff.GetHiredEmployeeCount(EmployeeType::Receptionist) > 0,
        staff.GetHiredEmployeeCount(EmployeeType::SecurityGuard) >= kGuardsNeeded,
        staff.GetHiredEmployeeCount(EmployeeType::Cleaner) >= kCleanersNeeded,
    };
    std::vector<int> unmet;
    for (int i = 0; i < kPreReqCount; ++i) {
        if (!met[i]) {
            unmet.push_back(i);
        }
    }
    return unmet;
}

// Has a visible effect: a false answer has already opened the panel that lists what is lacking, so
// callers show nothing more for it.
bool ContestManager::AreContestPreReqsMeet() {
    const std::vector<int> unmet = UnmetPreReqs();
    if (unmet.empty()) {
        return true;
    }
    ContestUIManager::instance->DisplayPreReqPanel(unmet);
    return false;
}

// Payment comes after every check, so a refused attempt costs nothing. At the default price of
// 5000 a player with 4999 is turned away and one with exactly 5000 joins and is left with 0.
void ContestManager::OnJoinContestWithCash() {
    if (savedData.isContestJoined) {
        return;
    }
    // Nobody pays to enter a tournament that is not running, for it would judge them on nothing.
    if (!IsTournamentRunning()) {
        Toast("The Contest Is Not Running!");
        return;
    }
    if (!AreContestPreReqsMeet()) {
        GameManager::CallFireBase("CntstRVJnCshFL");
        return;
    }
    if (GameController::instance->gameData.playerCash < joiningPrice) {
        GameManager::CallFireBase("NoCshChmpTrphyJn");
        UIController::instance->EnableNoCashPanel();
        ContestUIManager::instance->OnClosePromoPanel();
        return;
    }
    GameController::instance->UpdateCash(-joiningPrice);
    UIController::instance->UpdateCurrency(-joiningPrice);
    Join("CntstJnCsh");
}

void ContestManager::OnJoinContestWithRV() {
    if (savedData.isContestJoined) {
        return;
    }
    if (!IsTournamentRunning()) {
        Toast("The Contest Is Not Running!");
        return;
    }
    if (!InternetConnectivity::instance->InterNetAvailable) {
        GameManager::CallFireBase("ContestRV_no_net");
        UIController::instance->OpenNoNetPanel();
        return;
    }
    // Checked before the video starts, so that nobody watches one towards a contest they cannot
    // enter yet.
    if (!AreContestPreReqsMeet()) {
        GameManager::CallFireBase("CntstRVJnPreReqFL");
        return;
    }
    WatchVideo(this, [this] { OnContestRVSuccess({}); },
               {.needsConnection = false, .onFailure = [this](const std::string& msg) { OnContestRVFailed(msg); }});
}

// The count is part of the record, so videos from several visits add up. With 3 needed, the second
// leaves 1 to go and the third joins. A player who joined by cash while a video was playing is not
// joined again, and the shown remainder is held at 0 should the count pass the number needed.
void ContestManager::OnContestRVSuccess(const std::string&) {
    ++savedData.watchedAdsCount;
    if (!savedData.isContestJoined && savedData.watchedAdsCount >= neededRVToJoin) {
        Join("CntstJnRV");
    }
    ContestUIManager::instance->OnUpdateRvCountText(std::max(0, GetRemainingRVs()));
}

void ContestManager::OnContestRVFailed(const std::string& msg) {
    UIController::instance->DisplayInstructions(msg, 0);
}

// Shared by both ways of joining; the callers have already checked that the player has not joined
// and that the tournament runs.
void ContestManager::Join(std::string_view event) {
    savedData.isContestJoined = true;
    // Ties the record to this tournament. The later comparison in HasTournamentMovedOn and the
    // lookup of the archived leaderboard both rest on this date.
    savedData.tournamentEndDate = GameManager::instance->tournament_end_date;
    GameManager::CallFireBase(event);
    if (Database()) {
        // The client drops this write before the sign-in, but the profile source set in
        // OnFirstFrame then supplies the name, as the record now counts as joined.
        Database()->InsertOrUpdateProfile(playerId, MotelName());
    }
    UIController::instance->EnableContestBtn(true);
    ContestUIManager::instance->DisplayAvatarSelectionPanel();
}

// Points.

void ContestManager::UpdateContestPoints(int points) {
    savedData.contestPoints += points;
    Toast(fmt::format("{} Trophy Points Added", points));
    ContestUIManager::instance->OnUpdateContestPointsText(savedData.contestPoints);
    // The points are already in the record whatever this decides; only the online write is held
    // back. It sends the total, not the gain, so with 40 points and 5 more it writes 45, and a
    // write that was missed is made good by the next. Points earned after the end do not reach the
    // leaderboard.
    if (IsTournamentRunning() && !HasTournamentMovedOn() && !isCheckingUserExistance && Database()) {
        Database()->InsertOrUpdateScore(playerId, savedData.contestPoints);
    }
}

// The online profile.

void ContestManager::OnUpdateMotelName() {
    if (Database()) {
        Database()->InsertOrUpdateProfile(playerId, MotelName());
    }
}

void ContestManager::OnUpdateAvatarAndMotelName(int avatarIndex) {
    if (Database()) {
        Database()->InsertOrUpdateProfile(playerId, MotelName(), avatarIndex);
    }
    SendOSInfo();
}

// The flag is raised only by the client's success callback, so a write that was dropped or failed
// is tried again at the next call.
void ContestManager::SendOSInfo() {
    if (savedData.osInfoSent || !Database()) {
        return;
    }
    Database()->InsertOrUpdateOS(playerId, kOsLetter, {this, [this] { OnUpdateOSSuccess(); }});
}

// Runs after the sign-in because the client drops earlier writes and starts no read before it. A
// fresh leaderboard from this read comes back through OnFreshLeaderboard, where the end may be
// judged.
void ContestManager::DiableLoader() {
    ContestUIManager::instance->OnAuthenticationComplete();
    SendOSInfo();
    if (Database()) {
        Database()->RetrieveTopUsers();
    }
}

// The total is read when the answer arrives, so points earned while UpdateContestPoints was
// holding back its writes are included. A new entry needs name and avatar as well, an existing one
// only its score.
void ContestManager::IsUserRegistered(bool isRegistered) {
    if (Database()) {
        if (isRegistered) {
            Database()->InsertOrUpdateScore(playerId, savedData.contestPoints);
        } else {
            Database()->InsertOrUpdateProfile(
                playerId, MotelName(), PlayerDataManager::instance->playerData.avatarIndex, savedData.contestPoints);
        }
    }
    isCheckingUserExistance = false;
}

void ContestManager::SaveContestData(bool) {
    // Before loading has finished, savedData holds only defaults, and saving them would overwrite
    // the stored record.
    if (isDataInitialized) {
        StoreRecord(ContestSavableData::kFileName, Records::MapKey(), savedData);
    }
}

// The end of the tournament.

void ContestManager::CheckForTournamentEnd() {
    // Waits for both words of the host, that the tournament is off and that rewards are due. The
    // clock alone is not enough, as the leaderboard might not be final. As this needs the
    // tournament switched off and HasTournamentMovedOn needs one switched on, the two ways of
    // settling a record exclude each other.
    const GameManager& game = *GameManager::instance;
    if (!savedData.isContestJoined || savedData.resultReceived || game.tournamentEnabled || !game.rewardDelivered) {
        return;
    }
    Judge(Database() ? Database()->topUsers : std::vector<TopUsersData>());
    // The result and the prize are kept together, so that a restart can neither lose nor repeat them.
    GameController::instance->SaveData(false);
}

void ContestManager::Judge(const std::vector<TopUsersData>& board) {
    // Marked whatever the place, even on an empty board, so that a record is judged once. Callers
    // check the flag beforehand and save afterwards.
    savedData.resultReceived = true;
    if (board.empty()) {
        Log::Info("No user in Database");
    }
    const int place = PlaceAmongFirstThree(board, playerId);
    // Places count from 0, so the winner gets winnerPrizes[0]. The list may hold fewer than three
    // prizes, hence the check against its size.
    if (place >= 0 && place < int(winnerPrizes.size())) {
        ContestUIManager::instance->DisplayWinnerPanel(winnerPrizes[place]);
        GrantPrize(winnerPrizes[place]);
    } else if (place >= 0) {
        Log::Info(
            fmt::format("Should Deliver Reward But Reward is not availabe in reward list for position ==={}", place));
    }
}

// A record already judged, or without an end to look up, is simply replaced. Any other needs its
// archived leaderboard first and stays as it is until that arrives, which keeps the player out of
// the next tournament meanwhile.
void ContestManager::FinishEndedTournament() {
    const std::optional<int64_t> end = ParseContestDate(savedData.tournamentEndDate);
    if (savedData.resultReceived || !end) {
        MakeRecordNew();
        return;
    }
    if (!Database()) {
        return;
    }
    // The end is captured by value, so the callback asks for the tournament that was meant even if
    // the record changes during the sign-in.
    Database()->InitializeDataBaseAndAuth(
        {this, [this, end] {
             ContestUIManager::instance->OnAuthenticationComplete();
             Database()->RetrievePastTopUsers(*end, {this, &ContestManager::OnPastLeaderboard});
         }});
}

void ContestManager::OnPastLeaderboard(std::optional<std::vector<TopUsersData>> board) {
    // With the host away the result waits for the next visit, and so does the next tournament.
    if (!board || !HasTournamentMovedOn()) {
        return;
    }
    const bool prized = PlaceAmongFirstThree(*board, playerId) >= 0;
    if (!savedData.resultReceived) {
        Judge(*board);
    }
    MakeRecordNew();
    if (!prized) {
        Toast("The Last Contest Has Ended: Join The Next One!");
    }
}

// Everything goes back to its defaults except the note that the platform letter was written, which
// concerns the device's entry and not one tournament.
void ContestManager::MakeRecordNew() {
    savedData = ContestSavableData{.osInfoSent = savedData.osInfoSent};
    if (ContestUIManager::instance) {
        ContestUIManager::instance->OnUpdateContestPointsText(0);
        // Read after the reset, so it shows the full number again, 3 by default.
        ContestUIManager::instance->OnUpdateRvCountText(GetRemainingRVs());
    }
    UIController::instance->EnableContestBtn(IsContestOffered());
    // Kept at once with the result and the prize of the tournament that ended, if it was judged just now.
    GameController::instance->SaveData(false);
}

// Grants each line in turn and leaves the saving to the callers.
void ContestManager::GrantPrize(const ContestWinPirze& prize) const {
    for (const RewardItem& line : prize.rewards) {
        if (const std::optional<EmployeeType> department = DepartmentOf(line.rewardType)) {
            // A staff line hires one employee whatever its amount says, and nothing when the
            // department accepts no more.
            if (EmployeeManager::Instance->CanPurchaseEmployee(*department)) {
                EmployeeManager::Instance->SpawnPermanentEmployee(*department);
            }
            continue;
        }
        switch (line.rewardType) {
            case RewardType::Currency:
                GameController::instance->UpdateCash(line.amount);
                UIController::instance->UpdateCurrency(line.amount);
                break;
            case RewardType::RemoveAds:
                PlayerDataManager::instance->OnPurchaseRemoveAds();
                AdsMediationManager::instance->OnRemoveAds();
                break;
            case RewardType::Vehicle:
                // For a vehicle the amount is not a quantity but names the VehicleType to spawn.
                if (Playervehiclemanager::Instance &&
                    Playervehiclemanager::Instance->CanPurchaseVehicle(VehicleType(line.amount))) {
                    Playervehiclemanager::Instance->SpawnNewVehicle(VehicleType(line.amount));
                }
                break;
            case RewardType::Tool:
                if (GameController::instance->CanPurchaseSellMachine()) {
                    GameController::instance->OnPurchaseSellMachine();
                }
                break;
            default:
                // Decor and Blitz lines grant nothing.
                break;
        }
    }
}

// Answers -1 both for a player outside the first three and when no leaderboard has been read yet,
// so -1 does not prove that the player lost.
int ContestManager::isOnTopThree(const std::string& userId) const {
    const FirebaseRealTimeDB* database = Database();
    if (!database || database->topUsers.empty()) {
        Log::Info("No user in Database");
        return -1;
    }
    return PlaceAmongFirstThree(database->topUsers, userId);
}

int ContestManager::PlaceAmongFirstThree(const std::vector<TopUsersData>& board, const std::string& userId) {
    // Short boards are allowed: with two entries only places 0 and 1 are looked at. The order of
    // the board is trusted as it comes, so players with equal scores keep the places it gives
    // them.
    const int count = std::min(3, int(board.size()));
    for (int i = 0; i < count; ++i) {
        if (board[i].id == userId) {
            return i;
        }
    }
    return -1;
}

bool ContestManager::IsOnOutdatedVersion() const {
    const int comparison = Checkforupdate::CompareVersions(Assets::Version(), GameManager::instance->latestVersion);
    Log::Info(fmt::format("latest version:{}", comparison));
    // An equal version is not outdated; only a negative comparison counts.
    return comparison < 0;
}

bool ContestManager::IsEligibalForRewardWithOutadedGameVersion() const {
    const GameManager& game = *GameManager::instance;
    return savedData.isContestJoined && !savedData.resultReceived && !game.tournamentEnabled &&
           isOnTopThree(playerId) >= 0 && IsOnOutdatedVersion() && game.rewardDelivered;
}

std::string ContestManager::ConvertAndDisplayDate() {
    // A view is enough to cut off the "Z", which the pattern below does not contain, and leaves
    // the configuration's own text untouched.
    std::string_view text = GameManager::instance->tournament_end_date;
    const bool isUtc = text.ends_with('Z');
    if (isUtc) {
        text.remove_suffix(1);
    }
    const std::optional<double> end = ParseDate(text, "yyyy-MM-ddTHH:mm:ss");
    if (!end) {
        return {};
    }
    // Moving to local time can change the day: at two hours ahead of UTC, an end at 23:00 on the
    // 14th is shown as the 15th. A date without the "Z" is taken as local already.
    const double local = isUtc ? *end + (Time::Local() - Time::Utc()) : *end;
    // The month is named in the player's language; the day and the year are figures.
    const std::string month = Translate(FormatDate(local, "MMM"));
    std::string formatted = FormatDate(local, "dd") + " " + month + " " + FormatDate(local, "yyyy");
    Log::Info("Formatted Date: " + formatted);
    return formatted;
}
