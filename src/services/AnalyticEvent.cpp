/*
 * Registers the analytics events as a bound enum, pairing each value with a text equal to its
 * enumerator's name.
 */
#include "services/AnalyticEvent.h"

#include "platform/reflect/Bind.h"

void BindAnalyticEvent() {
  // The pairs are written out by hand, so an enumerator added to the enum has no text until it
  // gets a line here. Renaming one does not change its text either; the two have to be kept in
  // step.
  platform::BindEnum<AnalyticEvent>("AnalyticEvent", {{"LOAD_LEVEL_MAIN_MENU", AnalyticEvent::LOAD_LEVEL_MAIN_MENU},
                                                      {"LOAD_LEVEL_GAMEPLAY", AnalyticEvent::LOAD_LEVEL_GAMEPLAY},
                                                      {"PASS_1K", AnalyticEvent::PASS_1K},
                                                      {"PASS_2K", AnalyticEvent::PASS_2K},
                                                      {"PASS_5K", AnalyticEvent::PASS_5K},
                                                      {"BOSS_KILL_1", AnalyticEvent::BOSS_KILL_1},
                                                      {"BOSS_KILL_2", AnalyticEvent::BOSS_KILL_2},
                                                      {"GAME_END", AnalyticEvent::GAME_END},
                                                      {"GAME_REPLAYED_START", AnalyticEvent::GAME_REPLAYED_START},
                                                      {"GAME_REOPENED_FIRST", AnalyticEvent::GAME_REOPENED_FIRST},
                                                      {"REWARD_VIDEO_WATCHED", AnalyticEvent::REWARD_VIDEO_WATCHED}});
}
