#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_inputs.h"
#include "engine/ui/ui_rect.h"
#include "game/base/ui_types.h"

class Camera;
class Image;
class Slide;
class Text;

/// The card that tells what the tutorial wants next.
class QuestCard : public Component {
public:
    enum class Motion { ComingIn, OnScreen, GoingOut };

    /// Chooses the motion. Of several chosen before it plays, only the last is seen.
    void Prepare(Motion motion) { questAnimation = motion; }
    void PlaySoon();
    bool IsAboutToPlay() const { return bool(routine); }

    Ref<Slide> questInstructionCntnr;
    Ref<Text> questHeadingTxt;
    Ref<Text> questInstructionTxt;
    /// Its two places: under the panels, and above them.
    Ref<Object> usualPlace;
    Ref<Object> placeOnTop;
    bool questDisplayed = false;

private:
    Routine Play();

    Motion questAnimation = Motion::GoingOut;
    RoutineHandle routine;
};

/// The lines of text that come and go on the HUD. Each text's parent is the box that is shown and hidden.
class HudMessages : public Component {
public:
    void TurnOffInstruction();
    /// Adds a piece of news to the line of money news that came in, or that went out, which no other toast writes
    /// over: each stays its full time, and one that finds the line full waits its turn.
    /// `asLongAsLoss` keeps it as long as news of money lost, whichever way it goes, and `atLeast` longer still, up to
    /// half a minute, as money that comes back after its loss stood that long.
    /// It is told at once, over whatever dialog or screen stands then, so that no change of the cash goes untold.
    void TellMoneyNews(std::string_view news, MoneyWay way, bool asLongAsLoss = false, float atLeast = 0);
    /// Keeps news on the line of money that went for as long as it holds, last on the line, under the news that led to
    /// it, and with no time of its own, as what thieves still carry of the cash: the player who looked away as a theft
    /// was told reads it there later. New words replace those before; empty words take it down.
    void StandMoneyNews(std::string_view news);
    /// Hides the lines of money news while the game stands still under the pause panel, over which they would stand
    /// for good, and shows them again with the rest of their time once it goes on.
    void HideMoneyNews(bool hidden);

    Ref<Text> instructionsText;
    /// The lines of money news, by MoneyWay: what came without a sale, as a recovery, in the colour of cash, and what
    /// went, as a theft or wages, in the colour of loss.
    std::array<Ref<Text>, 2> moneyNewsTexts;
    Ref<Text> notificationText;
    Ref<Text> adsTimerDisplay;

    Ref<Text> hoverItemNameText;
    Ref<Image> hoverIcon;
    /// By HoverInstructionType.
    std::vector<Sprite> hoverInsImgs;

    Ref<QuestCard> quest;

    Ref<Slide> savingNotification;
    Ref<Text> savingNotificationText;
    Ref<Image> savingNotificationImg;
    Ref<Object> savingProgressMark;
    /// By SavingMsgType.
    std::vector<Sprite> savingNotificationImgs;

private:
    /// Shows the money news of one way still within its time, the oldest first and as many as the line holds, and takes
    /// its line down once none is left.
    void ShowMoneyNews(MoneyWay way);

    struct News {
        std::string english;
        /// How long it stays once it shows.
        float seconds = 0;
        /// Its own time, to which it falls back when other news waits for room.
        float base = 0;
        /// When it goes, on the game's clock; none while it waits for room on its line.
        float until = 0;
    };
    std::array<std::deque<News>, 2> moneyNews;
    /// The news that stands on the line of money that went; none while it is empty.
    std::string standing;
    bool isHidden = false;
};

/// Where a canvas in the world lies on the screen, while all of it is before the camera and near enough to be read.
std::optional<Rect> OnScreen(const Canvas& canvas, const Camera& camera);

/// Keeps the label that names what is aimed at beside the crosshair, and off the words that the thing itself shows,
/// such as a board's price: below them, or above where the screen has no room below.
class HoverLabelPlace : public Component {
public:
    void OnLateUpdate() override;

private:
    /// Its offset as it was put.
    std::optional<Vec2> home;
    /// The plates of what was last aimed at, as they were when UiRect::Revision() was `plateRevision`.
    Ref<Object> aimedSeen;
    unsigned plateRevision = 0;
    std::vector<Canvas*> aimedPlates;
    /// Half its size at home, in window pixels, and what that was worked out from.
    Vec2 half;
    UiInputs sizeSeen;
};
