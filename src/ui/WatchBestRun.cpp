/*
 * Finds the best run's replay beside the current save file, shows the menu entry only if it is
 * there, and plays it on request.
 */
#include "ui/WatchBestRun.h"

#include "platform/app/App.h"
#include "platform/app/RunRecorder.h"
#include "platform/storage/StoredSettings.h"
#include "platform/object/SceneObject.h"
#include "platform/reflect/Bind.h"

namespace {

std::filesystem::path BestReplay() {
  return platform::RunRecorder::FilesBeside(platform::StoredSettings::Current().File()).best;
}

}  // namespace

void WatchBestRun::Bind() {
  platform::BindComponent<WatchBestRun>("WatchBestRun").Operation<&WatchBestRun::Watch>("Watch");
}

void WatchBestRun::OnCreate() {
  // With an error code passed in, a failed file check hides the entry instead of throwing.
  std::error_code error;
  GetObject().SetActive(platform::App::CanWatchReplays() && std::filesystem::is_regular_file(BestReplay(), error));
}

void WatchBestRun::Watch() { platform::App::WatchReplay(BestReplay()); }
