/*
 * Tells apart the two boosts that a pick-up can give.
 */
#pragma once

enum class BoosterType { XP, Speed };
