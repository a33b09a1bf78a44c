/*
 * Holds the list of movie sessions in a saved record, together with the choice being made in the
 * tab and the widgets that show it. The counters and the ticket code reach it through the static
 * instance and ask by session id or by session, category and movie. The inline checks rest on
 * Find, where a null result means that no session has that id.
 */
#pragma once

#include <string>

#include "engine/scene/scene.h"
#include "game/base/saved_record.h"
#include "game/cinema/cinema_records.h"

class Image;
class Text;

/// The session tab of the cinema's computer: which movie copy each screen shows, until the player removes it.
class SessionsManager : public Component {
public:
    // Set in OnCreate and used by the ticket code without a null test, so this component has to
    // exist before a counter opens or seat maps are built.
    static inline Ref<SessionsManager> instance;

    SavedRecord<SessionsSaveableData> sessionsSaveableData{SessionsSaveableData::kFileName};
    /// A movie of the tab's list, with children "Icon", "Title" and "Copies".
    Prefab entryPrefab;
    Ref<Object> content;
    int selectedSessionId = 0;
    int selectedCatId = -1;
    int selectedMovieId = -1;
    bool isOpenAir = false;
    std::string clickSound = "click";

    // The tab.
    Ref<Text> screenHeaderTextl;
    Ref<Text> sessionEmptyText;
    Ref<Object> sessionConfirmButton;
    Ref<Object> deleteButton;
    Ref<Text> MovieTitle;
    Ref<Image> moviePic;
    Ref<Text> moviePlayDuration;
    Ref<Text> timeRemaningSession;
    /// The screens' buttons, by screen.
    std::vector<Ref<Object>> screenButtons;

    void OnCreate() override { instance = this; }

    void InitializeSessionsData();
    bool IsDataInitialized() const { return isDataInitialized; }
    // Gives the saved list itself, not a copy: an edit changes the saved record, and adding or
    // erasing entries can invalidate references into it.
    std::vector<Sessions>& List() { return sessionsSaveableData->sessions; }

    bool isAnySessionAvailable() const { return !sessionsSaveableData->sessions.empty(); }
    bool isSessionEmpty(int sessionId) const { return !Find(sessionId); }
    bool isSessionRunning(int sessionId) const { return !Find(sessionId); }
    // A screen id is passed to Find as a session id, because a session is known by the screen that
    // shows it.
    bool IsSessionAssignedToScreen(int screenId) const { return bool(Find(screenId)); }
    bool isAnyIndoorSessionAvailable() const;
    bool isAnOutdoorSessionAvailable() const;
    const Sessions* Find(int sessionId) const;
    int GetSessionMovieId(int sessionId) const;
    int GetSessionMovieCat(int sessionId) const;
    int GetSessionMovieSlotI(int sessionId) const;
    int GetScreenId(int sessionId, int catId, int movieId) const;
    std::string GetHallName(int sessionId, int catId, int movieId) const;
    int GetMovieTotalAssignedCount(int catId, int movieId) const;
    bool isMovieAlreadyBeingPlayedInScreen(int sessionId, int catId, int movieId) const;

    void PapulateAvailableMoviesOnUI();
    void SetSessionDate(int sessionId);
    void OnSelectMovie(Object& entry, int cat, int id);
    void OnSessionConfirm();
    void OnDeleteSession();

private:
    void GiveScreenItsMovie(const Sessions& session);

    bool isDataInitialized = false;
};
