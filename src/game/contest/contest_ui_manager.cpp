/*
 * Drives the contest's panels and leaderboard rows, and the HUD button that opens them.
 * ContestBtnPressed leads to the home panel for a player who has joined and to the promotion for
 * one who has not; from the avatar panel, Continue leads on to the home panel. Joining itself is
 * handed to ContestManager, while leaderboard rows are requested when their tab is selected and
 * arrive later through the leaderboardDelivered signal. The selected tab, the selected avatar and
 * the sign-in timer are kept here between calls. InitializeContestUI puts the panels into their
 * starting state.
 */
#include "game/contest/contest_ui_manager.h"

#include <fmt/format.h>

#include "engine/data/format.h"
#include "engine/scene/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/ads/ads_mediation_manager.h"
#include "game/contest/contest_client.h"
#include "game/contest/contest_manager.h"
#include "game/contest/contest_records.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/player_data_manager.h"
#include "game/core/sound_controller.h"
#include "game/ui/business_switches.h"
#include "game/ui/ui_controller.h"
#include "platform/device.h"
#include "platform/services.h"

namespace {

/// How long the sign-in may keep its wait panel up.
constexpr float kAuthenticationWaitSeconds = 10;
constexpr Color kUnmetText{0.5f, 0.5f, 0.5f, 1};
// Channels are 8-bit values scaled to 0..1; the float divisor matters, since 10 / 255 in integers
// would be 0.
constexpr Color kUnmetIcon{10 / 255.f, 79 / 255.f, 149 / 255.f, 1};
constexpr Color kMet{66 / 255.f, 154 / 255.f, 13 / 255.f, 1};

// Dereferences the instance unchecked, so ContestManager must exist before anything here that
// calls this.
ContestManager& Contest() {
    return *ContestManager::instance;
}

// A label that is not assigned is skipped, so callers need no check of their own.
void SetText(const Ref<Text>& text, std::string value) {
    if (text) {
        text->text = std::move(value);
    }
}

/// A place of 1 to 3 shows its badge.
std::optional<int> BadgePlace(const std::string& position) {
    const std::optional<int> place = ParseInt(position);
    return place && *place >= 1 && *place <= 3 ? place : std::nullopt;
}

} // namespace

// The rows.

void LeaderBoardItem::UpdateData(const std::string& position, const Sprite& avatar, const TopUsersData& data) {
    UpdateData(data.name, data.score, position, avatar);
}

void LeaderBoardItem::UpdateData(const std::string& name, int score, const std::string& position,
                                 const Sprite& avatar) {
    SetText(positionText, position);
    SetText(nameText, name);
    UpdatePoints(score);
    if (avatarImg) {
        avatarImg->sprite = avatar;
    }
    // The badge and the number exclude each other. With three badges, "2" shows badges[1] and
    // hides the number, while "4" shows the number; with only two badges, "3" falls back to the
    // number as well.
    const std::optional<int> place = BadgePlace(position);
    if (badgeImg) {
        badgeImg->GetObject().SetActive(place && *place <= int(badges.size()));
        if (place && *place <= int(badges.size())) {
            badgeImg->sprite = badges[*place - 1];
        }
    }
    if (positionText) {
        positionText->GetObject().SetActive(!place || *place > int(badges.size()));
    }
}

void LeaderBoardItem::UpdatePoints(int score) {
    SetText(pointsText, std::to_string(score));
}

// The panels.

void ContestUIManager::OnFirstFrame() {
    // The rows come by signal rather than as a return value, so this connection is what fills the
    // list after OnContestTabSelect has asked for it.
    if (FirebaseRealTimeDB::instance) {
        FirebaseRealTimeDB::instance->leaderboardDelivered.Connect(
            this, [this](const std::vector<TopUsersData>& rows) { OnUpdateLeadrBoardData(rows); });
    }
}

void ContestUIManager::ShowPanel(const Ref<Object>& panel, bool show) const {
    if (panel) {
        panel->SetActive(show);
    }
}

void ContestUIManager::SetTabLook(int tab, bool selected) const {
    // OnContestTabSelect stores whatever index it is given and passes it back here at the next
    // change, so an index without a tab has to be harmless.
    if (tab < 0 || tab >= int(contestTabs.size())) {
        return;
    }
    const ContestUITabs& each = contestTabs[tab];
    if (each.tabBtnTxt) {
        each.tabBtnTxt->color = selected ? contestTabSelectedClr : contestTabNormalClr;
    }
    ShowPanel(each.tabPanel, selected);
}

