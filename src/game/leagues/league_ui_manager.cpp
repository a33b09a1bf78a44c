/*
 * Puts the league's state on screen, reading settings, scores and the player's record from
 * LeagueManager and writing them into panels, texts and images. Group data enters through
 * PopulateLeagueData, which fills the table in a routine spread over several frames and keeps one
 * such run at a time. Joining, retrying and opening the panel go the other way, from button
 * handlers to the league. The table's routine, the league panel and the retry button share one
 * loading panel, so the last call decides its message. Result and information panels are filled
 * from the same settings.
 */
#include "game/leagues/league_ui_manager.h"

#include <fmt/format.h>

#include "engine/data/log.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/ads/ads_mediation_manager.h"
#include "game/core/firebase_manager.h"
#include "game/core/game_controller.h"
#include "game/core/localization.h"
#include "game/core/play_services_manager.h"
#include "game/leagues/league_manager.h"
#include "game/leagues/legend_ui_manager.h"
#include "game/staff/employee_manager.h"
#include "game/ui/pop_up_queue.h"
#include "game/ui/ui_controller.h"

namespace {

// The first three places have fixed widgets in topPlayersDisplay, and the players after them go
// into list rows.
constexpr int kTopPlaces = 3;
// Shown as the player's position when the player's id is not among the group's members.
constexpr int kPlayerMissing = 100;

// This helper and the two setters below skip a reference that is not set, so callers need no test
// of their own.
void Show(const Ref<Object>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void SetText(const Ref<Text>& text, std::string value) {
    if (text) {
        text->text = std::move(value);
    }
}

void SetPicture(const Ref<Image>& image, const Sprite& sprite) {
    if (image) {
        image->sprite = sprite;
    }
}

/// Shows the picture, or hides the image when there is none: an image without a picture is a plain rectangle.
void SetAvatar(const Ref<Image>& image, const Sprite* sprite) {
    if (image) {
        image->GetObject().SetActive(sprite != nullptr);
        if (sprite) {
            image->sprite = *sprite;
        }
    }
}

void SendEvent(std::string_view name) {
    if (FirebaseManager::instance) {
        FirebaseManager::instance->CallFirebasEventDefault(name);
    }
}

// Staff rewards and the switching of the player's camera depend on this.
bool IsMapLoaded() {
    return GameController::instance && GameController::instance->isDataInitialized;
}

// The department number comes from a reward's amount, so its range is checked before the cast to
// the enum. Null means that there is no picture or name to show.
const EmployeeData* StaffReward(int department) {
    if (!EmployeeManager::Instance || department < 0 || department >= kDepartmentCount) {
        return nullptr;
    }
    return EmployeeManager::Instance->GetPermanentHiringEmployeeData(EmployeeType(department));
}

LeagueManager* League() {
    return LeagueManager::instance ? LeagueManager::instance.Get() : nullptr;
}

/// A row's parts, by their place among its children.
Text& RowText(Object& row, int child) {
    // Relies on the child order of the row's prefab. In the group table 0 is the place, 1 holds
    // the avatar, 2 is the border, 3 the name, and 4 holds the point icon and the points.
    return *row.Child(child).Get<Text>();
}
// With a grandchild number the image sits one level deeper: (row, 1, 0) reads the first child of
// child 1, while the default -1 reads the child itself.
Image& RowImage(Object& row, int child, int grandchild = -1) {
    Object& holder = grandchild < 0 ? row.Child(child) : row.Child(child).Child(grandchild);
    return *holder.Get<Image>();
}

} // namespace

void LeagueUIManager::OnCreate() {
    // The first manager created keeps the shared instance, and a later one leaves it alone.
    if (!instance) {
        instance = this;
    }
}

// Null while there is no league manager or it has no remote settings, so callers test the result
// before use.
const LeagueRemoteData* LeagueUIManager::Settings() const {
    const LeagueManager* league = League();
    return league && league->leagueRemoteData ? &*league->leagueRemoteData : nullptr;
}

const Sprite& LeagueUIManager::PointIcon() const {
    // A league other than "Earning", or no league manager at all, gets the customer icon.
    return League() && League()->leagueToJoin == "Earning" ? earningLeagueIcon : customerLeagueIcon;
}

const Sprite& LeagueUIManager::GetAvatar(int index) const {
    // Static because the method returns a reference, and a plain local sprite would be gone after
    // the return.
    static const Sprite none;
    if (avlAvtrs.empty()) {
        return none;
    }
    // An index outside the list falls back to the first avatar: with 8 avatars, both 8 and -1 give
    // avatar 0.
    return index >= 0 && index < int(avlAvtrs.size()) ? avlAvtrs[size_t(index)] : avlAvtrs.front();
}

void LeagueUIManager::SetPanelsAtStart() {
    for (const Ref<Object>& panel :
         {leaguePanel, loadingPanel, retryButton, leagueJoinPanel, resultPanel, infoPanel, leagueLockPanel}) {
        Show(panel, false);
    }
    SetText(groupResultTimer, "");
    for (const InfoTab& tab : infoTabs) {
        Show(tab.infoTab, false);
        if (tab.infoTabBtn && !infoTabBtnImgs.empty()) {
            // Entry 0 is the colour of a tab at rest, and OnPressInfoTab uses entry 1 for the
            // chosen one.
            tab.infoTabBtn->color = infoTabBtnImgs[0];
        }
    }
    SetInfoRewards();
    if (LegendUIManager::instance) {
        LegendUIManager::instance->InitializeUI();
    }
}

// The retry button follows its own flag and not the panel's. When the panel is being hidden, msg
// is ignored and the old text stays.
void LeagueUIManager::EnableLoadingPanel(bool enable, std::string_view msg, bool enableRetry) {
    Show(loadingPanel, enable);
    Show(retryButton, enableRetry);
    if (enable && loadingText) {
        Localize(loadingText, msg);
    }
}

// For "Cash" and "Blitz" the amount is a quantity, so 500 of cash reads "$500". For "Employee" it
// is a department number that StaffReward looks up. An unknown id, a map that is not loaded or a
// missing employee leaves the field with what it showed before.
void LeagueUIManager::FillReward(const RewardFields& field, const LeagueReward& reward, bool mapLoaded) const {
    if (reward.rewardId == "Cash") {
        SetPicture(field.rewardImg, cashIcon);
        SetText(field.rewardText, fmt::format("${}", reward.rewardAmount));
    } else if (reward.rewardId == "Blitz") {
        SetPicture(field.rewardImg, blitzIcon);
        SetText(field.rewardText, std::to_string(reward.rewardAmount));
    } else if (reward.rewardId == "Employee" && mapLoaded) {
        if (const EmployeeData* staff = StaffReward(reward.rewardAmount)) {
            SetPicture(field.rewardImg, staff->displayImg);
            SetText(field.rewardText, staff->DisplayName());
        }
    }
}

void LeagueUIManager::SetInfoRewards() {
    const LeagueManager* league = League();
    const LeagueRemoteData* settings = Settings();
    // All of this must be ready together. Until then the call returns with the panel unchanged,
    // and a later call can fill it.
    if (!league || !settings || league->leagueToJoinState != LeagueManager::LeagueToJoinState::Updated ||
        !IsMapLoaded()) {
        return;
    }
    if (groupFetchNote) {
        // The setting is divided by 60 to give minutes: 600 reads as 10.
        Localize(groupFetchNote,
                 fmt::format("Note: League Table Updates Every {} Minutes", settings->fetchGroupTime / 60));
    }
    // Both loops stop at the shorter of settings and widgets, so five tiers in the settings with
    // four on the panel fill four.
    for (size_t tier = 0; tier < settings->leagueRanks.size() && tier < groupInfoRewards.size(); ++tier) {
        const auto& rewards = settings->leagueRanks[tier].rewards;
        const auto& fields = groupInfoRewards[tier].rewardFields;
        for (size_t j = 0; j < rewards.size() && j < fields.size(); ++j) {
            FillReward(fields[j], rewards[j], true);
        }
    }
    const bool earning = league->leagueToJoin == "Earning";
    Show(earningPointInfoPanel, earning);
    Show(customerPointInfoPanel, league->leagueToJoin == "Customer");
    // The rest builds the Customer league's list, with one line for each customer type and its
    // served count.
    if (league->leagueToJoin != "Customer" || !customerPointsInfoCntnr || !customerPointInfoRef) {
        return;
    }
    const auto& served = league->savedData.servedCustomerGroups;
    for (size_t k = 0; k < settings->customersToServe.size(); ++k) {
        const CustomerServe& serve = settings->customersToServe[k];
        // Lines from an earlier call are reused by index, and new ones are spawned past them, so a
        // repeated call does not double the list. With 4 lines and 6 types, two are spawned.
        Object& line = int(k) < customerPointsInfoCntnr->ChildCount()
                           ? customerPointsInfoCntnr->Child(int(k))
                           : customerPointInfoRef.Spawn(customerPointsInfoCntnr);
        line.SetActive(true);
        for (const BusinessIcon& icon : businessIcons) {
            if (icon.business == serve.type) {
                RowImage(line, 0).sprite = icon.icon;
            }
        }
        // No record of served customers, or none for this type, counts as zero.
        const int count = served && served->contains(serve.type) ? served->at(serve.type) : 0;
        Ref<Text> text = RowText(line, 1);
        Localize(text, LeagueManager::CustomerServeLine(serve.type, count, serve.count));
        // Kept so that UpdateCustomerServeCount can rewrite this line by its type without
        // rebuilding the list.
        customerEarnPointsTexts[serve.type] = text;
    }
}

void LeagueUIManager::DisplayLeagueJoinPanel() {
    // A second request while the panel is open must not reset the chosen avatar and the typed
    // name, which the steps below overwrite.
    if (leagueJoinPanel && leagueJoinPanel->IsActive()) {
        Log::Info("Panel Already active!");
        return;
    }
    if (!League() || !League()->IsLeagueActive()) {
        Log::Info("League Is Not Active");
        return;
    }
    Show(leagueJoinPanel, true);
    Show(leagueLockPanel, false);
    OnSelectAvatar(0);
    if (playerNameInput && PlayServicesManager::instance) {
        playerNameInput->SetText(PlayServicesManager::instance->playerName);
    }
    SendEvent("LgueJoinPnl");
    if (AdsMediationManager::instance) {
        AdsMediationManager::instance->RemoveBannerAd();
    }
}

void LeagueUIManager::InviteToLeague() {
    if (!leagueJoinPanel || isInvitationDeclined) {
        return;
    }
    // Membership is tested inside the callback, because the card may open well after this call and
    // the player may have joined by then.
    OfferCard(*leagueJoinPanel, [this] {
        if (League() && !League()->IsLeagueJoined()) {
            DisplayLeagueJoinPanel();
        }
    });
}

void LeagueUIManager::OnSelectAvatar(int index) {
    // An index outside the list leaves the earlier choice and its border in place.
    if (index < 0 || index >= int(avlAvtrs.size())) {
        return;
    }
    // The borders are all cleared first, so that the new choice is the one left marked.
    for (const Ref<Object>& border : selectedAvatarBorders) {
        Show(border, false);
    }
    selectedAvatarIndex = index;
    if (index < int(selectedAvatarBorders.size())) {
        Show(selectedAvatarBorders[size_t(index)], true);
    }
    SetPicture(selectedAvtrImg, GetAvatar(index));
}

void LeagueUIManager::OnContinueJoiningLeague() {
    Show(leagueJoinPanel, false);
    if (League()) {
        // Joining comes before the panel opens, because DisplayLeaguePanel asks the league whether
        // the player has joined and shows the lock panel if not. A missing input field passes an
        // empty name.
        League()->OnJoinLeague(playerNameInput ? playerNameInput->GetText() : "", selectedAvatarIndex);
    }
    DisplayLeaguePanel();
}

void LeagueUIManager::OnCloseJoinPanel() {
    // From now on InviteToLeague returns at once. DisplayLeagueJoinPanel does not look at this
    // flag, so the join panel can still be opened directly.
    isInvitationDeclined = true;
    Show(leagueJoinPanel, false);
    // DisplayLeagueJoinPanel hid the lock panel, so it has to come back if the league panel is
    // still open for a player who has not joined.
    if (leaguePanel && leaguePanel->IsActive() && League() && !League()->IsLeagueJoined()) {
        Show(leagueLockPanel, true);
    }
}

// Ends in one of three states: the league's own content for a player who has joined, a lock that
// names the level still to be reached, or a lock that says the league is not joined yet.
void LeagueUIManager::DisplayLeaguePanel() {
    LeagueManager* league = League();
    if (!league) {
        return;
    }
    Show(leaguePanel, true);
    if (AdsMediationManager::instance) {
        AdsMediationManager::instance->RemoveBannerAd();
    }
    const bool joined = league->IsLeagueJoined();
    Show(leagueLockPanel, !joined);
    Show(offlineNote, joined && league->IsOfflineLeague());
    if (joined) {
        league->OnLeaguePanelOpen();
        SendEvent("LguOpn");
    } else {
        // Nothing is under way for a player who has not joined.
        EnableLoadingPanel(false, "", false);
        // Without a game controller the level counts as 0.
        const int level = GameController::instance ? GameController::instance->gameData.playerLevel : 0;
        if (level < league->GetReqLevel()) {
            if (leagueLockText) {
                // The required level is named only when the settings are there; otherwise a
                // general text stands in.
                Localize(leagueLockText, Settings() ? fmt::format("League Unlocks At Level {}", league->GetReqLevel())
                                                    : "The league is not open yet.");
            }
            SendEvent("LguNoJnOpn");
            return;
        }
        if (leagueLockText) {
            Localize(leagueLockText, "League Is Not Joined Yet!");
        }
    }
    if (IsMapLoaded()) {
        // OnLeagueClose is the counterpart that switches the camera on again.
        GameController::instance->EnablePlayerMainCam(false);
    }
}

void LeagueUIManager::PopulateLeagueData(const LeagueGroupData& group) {
    // Two runs would write to the same rows in turn, frame by frame, so the earlier one is stopped
    // and the newest group wins.
    if (isPopulatingLeague) {
        Log::Info("Already FOund Populating");
        population.Stop();
    }
    isPopulatingLeague = true;
    population = Start(UpdateLeagueData(group));
}

// Takes the group by value, because the routine is suspended across frames and a reference could
// outlive the caller's object. The checks come before anything is drawn; then rewards and heading
// are filled, the members sorted and placed, and the loading panel hidden at the end.
Routine LeagueUIManager::UpdateLeagueData(LeagueGroupData group) {
    co_await NextFrame();
    co_await NextFrame();
    Log::Info("Updateing League Data");
    const LeagueRemoteData* settings = Settings();
    // Each failed check ends here. Clearing the flag marks the run as over, and the panel stays up
    // with the retry button.
    const auto refuse = [this](std::string_view why) {
        Log::Error(why);
        isPopulatingLeague = false;
        EnableLoadingPanel(true, "Something Went Wrong! Please Try Again", true);
    };
    if (!settings) {
        refuse("Remote Data Not Fetched Correctly!");
        co_return;
    }
    const int tier = group.groupRank;
    // The tier indexes both the pictures and the settings' ranks, so it must lie within both
    // lists.
    if (tier < 0 || tier >= int(groupsDisplayData.size()) || tier >= int(settings->leagueRanks.size())) {
        refuse("Invalid GroupRank ID");
        co_return;
    }
    const LeagueRank& rank = settings->leagueRanks[size_t(tier)];
    // Widgets and rewards are paired by index below, so the counts must match exactly; the
    // information panel, by contrast, fills as many as fit.
    if (groupRewards.size() != rank.rewards.size()) {
        refuse("Invalid Rewards Length");
        co_return;
    }
    const GroupRankDisplayData& look = groupsDisplayData[size_t(tier)];
    for (size_t j = 0; j < groupRewards.size(); ++j) {
        FillReward(groupRewards[j], rank.rewards[j], IsMapLoaded());
    }
    if (groupNameText) {
        Localize(groupNameText, rank.groupName);
    }
    SetPicture(groupBadgeImg, look.groupBadge);
    co_await NextFrame();
    EnableLoadingPanel(true, "Displaying League Players!", false);

    // Copied into a vector so that the entries can be reordered by points and the player's own
    // line replaced.
    std::vector<std::pair<std::string, LeagueUserData>> places(group.members.begin(), group.members.end());
    LeagueManager* league = League();
    // The group was read from the host a while ago; the player's own line is what the game counted since, and the table
    // must not give the player two scores and two places.
    if (league) {
        for (auto& [id, entry] : places) {
            if (id == league->playerId) {
                entry = league->GetPlayerData();
            }
        }
    }
    // Exchange sort, highest points first. Equal scores may change their order: A with 5, B with 5
    // and C with 9 end as C, B, A, because C trades places with A.
    for (size_t i = 0; i + 1 < places.size(); ++i) {
        for (size_t j = i + 1; j < places.size(); ++j) {
            if (places[i].second.points < places[j].second.points) {
                std::swap(places[i], places[j]);
            }
        }
    }
    int playerPlace = kPlayerMissing;
    for (size_t i = 0; i < places.size(); ++i) {
        const auto& [id, entry] = places[i];
        const Sprite& avatar = GetAvatar(entry.avatar);
        const std::string points = std::to_string(entry.points);
        if (i < size_t(kTopPlaces) && i < topPlayersDisplay.size()) {
            const TopPlayersDisplay& top = topPlayersDisplay[i];
            SetAvatar(top.avtr, &avatar);
            SetPicture(top.avtrBorder, look.groupProfileBorder);
            SetPicture(top.pointIcon, PointIcon());
            SetText(top.playerName, entry.name);
            SetText(top.pointsField, points);
        } else if (usersListCntnr && playersContainerRef) {
            // The fourth player, i = 3, takes row 0 and shows place 4. Rows of an earlier table
            // are reused before new ones are spawned.
            const int rowIndex = int(i) - kTopPlaces;
            Object& row = rowIndex < usersListCntnr->ChildCount() ? usersListCntnr->Child(rowIndex)
                                                                  : playersContainerRef.Spawn(usersListCntnr);
            row.SetActive(true);
            RowText(row, 0).text = std::to_string(i + 1);
            RowImage(row, 1, 0).sprite = avatar;
            RowImage(row, 2).sprite = look.groupProfileBorder;
            RowText(row, 3).text = entry.name;
            RowImage(row, 4, 0).sprite = PointIcon();
            row.Child(4).Child(1).Get<Text>()->text = points;
        }
        if (league && id == league->playerId) {
            playerPlace = int(i) + 1;
        }
        // Pauses after the fourth, eighth and twelfth entry and so on, which spreads a long table
        // over several frames. The populating flag stays set meanwhile, so a new group can stop
        // this run.
        if (i % 4 == 3) {
            co_await NextFrame();
        }
    }
    if (usersListCntnr) {
        // A group smaller than the last one leaves rows over. Ten members use rows 0 to 6, so
        // hiding starts at row 7; three or fewer hide the whole list.
        for (int row = std::max(0, int(places.size()) - kTopPlaces); row < usersListCntnr->ChildCount(); ++row) {
            usersListCntnr->Child(row).SetActive(false);
        }
    }
    SetText(playerPosition, std::to_string(playerPlace));
    if (league) {
        LeagueUserData& own = league->GetPlayerData();
        // This is a reference to the league's own record, so an avatar index out of range is
        // corrected there too, not just on screen.
        if (own.avatar < 0 || own.avatar >= int(avlAvtrs.size())) {
            own.avatar = 0;
        }
        SetText(playerName, own.name);
        SetText(leaguePointText, std::to_string(own.points));
        SetPicture(playerAvtr, GetAvatar(own.avatar));
    }
    SetPicture(playerAvtrBorder, look.groupProfileBorder);
    SetPicture(playerLeaguePointIcon, PointIcon());
    isPopulatingLeague = false;
    EnableLoadingPanel(false, "", false);
    // With fewer than three members the remaining top places would still show an earlier group's
    // players, so they are blanked: for two members that is i = 2.
    for (size_t i = places.size(); i < size_t(kTopPlaces) && i < topPlayersDisplay.size(); ++i) {
        const TopPlayersDisplay& top = topPlayersDisplay[i];
        SetAvatar(top.avtr, nullptr);
        SetPicture(top.avtrBorder, look.groupProfileBorder);
        SetPicture(top.pointIcon, PointIcon());
        SetText(top.playerName, "");
        SetText(top.pointsField, "");
    }
}

// Here curGroupId is the tier the player was in, and below the top tier a reward means moving up
// one. With 4 tiers, 1 announces tier 2, while 3 is the top and is kept.
void LeagueUIManager::DisplayReward(int position, int index, int curGroupId, int legendPoints,
                                    const LeagueReward& reward) {
    const LeagueRemoteData* settings = Settings();
    if (!settings) {
        return;
    }
    Show(resultPanel, true);
    if (!headerImgs.empty()) {
        // Header 4 belongs to DisplayResult, so higher indices share header 3: an index of 7 gives
        // 3.
        SetPicture(resultHeader, headerImgs[size_t(std::min(index, 3))]);
    }
    if (!deliveredRewards.empty()) {
        Show(deliveredRewards[0].rewardCntnr, true);
        FillReward({deliveredRewards[0].rewardText, deliveredRewards[0].rewardImg}, reward, true);
    }
    if (deliveredRewards.size() > 1) {
        // The second slot carries legend points and is hidden when there are none.
        Show(deliveredRewards[1].rewardCntnr, legendPoints > 0);
        SetText(deliveredRewards[1].rewardText, std::to_string(legendPoints));
    }
    if (resultRankText) {
        resultRankText->GetObject().SetActive(true);
        Localize(resultRankText, fmt::format("Your last week group Rank: {}", position));
    }
    const int top = int(settings->leagueRanks.size()) - 1;
    int badge = curGroupId;
    if (curGroupId < top) {
        const std::string& next = settings->leagueRanks[size_t(curGroupId + 1)].groupName;
        Localize(resultInfoText, fmt::format("You are promoted to {} group of the League", next));
        Localize(resultGroupInfoHeader, fmt::format("PROMOTED TO {}", next));
        badge = curGroupId + 1;
    } else {
        const std::string& name = settings->leagueRanks[size_t(std::max(0, top))].groupName;
        Localize(resultInfoText, "Congratulations! You have received reward of the group");
        Localize(resultGroupInfoHeader, fmt::format("KEPT IN {}", name));
    }
    // Badges are a list apart from the settings' tiers, so the icon is hidden for a tier without
    // one and does not keep an old picture.
    const bool known = badge >= 0 && badge < int(groupsDisplayData.size());
    if (resultNextGroupIcon) {
        resultNextGroupIcon->GetObject().SetActive(known);
        if (known) {
            resultNextGroupIcon->sprite = groupsDisplayData[size_t(badge)].groupBadge;
        }
    }
}

// The result without a reward. Here curGroupId is the tier the player ends in, so its name and
// badge are used as they are, where DisplayReward adds one. State 2 is a demotion, 1 a promotion,
// and other values mean staying.
void LeagueUIManager::DisplayResult(int state, int curGroupId) {
    const LeagueRemoteData* settings = Settings();
    if (!settings || curGroupId < 0 || curGroupId >= int(settings->leagueRanks.size())) {
        return;
    }
    Show(resultPanel, true);
    if (headerImgs.size() > 4) {
        SetPicture(resultHeader, headerImgs[4]);
    }
    // DisplayReward uses the same panel and may have left its reward slots and rank text showing.
    for (const DeliveredReward& delivered : deliveredRewards) {
        Show(delivered.rewardCntnr, false);
    }
    if (resultRankText) {
        resultRankText->GetObject().SetActive(false);
    }
    const bool known = curGroupId < int(groupsDisplayData.size());
    if (resultNextGroupIcon) {
        resultNextGroupIcon->GetObject().SetActive(known);
        if (known) {
            resultNextGroupIcon->sprite = groupsDisplayData[size_t(curGroupId)].groupBadge;
        }
    }
    const std::string& name = settings->leagueRanks[size_t(curGroupId)].groupName;
    if (state == 2) {
        Localize(resultInfoText, "Try harder to get promoted to higher group");
        Localize(resultGroupInfoHeader, fmt::format("DEMOTED TO {}", name));
    } else if (state == 1) {
        Localize(resultInfoText, "Congratulations! Earn more points to get rewards.");
        Localize(resultGroupInfoHeader, fmt::format("PROMOTED TO {}", name));
    } else {
        Localize(resultInfoText, "Earn more points to get rewards and promoted to next group!");
        Localize(resultGroupInfoHeader, fmt::format("KEPT IN {}", name));
    }
}

void LeagueUIManager::UpdateLeaguePoints(int64_t points) {
    SetText(leaguePointText, std::to_string(points));
}

void LeagueUIManager::UpdateResultTimer(const std::string& time) {
    SetText(groupResultTimer, time);
}

void LeagueUIManager::UpdateCustomerServeCount(const std::string& type, const std::string& msg) {
    // Lines exist for the types SetInfoRewards has listed; a type without one is ignored.
    if (const auto found = customerEarnPointsTexts.find(type);
        found != customerEarnPointsTexts.end() && found->second) {
        Localize(found->second, msg);
    }
}

// Takes back what DisplayLeaguePanel did to the banner and the camera. The legends panel is an
// object of its own, so it is closed here as well.
void LeagueUIManager::OnLeagueClose(bool) {
    Show(leaguePanel, false);
    if (LegendUIManager::instance) {
        Show(LegendUIManager::instance->legendPanel, false);
    }
    if (AdsMediationManager::instance) {
        AdsMediationManager::instance->DisplayBanner();
    }
    if (IsMapLoaded()) {
        GameController::instance->EnablePlayerMainCam(true);
    }
}

void LeagueUIManager::OnCloseLeagueResultPanel() {
    Show(resultPanel, false);
}

void LeagueUIManager::OnRetryPressed() {
    // Shown before the call, so that a status the league sets during it is not overwritten. Hiding
    // the retry button also keeps it from being pressed twice.
    EnableLoadingPanel(true, "Connecting...", false);
    if (League()) {
        League()->OnRetryConnection();
    }
}

void LeagueUIManager::OnEnableInfoPanel(bool enable) {
    Show(infoPanel, enable);
    if (enable) {
        OnPressInfoTab(0);
    }
}

void LeagueUIManager::OnPressInfoTab(int val) {
    if (val < 0 || val == currentInfoTab || val >= int(infoTabs.size())) {
        return;
    }
    // The starting value of -1 stands for no open tab, so the first press has nothing to close.
    if (currentInfoTab >= 0 && currentInfoTab < int(infoTabs.size())) {
        const InfoTab& old = infoTabs[size_t(currentInfoTab)];
        if (old.infoTabBtn && !infoTabBtnImgs.empty()) {
            old.infoTabBtn->color = infoTabBtnImgs[0];
        }
        Show(old.infoTab, false);
    }
    const InfoTab& chosen = infoTabs[size_t(val)];
    if (chosen.infoTabBtn && infoTabBtnImgs.size() > 1) {
        chosen.infoTabBtn->color = infoTabBtnImgs[1];
    }
    Show(chosen.infoTab, true);
    currentInfoTab = val;
}

// The HUD's button belongs to the HUD, and opens what the league shows.
void UIController::LeagueBtnPressed() {
    if (LeagueUIManager::instance) {
        LeagueUIManager::instance->DisplayLeaguePanel();
    }
}
