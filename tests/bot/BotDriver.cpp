// Plays one run of the game as a bot over `--script -`: each frame it asks for the view, lets the bot's
// brain decide and sends its presses, until the player dies, the ending has played to the main menu, or
// the time is up. Prints one line: seed, bot, seconds played, score, how the run ended, the killer and
// how long it was in view. The brain, its clock and how a run's end is told are those of the game's
// autopilot (src/bot); this file only carries them over the pipe.
//   emberline_bot GAME ASSETS SETTINGS --seed N [--perfect] [--shield LEVEL] [--seconds S] [--record FILE]
// --record keeps every line sent to the game: played with `emberline --script FILE --seed N` on a
// fresh save it is the same run again, frame by frame (add `screenshot` lines to look at a moment).
// Exit code 0 when the run is won or still alive at the end of the time, 1 on a death, 2 on an error.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bot/BotBrain.h"
#include "bot/RunWatch.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr float kStickReachPixels = 120;  // beyond the stick's radius: only the direction counts

struct Options {
  std::string game, assets, settings;
  unsigned seed = 1;
  bool perfect = false;
  int shield = 0;
  double seconds = 12 * 60;
  std::string record;  // where to keep every line sent: a script that plays the run again
};

Options ParseOptions(int argc, char** argv) {
  if (argc < 4) throw std::runtime_error("usage: emberline_bot GAME ASSETS SETTINGS --seed N [--perfect] [--shield LEVEL] [--seconds S] [--record FILE]");
  Options options;
  options.game = argv[1];
  options.assets = argv[2];
  options.settings = argv[3];
  for (int i = 4; i < argc; ++i) {
    const std::string word = argv[i];
    const bool hasValue = i + 1 < argc;
    if (word == "--perfect") options.perfect = true;
    else if (word == "--seed" && hasValue) options.seed = static_cast<unsigned>(std::stoul(argv[++i]));
    else if (word == "--shield" && hasValue) options.shield = std::stoi(argv[++i]);
    else if (word == "--seconds" && hasValue) options.seconds = std::stod(argv[++i]);
    else if (word == "--record" && hasValue) options.record = argv[++i];
    else throw std::runtime_error("unknown option " + word);
  }
  return options;
}

// The game over two pipes: lines in, lines out.
class Game {
 public:
  explicit Game(const Options& options) {
    int toGame[2], fromGame[2];
    if (pipe(toGame) || pipe(fromGame)) throw std::runtime_error("no pipes");
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("cannot start the game");
    if (pid_ == 0) {
      dup2(toGame[0], 0);
      dup2(fromGame[1], 1);
      close(toGame[1]);
      close(fromGame[0]);
      std::freopen("/dev/null", "w", stderr);
      const std::string seed = std::to_string(options.seed);
      execl(options.game.c_str(), options.game.c_str(), "--headless", "--assets", options.assets.c_str(),
            "--settings", options.settings.c_str(), "--seed", seed.c_str(), "--script", "-", nullptr);
      _exit(127);
    }
    close(toGame[0]);
    close(fromGame[1]);
    in_ = fdopen(toGame[1], "w");
    out_ = fdopen(fromGame[0], "r");
    if (!options.record.empty() && !(record_ = std::fopen(options.record.c_str(), "w")))
      throw std::runtime_error("cannot write " + options.record);
  }
  ~Game() {
    if (in_) std::fclose(in_);
    if (out_) std::fclose(out_);
    if (record_) std::fclose(record_);
    waitpid(pid_, nullptr, 0);
  }