Routine ContestUIManager::InitializeContestUI() {
    for (const Ref<Object>& panel : {contestPromoPanel, contestPreReqPanel, avatarSelectionPanel, contestHomePanel,
                                     contestWinnerPanel, updateRequiredPanel, authenticateLoadingPanel}) {
        ShowPanel(panel, false);
    }
    for (int tab = 0; tab < int(contestTabs.size()); ++tab) {
        SetTabLook(tab, false);
    }
    const ContestManager& contest = Contest();
    SetText(contestPointsText, std::to_string(contest.savedData.contestPoints));
    SetText(contestJoinPriceText, fmt::format("${}", contest.joiningPrice));
    // A negative remainder is shown as 0. OnUpdateRvCountText, by contrast, shows the count it is
    // given unchanged.
    SetText(contestJoinRVCountText, std::to_string(std::max(0, contest.GetRemainingRVs())));
    ShowEndDate();
    // Comes after the loop that switches every tab off, so exactly the first one is left on. Tab 0
    // is not the leaderboard, so no rows are requested yet.
    OnContestTabSelect(0);
    // Makes this function a coroutine; all of the setup above is done before it gives up the
    // frame.
    co_await NextFrame();
}

void ContestUIManager::ShowEndDate() {
    if (!contestEndDate) {
        return;
    }
    const std::string date = ContestManager::ConvertAndDisplayDate();
    const bool running = ContestManager::IsTournamentRunning();
    contestEndDate->text = date;
    contestEndDate->GetObject().SetActive(!date.empty());
    // Once the tournament is over its date says when it ended; without a date the line still says that it has.
    Localize(contestEndsLabel, running ? "Ends on" : date.empty() ? "The contest has ended" : "The contest ended on");
    // Only a running tournament without a date hides the whole line. One that is over keeps it,
    // with the date text alone hidden when there is none. The date text must therefore have a
    // parent object.
    contestEndDate->GetObject().Parent()->SetActive(!running || !date.empty());
}

// Takes the banner down while the contest is open. The close handlers of the promotion and home
// panels bring it back, so any new way out of the contest has to do the same.
void ContestUIManager::OnDisplayContestScreen() {
    AdsMediationManager::instance->RemoveBannerAd();
    // The tournament may have ended since the map was loaded.
    ShowEndDate();
    if (Contest().savedData.isContestJoined) {
        ShowPanel(contestHomePanel, true);
    } else {
        ShowPanel(contestPromoPanel, true);
    }
}

void ContestUIManager::OnClosePromoPanel() {
    ShowPanel(contestPromoPanel, false);
    AdsMediationManager::instance->DisplayBanner();
}

void ContestUIManager::OnCloseContestHomeScreen() {
    ShowPanel(contestHomePanel, false);
    AdsMediationManager::instance->DisplayBanner();
}

// No banner call here: DisplayPreReqPanel leaves the panel it was opened from as it was, and
// closing that one restores the banner.
void ContestUIManager::OnClosePreReqPanel() {
    ShowPanel(contestPreReqPanel, false);
}

void ContestUIManager::DisableWinnerPanel() {
    ShowPanel(contestWinnerPanel, false);
}

void ContestUIManager::HideGameUpdatePanel() {
    ShowPanel(updateRequiredPanel, false);
}

void ContestUIManager::DisplayUpdateRequiredPanel() {
    ShowPanel(updateRequiredPanel, true);
}

void ContestUIManager::OnUpdateClick() {
    Device::Current().OpenUrl(Services::Current().addresses.storePage);
}

void ContestUIManager::OnJoinContestWithCash() {
    Contest().OnJoinContestWithCash();
}

void ContestUIManager::OnJoinContestWithRV() {
    Contest().OnJoinContestWithRV();
}

void ContestUIManager::DisplayPreReqPanel(const std::vector<int>& inCompleteTasks) {
    ShowPanel(contestPreReqPanel, true);
    for (int i = 0; i < int(preReqFields.size()); ++i) {
        if (!preReqFields[i]) {
            continue;
        }
        Object& line = *preReqFields[i];
        const bool unmet = std::ranges::find(inCompleteTasks, i) != inCompleteTasks.end();
        if (const Ref<Text> text = line.GetInChildren<Text>()) {
            text->color = unmet ? kUnmetText : kMet;
        }
        if (line.ChildCount() > 0) {
            if (const Ref<Image> icon = line.Child(0).Get<Image>()) {
                icon->color = unmet ? kUnmetIcon : kMet;
            }
        }
        if (const Ref<Object> met = line.Find("Met")) {
            met->SetActive(!unmet);
        }
    }
}

// The avatar and the name.

const Sprite& ContestUIManager::Avatar(int index) const {
    // Static because a reference is returned: a local sprite would be gone by the time the caller
    // read it.
    static const Sprite kNone;
    if (avatarImgs.empty()) {
        return kNone;
    }
    // Another client, or a hand on the backend, may have written an index that this game has no picture for.
    return avatarImgs[index >= 0 && index < int(avatarImgs.size()) ? index : 0];
}

