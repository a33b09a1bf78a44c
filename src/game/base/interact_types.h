#pragma once

/// The icon of the interact button.
enum class InteractType { Pick, Trash, Dust, Paint, Place, Mop, RatNet, RatKiller };

/// The hint icon of the hover label.
enum class HoverInstructionType { Unknown = -1, General, Warning, Tools, GameStore };
