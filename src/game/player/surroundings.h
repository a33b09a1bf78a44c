#pragma once

// What the player's rules keep asking of, and telling, the rest of the game.

#include <string_view>

#include "engine/scene/ref.h"
#include "game/core/notices.h"

class Object;
class Room;

/// Shows a toast; the same as Toast(), which new code calls.
inline void Instruct(std::string_view text) {
    Toast(text);
}
void PlayHandSound(std::string_view sound);
void PulseLightly();

Ref<Object> HeldItem();
Ref<Object> HeldTool();
void SetHeldItem(Ref<Object> item);
bool IsRidingTrolley();

/// Empty for an index that names no room.
Ref<Room> RoomAt(int index);
/// The room that the player stands in, if any.
Ref<Room> PlayersRoom();
bool IsDecorPreviewOn();
void OfferDecorButton(bool offered);

/// The tutorial is showing the task that teaches walking and looking.
bool IsTeachingControls();
