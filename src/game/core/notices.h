#pragma once

#include <string_view>

// What any rule tells the rest of the game, without knowing who listens. Each goes to the running map's manager, and
// does nothing when the map has none.

/// A short line across the HUD for three seconds; not shown to a player above `untilLevel`, unless that is 0.
void Toast(std::string_view text, int untilLevel = 0);
/// News of money that came in, such as a recovery from a thief or a sale served by hand, for three seconds on a line of
/// its own, which no toast takes.
void TellMoneyNews(std::string_view news);
/// News of money that comes back after it went, such as stolen money recovered, on the line of money that came in but
/// for as long as its loss was told, and at least `stood` seconds, as long as what a thief carried stood on the line of
/// money that went: a player who read the theft while busy reads that it came back.
void TellMoneyBack(std::string_view news, float stood = 0);
/// News of money that went without a sale, such as a theft or wages, the same way, in the colour of loss, and for six
/// seconds, which a player busy at a pump or a till does not miss.
void TellMoneyLoss(std::string_view news);
/// Money still at stake after it went, such as what thieves carry off, told first on the line of money that went for as
/// long as it is at stake, so that a player who looked away as it went reads it there. New words replace those before;
/// empty words take it down.
void StandMoneyLoss(std::string_view news);
/// Counts one of this task toward the running objective.
void ReportTask(std::string_view taskId);
/// Whether the tutorial has taught this area, or this one task or step of it. Without a tutorial, all is taught.
bool IsTutorialDone(std::string_view areaId, std::string_view taskId = {}, std::string_view subTaskId = {});
/// Ticks off a step of the tutorial if it is the one waiting.
void TickTutorialStep(std::string_view areaId, std::string_view taskId, std::string_view subTaskId);
/// Plays a sound of the game, such as "Cash" or "Unlock".
void CueSound(std::string_view clip);
/// Counts toward a challenge of the trophy contest, while the player has joined it. An empty id counts for nothing.
void ReportChallenge(std::string_view challengeId, int amount = 1);
/// Counts a sold catalogue item toward the challenge, if the catalogue marks it as one of the contest's.
void ReportContestItem(std::string_view challengeId, int category, int subCatId, int itemId);
/// Adds to the count of a notification on the HUD and the computer.
void RaiseNotification(std::string_view notificationId, int count = 1);
