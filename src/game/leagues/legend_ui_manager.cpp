/*
 * Loads the legends table once and then keeps it. Opening the panel starts a routine that waits
 * for LeagueManager's fetch, sorts the players by points, fills the top places and the list rows,
 * and writes the player's own standing. The fetch state guards the start, so reopening shows the
 * finished table until ResetDataPopulation is called. Avatars come from LeagueUIManager, and the
 * player's legend points are handed back to LeagueManager at the end.
 */
#include "game/leagues/legend_ui_manager.h"

#include <algorithm>

#include "engine/data/log.h"
#include "engine/ui/graphic.h"
#include "game/core/firebase_manager.h"
#include "game/core/localization.h"
#include "game/leagues/league_manager.h"
#include "game/leagues/league_ui_manager.h"

namespace {

constexpr int kTopPlaces = 3;
// The last rank shown as a number; anything beyond it reads "100+".
constexpr int kRanked = 100;

void Show(const Ref<Object>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

void LegendUIManager::OnCreate() {
    if (!instance) {
        instance = this;
    }
}

void LegendUIManager::InitializeUI() {
    Show(legendPanel, false);
    Show(emptyListText, false);
    Show(legendListPanel, false);
    Show(loadingPanel, false);
}

void LegendUIManager::EnableLegendsPanel() {
    Show(legendPanel, true);
    if (FirebaseManager::instance) {
        FirebaseManager::instance->CallFirebasEventDefault("LegendPressed");
    }
    if (fetchState == DataFetchState::NotFetched) {
        // Set before the routine starts, so that closing and reopening the panel during the wait
        // does not start a second one.
        fetchState = DataFetchState::Fetching;
        Start(PopulateLegendsData());
    }
}

void LegendUIManager::OnCloseLegendPanel(bool) {
    Show(legendPanel, false);
}

Routine LegendUIManager::PopulateLegendsData() {
    Log::Info("Populating Legend Data===");
    fetchState = DataFetchState::Fetching;
    co_await NextFrame();
    Show(emptyListText, false);
    Show(legendListPanel, false);
    Show(loadingPanel, true);
    if (loadingText) {
        Localize(loadingText, "Loading Legends Data...");
    }
    LeagueManager* league = LeagueManager::instance ? LeagueManager::instance.Get() : nullptr;
    // The routine waits as long as the league reports state 1, looking again each half second
    // while the loading panel stays up.
    while (league && league->GetLegendFetchState() == 1) {
        co_await Seconds(0.5f);
    }
    const auto* legends = league ? league->GetSavedLegendPlayers() : nullptr;
    if (!league || league->GetLegendFetchState() == 0 || !legends || legends->empty()) {
        Show(loadingPanel, false);
        Show(emptyListText, true);
        if (emptyListText) {
            if (const Ref<Text> text = emptyListText->Get<Text>()) {
                Localize(text, "No Legend Player Till Now!");
            }
        }
        // An empty result counts as fetched too, so reopening the panel keeps this message until
        // the state is reset.
        fetchState = DataFetchState::Fetched;
        co_return;
    }
    Show(loadingPanel, false);
    Show(legendListPanel, true);
    std::vector<std::pair<std::string, LeagueUserData>> places(legends->begin(), legends->end());
    // Highest points first; being stable, the sort keeps players with equal points in the order of
    // the saved list.
    std::ranges::stable_sort(places, [](const auto& a, const auto& b) { return a.second.points > b.second.points; });

    const LeagueUIManager* screens = LeagueUIManager::instance ? LeagueUIManager::instance.Get() : nullptr;
    // Without the league's screens there are no avatars to choose from, and a default sprite is
    // used.
    const auto avatarOf = [screens](int index) { return screens ? screens->GetAvatar(index) : Sprite(); };
    // Starts at 101, which reads "100+" if the player is not found in the list. The points then
    // stay those the league holds.
    int rank = kRanked + 1;
    int legendPoints = league->GetPlayerLegendPoints();
    bool found = false;
    for (size_t i = 0; i < places.size(); ++i) {
        const auto& [id, entry] = places[i];
        if (i < size_t(kTopPlaces) && i < topPlayerDataFields.size()) {
            const TopPlayers& top = topPlayerDataFields[i];
            if (top.playerAvatar) {
                top.playerAvatar->sprite = avatarOf(entry.avatar);
                top.playerAvatar->GetObject().SetActive(true);
            }
            if (top.playerName) {
                top.playerName->text = entry.name;
            }
            if (top.pointsText) {
                top.pointsText->text = std::to_string(entry.points);
            }
        } else if (legendListCntnr && legendListItemRef) {
            // The top three have widgets of their own, so i = 3 takes row 0 and shows rank 4.
            const int rowIndex = int(i) - kTopPlaces;
            Object& row = rowIndex < legendListCntnr->ChildCount() ? legendListCntnr->Child(rowIndex)
                                                                   : legendListItemRef.Spawn(legendListCntnr);
            row.SetActive(true);
            row.Child(0).Get<Text>()->text = std::to_string(i + 1);
            row.Child(1).Child(0).Get<Image>()->sprite = avatarOf(entry.avatar);
            row.Child(3).Get<Text>()->text = entry.name;
            row.Child(4).Child(1).Get<Text>()->text = std::to_string(entry.points);
        }
        // For a player on the list, the listed points replace the league's own number, so that
        // rank and points agree.
        if (!found && id == league->GetPlayerId()) {
            found = true;
            rank = int(i) + 1;
            legendPoints = int(entry.points);
        }
    }
    const LeagueUserData& own = league->GetPlayerData();
    if (playerName) {
        playerName->text = own.name;
    }
    if (playerAvatar) {
        playerAvatar->sprite = avatarOf(own.avatar);
    }
    if (playerPointsText) {
        playerPointsText->text = std::to_string(legendPoints);
    }
    if (playerRank) {
        // No points reads "--" whatever the rank. With 7 points, place 12 reads "12" and no place
        // reads "100+".
        playerRank->text = legendPoints <= 0 ? "--" : rank <= kRanked ? std::to_string(rank) : "100+";
    }
    // Gives the league the number just shown, so the two do not drift apart.
    league->SetLegendsPoints(legendPoints);
    if (legendListCntnr) {
        // Rows left from a longer list are hidden: 5 players use rows 0 and 1, so hiding starts at
        // row 2.
        for (int row = std::max(0, int(places.size()) - kTopPlaces); row < legendListCntnr->ChildCount(); ++row) {
            legendListCntnr->Child(row).SetActive(false);
        }
    }
    // Fewer than three legends leave top places without a player, and these are blanked.
    for (size_t i = places.size(); i < size_t(kTopPlaces) && i < topPlayerDataFields.size(); ++i) {
        const TopPlayers& top = topPlayerDataFields[i];
        // An image without a picture would be a plain rectangle.
        if (top.playerAvatar) {
            top.playerAvatar->GetObject().SetActive(false);
        }
        if (top.playerName) {
            top.playerName->text.clear();
        }
        if (top.pointsText) {
            top.pointsText->text.clear();
        }
    }
    fetchState = DataFetchState::Fetched;
}