  void Send(const std::string& line) {
    std::fputs((line + "\n").c_str(), in_);
    if (record_) std::fputs((line + "\n").c_str(), record_);
  }
  std::string Reply() {
    std::fflush(in_);
    std::string line;
    for (int c; (c = std::fgetc(out_)) != EOF && c != '\n';) line += static_cast<char>(c);
    if (line.empty() && std::feof(out_)) throw std::runtime_error("the game ended its output");
    return line;
  }
  std::string Get(const std::string& selector, const std::string& property) {
    Send("get " + selector + " " + property);
    const std::string line = Reply();
    const size_t equals = line.rfind(" = ");
    if (equals == std::string::npos) throw std::runtime_error("unexpected reply: " + line);
    return line.substr(equals + 3);
  }
  bool InScene(const std::string& scene) {
    Send("expect scene == " + scene);
    return Reply().starts_with("ok ");
  }
  Sight View(double time) {
    Send("view");
    const std::string header = Reply();
    const std::optional<size_t> count = ParseListHeader(header);
    if (!count) throw std::runtime_error("unexpected reply to view: " + header);
    Sight sight{time, {}};
    for (size_t i = 0; i < *count; ++i) {
      const std::string line = Reply();
      std::optional<SeenThing> thing = ParseObjectLine(line);
      if (!thing) throw std::runtime_error("unexpected object line: " + line);
      sight.things.push_back(std::move(*thing));
    }
    return sight;
  }

 private:
  pid_t pid_ = -1;
  FILE* in_ = nullptr;
  FILE* out_ = nullptr;
  FILE* record_ = nullptr;
};

// A string property as `get` prints it: in quotes.
std::string Unquoted(const std::string& printed) {
  return printed.size() >= 2 && printed.front() == '"' ? printed.substr(1, printed.size() - 2) : printed;
}

// A fresh save, with the shield upgrade bought when asked: the game reads its progress at start-up.
void WriteSave(const Options& options) {
  FILE* save = std::fopen(options.settings.c_str(), "w");
  if (!save) throw std::runtime_error("cannot write " + options.settings);
  if (options.shield > 0) std::fprintf(save, "{\"ShieldHits\": %d}\n", options.shield);
  else std::fputs("{}\n", save);
  std::fclose(save);
}

int Play(const Options& options) {
  WriteSave(options);
  Game game(options);
  game.Send("load Gameplay");
  game.Send("call GameController GameController.PlayerStart");
  BotBrain brain(options.perfect ? BotTraits::Perfect() : BotTraits::Human(), options.seed * 7919u + 13u);
  RunWatch watch;
  bool stickHeld = false;
  RunEnd end;
  double time = 0;
  std::string score = "0";
  bool ending = false;
  for (; time < options.seconds; time += kFrameSeconds) {
    // The ending ends in the main menu, with no game left to ask.
    if (ending && !game.InScene("Gameplay")) {
      end.how = "won";
      break;
    }
    Sight sight = game.View(time);
    ending = ending || game.Get("GameController", "GameController.isEndgame") == "true";
    if (game.Get("GameController", "GameController.playerState") == "Dead") {
      end = watch.Died(Unquoted(game.Get("GameController", "GameController.deathCause")));
      break;
    }
    score = game.Get("GameController", "GameController.score");
    watch.Saw(sight);
    const BotInputs inputs = brain.Think(watch.Last());
    if (inputs.jump) game.Send("key Space");
    if (inputs.aiming) {
      const float radians = inputs.aimDegrees * static_cast<float>(M_PI) / 180;
      char drag[128];
      std::snprintf(drag, sizeof drag, "pointer %s @Canvas/UIRoot/AimJoystick (%.2f, %.2f)", stickHeld ? "drag" : "down",
                    kStickReachPixels * std::cos(radians), kStickReachPixels * std::sin(radians));
      game.Send(drag);
      stickHeld = true;
    }
    game.Send("frames 1");
  }
  std::printf("seed=%u bot=%s shield=%d time=%.1f score=%s end=%s cause=%s in_view=%.2f\n", options.seed,
              options.perfect ? "perfect" : "human", options.shield, time, score.c_str(), end.how.c_str(),
              end.cause.c_str(), end.inView);
  return end.how == "died" ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  signal(SIGPIPE, SIG_IGN);
  try {
    return Play(ParseOptions(argc, argv));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "emberline_bot: %s\n", error.what());
    return 2;
  }
}
