#pragma once

/// The game's clocks. Nothing else may tell the time.
namespace Time {

constexpr float kFixedStep = 0.02f;

/// Game seconds that this frame covers; the fixed step inside OnFixedUpdate.
float Delta();
float RealDelta();
/// Game seconds since the engine started.
float Now();
float RealNow();
int Frame();
/// 0 stands the game still.
float Scale();
void SetScale(float scale);

/// The wall clock, in seconds since 1970 (UTC).
double Utc();
/// The wall clock as the player's calendar shows it, for FormatDate.
double Local();

} // namespace Time
