#pragma once

enum class PlayerState : int { Still = 0, Running = 1, Areal = 2, Dead = 3 };

// Running or in the air: the states in which the player jumps and the gun fires.
inline bool OnTheMove(PlayerState state) { return state == PlayerState::Running || state == PlayerState::Areal; }

void BindPlayerState();
