#pragma once
// A replay is data, not a program: the few lines a recorded run is made of, and nothing else. Watching
// one a stranger sent runs no operation, writes no file and sets no field; every line is checked before
// the first frame runs. In order:
//   setting clear, setting set KEY VALUE   the stored settings the run starts from (before the launch)
//   resume SCENE WxH CLOCK... SEED DRAWS   once: where the run's scene load found the game
//   (launch SEED WxH SCENE                 once, in place of resume: a replay of a whole session)
//   delta, frames, load, key, pointer, stick, screen, focus, pause, watch from here   the run itself
//   expect SELECTOR PROPERTY OP VALUE, expect frame, expect scene                      its end checks

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/app/RunRecorder.h"
#include "platform/script/ScriptRunner.h"

namespace platform {

// Far more than one run holds: twice what an hour of play in a window once recorded, when a replay held
// the whole session.
inline constexpr std::size_t kLargestReplay = 16 << 20;

// `text` without a UTF-8 byte order mark at its start.
std::string_view WithoutByteOrderMark(std::string_view text);

// Why the replay's first line (kUnreproducibleMark) says it cannot be played again; empty when it does not.
std::string UnreproducibleReason(std::string_view text);

// Empty when `text` is a replay to watch; else "NAME:LINE: why" (or "NAME: why" for the whole file).
std::string ReplayProblem(std::string_view text, std::string_view name);

// Whether a script line leaves the session as its recorded input does: the replay grammar's lines of
// play and end checks, and lines that only look (get, echo, screenshot, view, ...).
bool KeepsTheSessionReplayable(const CheckedLine& line);

// The grammar as --help-script and the README give it.
std::string_view ReplayGrammarReference();

}  // namespace platform
