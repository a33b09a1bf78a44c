/*
 * Rewrites the sign only when a change in the rooms' statuses flips the vacancy answer; both
 * remembered values start empty, so the first check with a RoomManager writes the text.
 */
#include "game/motel/vacancy_sign.h"

#include "engine/ui/graphic.h"
#include "game/core/localization.h"
#include "game/motel/room.h"
#include "game/motel/room_manager.h"

void VacancySign::OnUpdate() {
    if (!RoomManager::instance || std::exchange(statusesSeen, Room::StatusRevision()) == Room::StatusRevision()) {
        return;
    }
    const bool isVacant = bool(RoomManager::instance->GetEmptyRoom());
    if (std::exchange(shownVacant, isVacant) == isVacant) {
        return;
    }
    for (const Ref<Text>& line : lines) {
        Localize(line, isVacant ? "VACANCY" : "NO VACANCY");
    }
}
