#pragma once
// A long frame (a phone's hitch, a window that stalled) is played as several equal steps of at most
// kLongestStep, so that it changes nothing but time: the frame ticks, routines and physics never see a
// longer delta than a slow device gives. The frame's input reaches the first step only (later steps
// find nothing new; held keys stay held) and only the last step draws.

namespace platform {

class Engine;

inline constexpr double kLongestStep = 1.0 / 30.0;

// How many steps a frame of `delta` seconds takes: at least one.
int StepsOf(double delta);

// One frame of `delta` seconds. Stops after a step in which the game asked to quit.
void RunSteppedFrame(Engine& engine, double delta);

}  // namespace platform
