/*
 * Lists the analytics events and declares the function that binds them for reflection.
 */
#pragma once

/* The values count up from 0 in this order, so an insertion shifts those after it. */
enum class AnalyticEvent : int {
  LOAD_LEVEL_MAIN_MENU,
  LOAD_LEVEL_GAMEPLAY,
  PASS_1K,
  PASS_2K,
  PASS_5K,
  BOSS_KILL_1,
  BOSS_KILL_2,
  GAME_END,
  GAME_REPLAYED_START,
  GAME_REOPENED_FIRST,
  REWARD_VIDEO_WATCHED,
};

void BindAnalyticEvent();