void ContestUIManager::DisplayAvatarSelectionPanel() {
    ShowPanel(authenticateLoadingPanel, true);
    // The panel, flag and timer are set before the sign-in starts, so that a completion arriving
    // during the call is not overwritten by them.
    isAuthenticatingDB = true;
    authenticateTimer = 0;
    if (FirebaseRealTimeDB::instance) {
        FirebaseRealTimeDB::instance->InitializeDataBaseAndAuth({this, [this] { OnAuthenticationComplete(); }});
    }
    // The banner stays down here, since the player goes on to the home panel, whose close handler
    // restores it.
    ShowPanel(contestPromoPanel, false);
    ShowPanel(avatarSelectionPanel, true);
    if (motelName) {
        motelName->SetText(GameController::instance->gameData.motelName);
    }
    for (int i = 0; i < int(avatarBtnImgs.size()); ++i) {
        if (!avatarBtnImgs[i]) {
            continue;
        }
        Button& button = *avatarBtnImgs[i];
        Object& object = button.GetObject();
        // Buttons without a picture are hidden: with 8 buttons and 5 pictures, buttons 5 to 7
        // disappear.
        object.SetActive(i < int(avatarImgs.size()));
        if (i >= int(avatarImgs.size())) {
            continue;
        }
        if (const Ref<Image> picture = object.Get<Image>()) {
            picture->sprite = avatarImgs[i];
        }
        if (object.ChildCount() > 0) {
            object.Child(0).SetActive(false);
        }
        // This runs at every opening; without the clearing, each one would add another handler and
        // a single click would run them all.
        button.onClick.Clear();
        // The index is captured by value, because the handler runs long after the loop variable is
        // gone.
        button.onClick.Connect(this, [this, i] {
            PlayClick();
            OnSelectAvatarBtn(i);
        });
    }
    // Each opening starts from the first picture, so Continue without a choice passes on index 0.
    OnSelectAvatarBtn(0);
}

void ContestUIManager::OnSelectAvatarBtn(int index) {
    const auto mark = [this](int button, bool shown) {
        if (button >= 0 && button < int(avatarBtnImgs.size()) && avatarBtnImgs[button] &&
            avatarBtnImgs[button]->GetObject().ChildCount() > 0) {
            avatarBtnImgs[button]->GetObject().Child(0).SetActive(shown);
        }
    };
    // Unmark first, then mark: when the same button is chosen again, the opposite order would
    // leave it without its mark.
    mark(curSelectedAvtr, false);
    mark(index, true);
    if (avatarSelectionCurAvtr) {
        avatarSelectionCurAvtr->sprite = Avatar(index);
    }
    curSelectedAvtr = index;
}

void ContestUIManager::OnContinueAvatarSelection() {
    ShowPanel(avatarSelectionPanel, false);
    ShowPanel(contestHomePanel, true);
    GameController& game = *GameController::instance;
    const std::string typed(motelName ? Trim(motelName->GetText()) : "");
    // A name of nothing but blanks is not taken over; the field goes back to the current name.
    if (typed.empty()) {
        if (motelName) {
            motelName->SetText(game.gameData.motelName);
        }
    } else {
        game.UpdateMotelName(typed);
        UIController::instance->UpdateMotelNameField(typed);
    }
    PlayerDataManager::instance->UpdateAvatar(curSelectedAvtr);
    Contest().OnUpdateAvatarAndMotelName(curSelectedAvtr);
    // The place is left empty until OnUpdateLeadrBoardData works it out from delivered rows.
    if (ldrBrdPlayerBar) {
        ldrBrdPlayerBar->UpdateData(game.gameData.motelName, Contest().savedData.contestPoints, "",
                                    Avatar(curSelectedAvtr));
    }
}

// Reached from the sign-in callback and from the timeout in OnUpdate, so it does not mean that the
// sign-in succeeded. Running twice is harmless, as it sets the same state again.
void ContestUIManager::OnAuthenticationComplete() {
    ShowPanel(authenticateLoadingPanel, false);
    isAuthenticatingDB = false;
    authenticateTimer = 0;
}

void ContestUIManager::OnUpdate() {
    if (!isAuthenticatingDB) {
        return;
    }
    authenticateTimer += Time::Delta();
    if (authenticateTimer > kAuthenticationWaitSeconds) {
        OnAuthenticationComplete();
    }
}

// The home screen.

