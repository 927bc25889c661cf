#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "GameTypes.h"
#include "core/GlobalVariables.h"
#include "platform/base/BuildSettings.h"
#include "platform/app/Engine.h"
#include "platform/storage/StoredSettings.h"
#include "support/TestEngine.h"

namespace {

constexpr int kRounds = 20;
constexpr int kValuesPerRound = 1000000;

// The child: the game in its main menu, saving the progress again and again. Each save stores one new
// value as both the best score and the gems, and is reported on `report` once Save has returned.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& settings, int round, int report) {
  platform::EngineOptions options;
  options.assets = platform::BuildSettings::kDefaultAssetRoot;
  options.settingsFile = settings;
  platform::Engine engine(options);
  if (!engine.LoadSceneNow("MainMenu")) _exit(1);
  GlobalVariables& progress = *GlobalVariables::Instance;
  for (int i = 1; i < kValuesPerRound; ++i) {
    const int value = round * kValuesPerRound + i;
    progress.bestScore = progress.totalGems = value;
    progress.Save();
    if (write(report, &value, sizeof value) != sizeof value) _exit(1);
  }
  _exit(1);
}

// The last value the child reported, waiting until it has reported `least` of them.
int ReadReports(int report, int least) {
  int value = 0, count = 0;
  while (count < least && read(report, &value, sizeof value) == sizeof value) ++count;
  return value;
}

TEST(SaveUnderKillTest, KillingTheGameWhileItSavesLosesNoFinishedSave) {
  BindGameTypes();
  test::TestAssets folder;
  const auto settings = folder.Root() / "settings.json";
  for (int round = 1; round <= kRounds; ++round) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      close(pipeEnds[0]);
      SaveUntilKilled(settings, round, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    // A few saves in, then at a different moment of a save each round.
    int reported = ReadReports(pipeEnds[0], 1 + round % 4);
    std::this_thread::sleep_for(std::chrono::microseconds(round * 290));
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the game ended before it was killed";
    for (int later; read(pipeEnds[0], &later, sizeof later) == sizeof later;) reported = later;
    close(pipeEnds[0]);

    test::LogCapture log;
    const platform::StoredSettings loaded(settings);
    EXPECT_TRUE(log.lines.empty()) << "round " << round << ": " << log.lines.front();
    const int best = loaded.GetInt("ScoreBest", -1);
    EXPECT_GE(best, reported) << "round " << round << ": a finished save was lost";
    EXPECT_LE(best, reported + 1) << "round " << round;
    EXPECT_EQ(loaded.GetInt("TotalGems", -1), best) << "round " << round << ": the save is torn";
  }
}

}  // namespace
