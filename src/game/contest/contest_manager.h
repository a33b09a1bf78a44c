#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/archive.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/base/ads_types.h"
#include "game/base/saved_ranges.h"
#include "game/contest/contest_records.h"

/// The map's contest record: whether the player has joined the trophy contest, and what they have earned in it.
struct ContestSavableData {
    static constexpr const char* kFileName = "_ChampionsTrophy";

    bool isContestJoined = false;
    /// The platform letter has been written to the contest's database.
    bool osInfoSent = false;
    int watchedAdsCount = 0;
    int contestPoints = 0;
    /// The end of the tournament has been judged for this record, whether a prize was due or not.
    bool resultReceived = false;
    /// The end of the tournament joined, "yyyy-MM-ddTHH:mm:ssZ" as the configuration gave it; empty in records kept
    /// before tournaments followed each other.
    std::string tournamentEndDate;

    void Fields(Archive& archive) {
        archive("isContestJoined", isContestJoined);
        archive("osInfoSent", osInfoSent);
        archive("watchedAdsCount", watchedAdsCount, 0, kMostCount);
        archive("contestPoints", contestPoints, 0, kMostCount);
        archive("resultReceived", resultReceived);
        archive("tournamentEndDate", tournamentEndDate);
    }
};

/// The prize of one of the first three places.
struct ContestWinPirze {
    std::string winnerDesc;
    Sprite winnerBadgeImg;
    Sprite winPrizeImg;
    std::string winPrizeDesc;
    /// Of each line only the kind and the amount count.
    std::vector<RewardItem> rewards;
};

/// Runs the map's trophy contest: joining for cash or videos once the map's businesses and staff are far enough, the
/// trophy points that the challenges earn, the score on the online leaderboard and the prize at the end.
class ContestManager : public Component {
public:
    static inline Ref<ContestManager> instance;

    /// The places the prerequisites are listed in, as the prerequisites panel shows them.
    enum PreReq { SuperStore, Gym, Pool, Laundry, OneReceptionist, TwoGuards, TwoCleaners, kPreReqCount };

    int joiningPrice = 5000;
    int neededRVToJoin = 3;
    /// The prizes of places 1, 2 and 3.
    std::vector<ContestWinPirze> winnerPrizes;

    bool isDataInitialized = false;
    bool gameStarted = false;
    bool isCheckingUserExistance = false;
    bool isPromoDisplayed = false;
    std::string playerId;
    ContestSavableData savedData;

    /// Loads the record and sets up the screens. The map's start-up runs it once the HUD and the game data are there.
    Routine InitializeContestData();
    /// Offers the contest once per visit to a player who has not joined.
    void CheckToDisplayContestPromo();

    void OnJoinContestWithCash();
    void OnJoinContestWithRV();
    void OnContestRVSuccess(const std::string& msg);
    void OnContestRVFailed(const std::string& msg);
    int GetRemainingRVs() const { return neededRVToJoin - savedData.watchedAdsCount; }
    /// Opens the prerequisites panel when some are unmet.
    bool AreContestPreReqsMeet();
    /// The unmet prerequisites, by their place in PreReq.
    std::vector<int> UnmetPreReqs() const;

    void UpdateContestPoints(int points);
    int GetContestPoints() const { return savedData.contestPoints; }
    bool IsContestJoined() const { return isDataInitialized && savedData.isContestJoined; }
    /// Whether the tournament runs now, going by the configuration and the clock.
    static bool IsTournamentRunning();
    /// Whether the HUD offers the contest: while the tournament runs, or to one who has joined.
    bool IsContestOffered() const;
    /// Whether the record belongs to a tournament that has ended, now that the configuration names a later one.
    bool HasTournamentMovedOn() const;

    // The contest's online profile.
    void OnUpdateMotelName();
    void OnUpdateAvatarAndMotelName(int avatarIndex);
    void SendOSInfo();
    void OnUpdateOSSuccess() { savedData.osInfoSent = true; }
    /// The start-up's sign-in is done: closes its wait, and reads the leaderboard.
    void DiableLoader();
    void IsUserRegistered(bool isRegistered);

    void UpdateGameStatus(bool enable) { gameStarted = enable; }
    void SaveContestData(bool saveOnLeaving);

    // The end of the tournament.
    /// Judges the leaderboard just read once the tournament is over, and hands out the prize of a top-three place.
    void CheckForTournamentEnd();
    /// 0 to 2 among the first three of the leaderboard, else -1.
    int isOnTopThree(const std::string& userId) const;
    /// The same on a leaderboard sorted highest score first.
    static int PlaceAmongFirstThree(const std::vector<TopUsersData>& board, const std::string& userId);
    bool IsEligibalForRewardWithOutadedGameVersion() const;
    bool IsOnOutdatedVersion() const;
    /// The end date as the player's calendar shows it, "dd MMM yyyy"; empty when the configuration has none.
    static std::string ConvertAndDisplayDate();

    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;

private:
    void Join(std::string_view event);
    /// A read brought the leaderboard in time: the end of the tournament can be judged on it.
    void OnFreshLeaderboard();
    /// Marks the result received and hands out the prize of the player's place on the board, kept by a save at once.
    void Judge(const std::vector<TopUsersData>& board);
    void GrantPrize(const ContestWinPirze& prize) const;
    /// A record of a tournament that the next has followed: judged on its last leaderboard, if it was not, then made
    /// new, so that the player can join the one now running.
    void FinishEndedTournament();
    void OnPastLeaderboard(std::optional<std::vector<TopUsersData>> board);
    void MakeRecordNew();
    /// Once the tournament that the configuration names has ended by the clock, asks the host which runs now, so that
    /// a player who plays on through the end has the result and the next tournament without a restart.
    void WatchForTheEnd();
    Routine AskWhatRunsNow();

    bool askingWhatRuns = false;
};
