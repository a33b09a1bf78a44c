/*
 * Declares the legends panel's widgets and the fetch state that lets EnableLegendsPanel start one
 * load per reset.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

class Image;
class Text;

/// The legends panel: the league's best players of all time, and the player's own legend standing.
class LegendUIManager : public Component {
public:
    // Opening the panel moves this from NotFetched to Fetching, and the routine ends it at
    // Fetched, with or without players to show.
    enum class DataFetchState { NotFetched, Fetching, Fetched };
    struct TopPlayers {
        Ref<Text> playerName;
        Ref<Image> playerAvatar;
        Ref<Text> pointsText;
    };

    static inline Ref<LegendUIManager> instance;

    Ref<Object> legendPanel;
    Ref<Object> loadingPanel;
    Ref<Object> legendListPanel;
    Ref<Object> emptyListText;
    Ref<Text> loadingText;
    Ref<Text> playerName;
    Ref<Text> playerPointsText;
    Ref<Text> playerRank;
    Ref<Image> playerAvatar;
    std::vector<TopPlayers> topPlayerDataFields;
    Ref<Object> legendListCntnr;
    Prefab legendListItemRef;
    DataFetchState fetchState = DataFetchState::NotFetched;

    void InitializeUI();
    void EnableLegendsPanel();
    // The next opening of the panel loads the table again; until then the old one stays as it is.
    void ResetDataPopulation() { fetchState = DataFetchState::NotFetched; }
    void OnCloseLegendPanel(bool buttonPressed);
    Routine PopulateLegendsData();

    void OnCreate() override;
};