void ContestUIManager::OnContestTabSelect(int val) {
    // Switching the old tab off first keeps a tab that is selected again switched on.
    SetTabLook(curSelectedTab, false);
    SetTabLook(val, true);
    curSelectedTab = val;
    if (val != kLeaderboardTab) {
        return;
    }
    // The wait goes up before the request, so rows delivered during the call can still take it
    // down. Answers 0 and 2 leave it up until the delivery, 1 removes it at once, and anything
    // else, including the -1 for no database, leaves it up with the failure text.
    ShowPanel(ldrBrdLoadingPanel, true);
    const int answer = FirebaseRealTimeDB::instance ? FirebaseRealTimeDB::instance->RetrieveTopUsers() : -1;
    if (answer == 0 || answer == 2) {
        Localize(ldrBrdLoadingTxt, "Retrieving Data...");
    } else if (answer == 1) {
        ShowPanel(ldrBrdLoadingPanel, false);
    } else {
        Localize(ldrBrdLoadingTxt, "Unable To Retrieve Data!");
    }
}

void ContestUIManager::OnUpdateLeadrBoardData(const std::vector<TopUsersData>& topUsers) {
    if (topUsers.empty()) {
        // Nothing has been read yet: the wait stays, and says why.
        ShowPanel(ldrBrdLoadingPanel, true);
        if (ldrBrdLoadingTxt) {
            ldrBrdLoadingTxt->text =
                fmt::format("{} \n {}", Translate("Unable To Retrieve Data!"), Translate("Check Your Internet!"));
        }
        return;
    }
    const ContestManager& contest = Contest();
    // Stays -1 when no delivered row carries the player's id.
    int playerIndex = -1;
    if (ldrBrdUserCntnr && ldrBrdItemRef) {
        Object& container = *ldrBrdUserCntnr;
        for (int i = 0; i < int(topUsers.size()); ++i) {
            const TopUsersData& entry = topUsers[i];
            // Rows are reused between deliveries: with 3 rows in the container and 5 entries, the
            // first 3 are refilled and 2 are spawned.
            Object& row = i < container.ChildCount() ? container.Child(i) : ldrBrdItemRef.Spawn(ldrBrdUserCntnr);
            // A reused row may have been hidden by an earlier, shorter list.
            row.SetActive(true);
            // The place is simply the position in the list, so the rows must arrive already sorted
            // by score. The row prefab must carry a LeaderBoardItem.
            row.Get<LeaderBoardItem>()->UpdateData(std::to_string(i + 1), Avatar(entry.profileIndex), entry);
            if (entry.id == contest.playerId) {
                Log::Info("Player id matched with the list id");
                playerIndex = i;
            }
        }
        // A shorter list than the last leaves no rows of the old one behind.
        for (int i = int(topUsers.size()); i < container.ChildCount(); ++i) {
            container.Child(i).SetActive(false);
        }
    }
    Log::Info(fmt::format("Player osition{}", playerIndex));
    if (ldrBrdPlayerBar) {
        // Index 4 reads "5"; a player outside the list reads, with a fetch limit of 50, "50+".
        const std::string position = playerIndex >= 0 ? std::to_string(playerIndex + 1)
                                                      : fmt::format("{}+", GameManager::instance->rTDBFetchRecordLimit);
        // Name, points and avatar come from the local save rather than the delivered row, so the
        // bar can be ahead of the player's row in the list.
        ldrBrdPlayerBar->UpdateData(GameController::instance->gameData.motelName, contest.savedData.contestPoints,
                                    position, Avatar(PlayerDataManager::instance->playerData.avatarIndex));
    }
    ShowPanel(ldrBrdLoadingPanel, false);
}

void ContestUIManager::OnUpdateRvCountText(int count) {
    SetText(contestJoinRVCountText, std::to_string(count));
}

void ContestUIManager::OnUpdateContestPointsText(int points) {
    SetText(contestPointsText, std::to_string(points));
    if (ldrBrdPlayerBar) {
        // Changes the points alone, leaving the bar's place and badge until the next delivery.
        ldrBrdPlayerBar->UpdatePoints(points);
    }
}

void ContestUIManager::DisplayWinnerPanel(const ContestWinPirze& prize) {
    // The description goes through Localize like the fixed phrases above, so it serves as the text
    // to translate. The panel is shown last, once its contents are filled in.
    Localize(contestWinPrizeText, prize.winPrizeDesc);
    if (contestWinPrizeImg) {
        contestWinPrizeImg->sprite = prize.winPrizeImg;
    }
    if (contestWinImg) {
        contestWinImg->sprite = prize.winnerBadgeImg;
    }
    ShowPanel(contestWinnerPanel, true);
}

// The HUD's button.

void UIController::EnableContestBtn(bool enable) {
    if (contestBtn) {
        contestBtn->SetActive(enable);
    }
}

void UIController::ContestBtnPressed() {
    if (ContestUIManager::instance) {
        ContestUIManager::instance->OnDisplayContestScreen();
    }
}

// OnContinueAvatarSelection calls this so that the name field outside the contest follows a newly
// typed name; without switches or the field it does nothing.
void UIController::UpdateMotelNameField(const std::string& motelName) {
    if (switches && switches->motelNameField) {
        switches->motelNameField->SetText(motelName);
    }
}
