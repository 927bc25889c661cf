#pragma once
// Owns a scene's interface: menu panels opened and closed by name (at once or after a delay, through a
// single pending slot), taunt messages, tutorial pages, scene loading, quitting, the privacy page, and
// the interface elements of the run's display and the shop that other components write to.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/Image.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/Text.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class GameController;
namespace platform {
class FocusGroup;
}

class MenuManager : public platform::Component {
 public:
  static void Bind();

  std::vector<platform::Ref<platform::SceneObject>> menus;
  platform::Ref<platform::Text> scoreText;
  platform::Ref<platform::Text> scoreBestText;
  platform::Ref<platform::LayoutRect> soundObject;
  platform::Ref<platform::SceneObject> menuToInvokeAfterDelay;
  platform::Ref<platform::SceneObject> TauntMessageHolder;
  float tauntTimeSet = 0;
  platform::Ref<platform::Text> gemValue;
  platform::Ref<platform::Image> shield1, shield2, shield3;
  platform::Ref<platform::Image> shotgun;
  // The multishot gauge's parts (frame, fill, label): shown only while the multishot runs.
  std::vector<platform::Ref<platform::SceneObject>> shotgunGauge;
  platform::Ref<platform::Text> multishotDurationCurrent, multishotUpgradeCost, shieldHitsCurrent, shieldUpgradeCost,
      totalGems;
  std::vector<platform::Ref<platform::SceneObject>> tutorialPages;
  platform::Ref<GameController> game;
  // The run's own controls: while a menu is open the aim stick takes nothing and the pause control hides.
  platform::Ref<platform::SceneObject> aimStick;
  platform::Ref<platform::SceneObject> pauseButton;
  // While a menu is open a taunt keeps its time but moves into the band above the menu's title, in a
  // smaller size, so that it never crosses the menu's own text (reference pixels, from the top edge).
  glm::vec2 tauntOverMenuPosition{0, 0};
  glm::vec2 tauntOverMenuSize{1500, 48};
  int tauntOverMenuFontSize = 36;

  void OnStart() override;
  void OnFrame() override;

  void ShowMenu(std::string menuName);
  void ShowMenu(platform::Ref<platform::SceneObject> menu);
  void ShowMenu(std::string menuName, float delay);
  void CloseMenu(std::string menuName);
  void CloseMenu(platform::Ref<platform::SceneObject> menu);
  void CloseMenu(std::string menuName, float delay);
  bool IsSomeMenuOpen() const;
  bool IsSpecificMenuOpen(std::string nameOfMenu) const;
  void ShowTauntMessage(std::string_view msg);
  void HideTauntMessage();
  void ShowTutorialPage(int page);
  void LoadScene(std::string name);
  void QuitApplication();
  void SwapControlls();
  void OpenPrivacyPolicy();

  // The upgrades shop (MenuManagerShop.cpp).
  void UpdateUpgradesMenu();
  void UpgradeShotgun();
  void UpgradeShield();
  void WatchVideoForGemsButtonClick();
  void OnVideoWatched();
  void OnVideoFailed();

 private:
  void OpenMenuTimer();
  void CloseMenuTimer();
  void UpdateGameController();
  // The one menu of that name; null (with an error logged) for none or several.
  platform::SceneObject* FindMenu(const std::string& menuName) const;
  int CountMenusNamed(const std::string& menuName) const;
  platform::Text& TauntText() const;
  // The keys and the gamepad reach the focus group of the open menu that was opened last (menus open from
  // the scene's start count as opened first); null when no open menu has one.
  platform::FocusGroup* TopFocusGroup() const;

  void ShowRunControls(bool shown);
  void PlaceTaunt(bool overMenu);

  struct TauntPlace {
    glm::vec2 position{0.0f}, size{0.0f};
    int fontSize = 0;
  };
  TauntPlace tauntInRun_;  // the scene's own, for while no menu is open

  std::vector<std::uint64_t> openedAt_;  // per entry of `menus`: when ShowMenu last opened it
  std::uint64_t openings_ = 0;
  bool runControlsKnown_ = false, runControlsShown_ = false;
};
