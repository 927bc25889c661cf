/*
 * Builds the panel of a shown ad as a tree of scene objects and counts its seconds down in real
 * time. Open assembles the tree, hands it to the current world and returns its root. From then on
 * OnFrame compares the clock with the opening time, rewrites the text when the whole second
 * changes, and tells the network when the count reaches zero. Closing is left to the network: the
 * button calls Close, which forwards to CloseAdOnScreen.
 */
#include "platform/ads/SimulatedAdScreen.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/LayoutRect.h"
#include "platform/object/World.h"
#include "platform/reflect/Bind.h"
#include "platform/time/Clock.h"

namespace platform {

namespace {

constexpr Color kBackdrop{0.05f, 0.06f, 0.1f, 1.0f};
constexpr Color kTitle{0.55f, 0.8f, 1.0f, 1.0f};
constexpr Color kCountdown{0.9f, 0.92f, 1.0f, 1.0f};
constexpr Color kCloseButton{0.2f, 0.35f, 0.6f, 1.0f};

SceneObject& AddElement(SceneObject& parent, const char* name, glm::vec2 position, glm::vec2 size) {
  SceneObject& element = parent.AdoptChild(std::make_unique<SceneObject>(name));
  auto& rect = element.AddComponent<LayoutRect>();
  rect.anchoredPosition = position;
  rect.size = size;
  return element;
}

Text& AddText(SceneObject& element, std::string words, int fontSize, Color color) {
  auto& text = element.AddComponent<Text>();
  text.text = std::move(words);
  text.fontSize = fontSize;
  text.color = color;
  text.alignment = TextAlignment::Center;
  text.bold = true;
  return text;
}

}  // namespace

void SimulatedAdScreen::Bind() {
  // The button built in Open names this operation by the text "SimulatedAdScreen.Close", so the
  // names must change together.
  BindComponent<SimulatedAdScreen>("SimulatedAdScreen").Operation<&SimulatedAdScreen::Close>("Close");
}

SceneObject& SimulatedAdScreen::Open(SimulatedAdNetwork& network, bool rewarded, double realNow) {
  auto root = std::make_unique<SceneObject>("SimulatedAd");
  root->AddComponent<Canvas>();
  auto& screen = root->AddComponent<SimulatedAdScreen>();
  // A plain pointer that OnFrame and Close use later: the network must outlive the panel or clear
  // it first.
  screen.network_ = &network;
  screen.rewarded_ = rewarded;
  // Must come from the same clock as Clock::SinceStartup, which OnFrame measures against.
  screen.openedAt_ = realNow;

  SceneObject& backdrop = AddElement(*root, "Backdrop", {0, 0}, {0, 0});
  backdrop.RequireComponent<LayoutRect>().anchorMin = {0, 0};
  backdrop.RequireComponent<LayoutRect>().anchorMax = {1, 1};
  backdrop.AddComponent<Image>().color = kBackdrop;
  AddText(AddElement(*root, "Title", {0, 220}, {1600, 140}), rewarded ? "SIMULATED REWARDED VIDEO" : "SIMULATED AD", 84,
          kTitle);
  screen.countdown_ = &AddText(AddElement(*root, "Countdown", {0, 60}, {1600, 100}), "", 52, kCountdown);

  SceneObject& close = AddElement(*root, "Close", {0, -200}, {460, 130});
  close.AddComponent<Image>().color = kCloseButton;
  close.AddComponent<Button>().onClick.push_back({root.get(), "SimulatedAdScreen.Close", {}});
  AddText(AddElement(close, "Label", {0, 0}, {440, 120}), "CLOSE", 56, kCountdown);

  // Taken while root still owns the object: the move below empties root, but the object keeps its
  // address.
  SceneObject& entered = *root;
  World& world = World::Current();
  std::vector<std::unique_ptr<SceneObject>> tree;
  tree.push_back(std::move(root));
  world.Enter(std::move(tree));
  world.KeepAcrossScenes(entered);
  screen.ShowSecondsLeft(static_cast<int>(SimulatedAdNetwork::kAdSeconds));
  return entered;
}

void SimulatedAdScreen::OnFrame() {
  const double left = SimulatedAdNetwork::kAdSeconds - (Clock::SinceStartup() - openedAt_);
  // Rounded up, so zero appears only when the full time is over: 0.3 s after opening, 4.7 s are
  // left and 5 is shown.
  const int seconds = left <= 0 ? 0 : static_cast<int>(std::ceil(left));
  // Also makes the report below happen once: later frames stay clamped at 0 and return here.
  if (seconds == secondsShown_) return;
  ShowSecondsLeft(seconds);
  if (seconds == 0 && network_) network_->CountdownEnded();
}

void SimulatedAdScreen::ShowSecondsLeft(int seconds) {
  secondsShown_ = seconds;
  if (seconds > 0)
    countdown_->text = (rewarded_ ? "Reward in " : "The ad ends in ") + std::to_string(seconds) + " s";
  else
    countdown_->text = rewarded_ ? "Reward earned: close the video" : "The ad is over: close it";
}

void SimulatedAdScreen::Close() {
  if (network_) network_->CloseAdOnScreen();
}

}  // namespace platform
