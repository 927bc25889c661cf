#pragma once

enum class PlayerState : int { Still = 0, Running = 1, Areal = 2, Dead = 3 };

void BindPlayerState();
