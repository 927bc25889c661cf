/*
 * Keeps a scene's menus, the run's controls and the taunt line in step. ShowMenu stamps a menu
 * with a rising number and activates it. On each frame OnFrame checks whether a listed menu is
 * active, switches the controls and the taunt's place when that changed, and passes the keys to
 * the focus group of the menu with the newest stamp. Delayed openings and closings and the hiding
 * of taunts run through CallLater, whose names match operations registered in Bind.
 */
#include "ui/MenuManager.h"

#include "core/GameController.h"
#include "core/GlobalVariables.h"
#include "platform/app/App.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/gui/FocusGroup.h"
#include "platform/gui/StickPointer.h"
#include "platform/input/Input.h"
#include "platform/object/Scenes.h"
#include "platform/object/World.h"
#include "platform/reflect/Bind.h"
#include "platform/time/Clock.h"
#include "player/Joystick.h"
#include "services/GMS.h"
#include "ui/PlayerOptions.h"
#include "ui/SoundManager.h"

namespace {
constexpr float kTauntShownSeconds = 2.1f;
// Has to stay below kTauntShownSeconds: the 0.1 seconds between them let a message's own hide pass
// the age check even if its timer runs slightly early.
constexpr float kTauntLeastSeconds = 2.0f;
// Room for the longest taunt (the ending's lines), made at the start so that showing one never asks the
// heap mid-run.
constexpr size_t kTauntRoom = 64;
constexpr const char* kGameOverMenu = "GameOverMenu";
}  // namespace

void MenuManager::Bind() {
  using M = MenuManager;
  // ShowMenu and CloseMenu are overloaded, so each cast picks the one signature that is
  // registered; a bare member pointer would be ambiguous.
  platform::BindComponent<M>("MenuManager")
      .Field("menus", &M::menus)
      .Field("scoreText", &M::scoreText)
      .Field("scoreBestText", &M::scoreBestText)
      .Field("soundObject", &M::soundObject)
      .Field("menuToInvokeAfterDelay", &M::menuToInvokeAfterDelay)
      .Field("TauntMessageHolder", &M::TauntMessageHolder)
      .Field("tauntTimeSet", &M::tauntTimeSet)
      .Field("gemValue", &M::gemValue)
      .Field("shield1", &M::shield1)
      .Field("shield2", &M::shield2)
      .Field("shield3", &M::shield3)
      .Field("shotgun", &M::shotgun)
      .Field("shotgunGauge", &M::shotgunGauge)
      .Field("multishotDurationCurrent", &M::multishotDurationCurrent)
      .Field("multishotUpgradeCost", &M::multishotUpgradeCost)
      .Field("shieldHitsCurrent", &M::shieldHitsCurrent)
      .Field("shieldUpgradeCost", &M::shieldUpgradeCost)
      .Field("totalGems", &M::totalGems)
      .Field("tutorialPages", &M::tutorialPages)
      .Field("game", &M::game)
      .Field("aimStick", &M::aimStick)
      .Field("pauseButton", &M::pauseButton)
      .Field("tauntOverMenuPosition", &M::tauntOverMenuPosition)
      .Field("tauntOverMenuSize", &M::tauntOverMenuSize)
      .Field("tauntOverMenuFontSize", &M::tauntOverMenuFontSize)
      .Operation<static_cast<void (M::*)(std::string)>(&M::ShowMenu)>("ShowMenu")
      .Operation<static_cast<void (M::*)(platform::Ref<platform::SceneObject>)>(&M::ShowMenu)>("ShowMenu")
      .Operation<static_cast<void (M::*)(std::string, float)>(&M::ShowMenu)>("ShowMenu")
      .Operation<static_cast<void (M::*)(std::string)>(&M::CloseMenu)>("CloseMenu")
      .Operation<static_cast<void (M::*)(platform::Ref<platform::SceneObject>)>(&M::CloseMenu)>("CloseMenu")
      .Operation<static_cast<void (M::*)(std::string, float)>(&M::CloseMenu)>("CloseMenu")
      .Operation<&M::OpenMenuTimer>("OpenMenuTimer")
      .Operation<&M::CloseMenuTimer>("CloseMenuTimer")
      .Operation<&M::IsSomeMenuOpen>("IsSomeMenuOpen")
      .Operation<&M::IsSpecificMenuOpen>("IsSpecificMenuOpen")
      .Operation<&M::ShowTauntMessage>("ShowTauntMessage")
      .Operation<&M::HideTauntMessage>("HideTauntMessage")
      .Operation<&M::ShowTutorialPage>("ShowTutorialPage")
      .Operation<&M::LoadScene>("LoadScene")
      .Operation<&M::QuitApplication>("QuitApplication")
      .Operation<&M::SwapControlls>("SwapControlls")
      .Operation<&M::OpenPrivacyPolicy>("OpenPrivacyPolicy")
      .Operation<&M::UpdateUpgradesMenu>("UpdateUpgradesMenu")
      .Operation<&M::UpgradeShotgun>("UpgradeShotgun")
      .Operation<&M::UpgradeShield>("UpgradeShield")
      .Operation<&M::WatchVideoForGemsButtonClick>("WatchVideoForGemsButtonClick")
      .Operation<&M::OnVideoWatched>("OnVideoWatched")
      .Operation<&M::OnVideoFailed>("OnVideoFailed");
}

void MenuManager::OnStart() {
  if (TauntMessageHolder) {
    TauntMessageHolder->SetActive(false);
    TauntText().text.reserve(kTauntRoom);
    // Remembers the scene's own layout before PlaceTaunt first changes it, since this copy is what
    // brings the taunt back when the last menu closes.
    if (const auto* rect = TauntMessageHolder->GetComponent<platform::LayoutRect>())
      tauntInRun_ = {rect->anchoredPosition, rect->size, TauntText().fontSize};
  }
  // Only a scene that has a sound label needs a SoundManager object; without the label the search
  // is skipped.
  if (soundObject) {
    platform::SceneObject* holder = platform::Find("SoundManager");
    if (!holder) throw platform::MissingReference("no SoundManager object to write the sound label");
    holder->RequireComponent<SoundManager>().SetSoundTranslation(&soundObject->GetObject());
  }
  const std::string& scene = platform::Scenes::ActiveName();
  if (scene == "MainMenu") GMS::Instance->LogAnalyticEvent(AnalyticEvent::LOAD_LEVEL_MAIN_MENU);
  if (scene == "Gameplay") GMS::Instance->LogAnalyticEvent(AnalyticEvent::LOAD_LEVEL_GAMEPLAY);
}

void MenuManager::OnFrame() {
  const bool menuOpen = IsSomeMenuOpen();
  // The controls should be the opposite of menuOpen, so equal values mean they are out of step:
  // with the controls shown, an opening menu gives true == true and hides them. The first frame
  // applies the state whatever it is. Polling also catches menus that were activated without
  // ShowMenu.
  if (!runControlsKnown_ || menuOpen == runControlsShown_) ShowRunControls(!menuOpen);
  // Asked before the keys are handled, and only for Escape: it closes the options panel as it goes back.
  const bool escape = platform::Input::KeyWentDown(platform::Key::Escape);
  const bool inOptions = escape && PlayerOptions::Instance && PlayerOptions::Instance->IsOpen();
  if (platform::FocusGroup* group = TopFocusGroup()) group->HandleKeys();
  if (!escape) return;
  if (SoundManager::Instance) SoundManager::Instance->PlaySound(SoundTable::BUTTON_CLICK);
  // In the main menu Escape quits, except out of the options panel, where it only goes back.
  if (platform::Scenes::ActiveName() == "MainMenu" && !inOptions) QuitApplication();
}

// Told only when a menu opens or the last one closes, so that what else turns the controls off (the
// ending) keeps them off.
void MenuManager::ShowRunControls(bool shown) {
  // Recorded even if the stick and the pause button are unset, so that OnFrame does not call again
  // until a menu opens or the last one closes.
  runControlsKnown_ = true;
  runControlsShown_ = shown;
  if (aimStick) {
    // A stick turned off lets go of its finger and its keys, which then belong to the menu.
    if (auto* stick = aimStick->GetComponent<Joystick>()) stick->SetEnabled(shown);
    if (auto* keys = aimStick->GetComponent<platform::StickPointer>()) keys->SetEnabled(shown);
  }
  if (pauseButton) pauseButton->SetActive(shown);
  PlaceTaunt(!shown);
}

// Changes only position, size and font, not the text or its timing. It works on a hidden holder
// too, so a taunt raised later appears in the right place.
void MenuManager::PlaceTaunt(bool overMenu) {
  if (!TauntMessageHolder) return;
  auto* rect = TauntMessageHolder->GetComponent<platform::LayoutRect>();
  if (!rect) return;
  const TauntPlace place = overMenu ? TauntPlace{tauntOverMenuPosition, tauntOverMenuSize, tauntOverMenuFontSize}
                                    : tauntInRun_;
  rect->anchoredPosition = place.position;
  rect->size = place.size;
  TauntText().fontSize = place.fontSize;
}

int MenuManager::CountMenusNamed(const std::string& menuName) const {
  int count = 0;
  for (const auto& menu : menus)
    if (menu && menu->name == menuName) ++count;
  return count;
}

// A name shared by several menus is refused instead of taking the first match, so names in `menus`
// have to be unique for the calls that go by name.
platform::SceneObject* MenuManager::FindMenu(const std::string& menuName) const {
  const int count = CountMenusNamed(menuName);
  if (count != 1) {
    platform::Log::Error(GetObject().Path() + ": " + (count == 0 ? "no menu" : "more than one menu") + " named \"" +
                         menuName + "\"");
    return nullptr;
  }
  for (const auto& menu : menus)
    if (menu && menu->name == menuName) return menu.Get();
  return nullptr;
}

void MenuManager::ShowMenu(std::string menuName) {
  if (platform::SceneObject* menu = FindMenu(menuName)) ShowMenu(platform::Ref<platform::SceneObject>(menu));
}

// Equal stamps go to the later entry. If two menus are open from the start, both count as 0 and
// the second gets the keys; once ShowMenu stamps the first with 1, the first gets them. Menus
// without a focus group are passed over, so the keys can reach an open menu beneath.
platform::FocusGroup* MenuManager::TopFocusGroup() const {
  platform::FocusGroup* top = nullptr;
  std::uint64_t newest = 0;
  for (size_t i = 0; i < menus.size(); ++i) {
    if (!menus[i] || !menus[i]->ActiveInHierarchy()) continue;
    auto* group = menus[i]->GetComponent<platform::FocusGroup>();
    // The stamps are sized only in ShowMenu, so the list can be shorter than `menus`; an absent
    // stamp counts as 0.
    const std::uint64_t opened = i < openedAt_.size() ? openedAt_[i] : 0;
    if (group && (!top || opened >= newest)) {
      top = group;
      newest = opened;
    }
  }
  return top;
}

// Both the call by name and the delayed opening end here, so the stamp and the game-over steps
// apply to them as well. A menu that is not in `menus` is activated too, but gets no stamp and no
// keys from OnFrame.
void MenuManager::ShowMenu(platform::Ref<platform::SceneObject> menu) {
  if (!menu) return;
  openedAt_.resize(menus.size());
  for (size_t i = 0; i < menus.size(); ++i)
    if (menus[i] == menu) openedAt_[i] = ++openings_;
  menu->SetActive(true);
  if (menu->name == kGameOverMenu) {
    GMS::Instance->ShowInterstitial(-1, "", &GetObject());
    if (game) game->KeepReplay();
  }
}

// The name is resolved now, so a wrong one is logged at the call and not when the delay ends.
// Opening and closing share one slot: a second delayed call replaces the menu of the first, so
// only one delayed change can be pending at a time.
void MenuManager::ShowMenu(std::string menuName, float delay) {
  platform::SceneObject* menu = FindMenu(menuName);
  if (!menu) return;
  menuToInvokeAfterDelay = menu;
  CallLater("OpenMenuTimer", delay);
}

void MenuManager::CloseMenu(std::string menuName) {
  if (platform::SceneObject* menu = FindMenu(menuName)) menu->SetActive(false);
}

void MenuManager::CloseMenu(platform::Ref<platform::SceneObject> menu) {
  if (menu) menu->SetActive(false);
}

void MenuManager::CloseMenu(std::string menuName, float delay) {
  platform::SceneObject* menu = FindMenu(menuName);
  if (!menu) return;
  menuToInvokeAfterDelay = menu;
  CallLater("CloseMenuTimer", delay);
}

void MenuManager::OpenMenuTimer() {
  if (!menuToInvokeAfterDelay) return;
  ShowMenu(menuToInvokeAfterDelay);
  // An empty slot makes any further timer call do nothing.
  menuToInvokeAfterDelay = nullptr;
}

void MenuManager::CloseMenuTimer() {
  if (!menuToInvokeAfterDelay) return;
  menuToInvokeAfterDelay->SetActive(false);
  menuToInvokeAfterDelay = nullptr;
}

bool MenuManager::IsSomeMenuOpen() const {
  for (const auto& menu : menus)
    if (menu && menu->ActiveInHierarchy()) return true;
  return false;
}

bool MenuManager::IsSpecificMenuOpen(std::string nameOfMenu) const {
  // Asking for a name this scene lacks is a quiet no; without this check FindMenu would log an
  // error. A name held by several menus still reaches FindMenu and is logged.
  if (CountMenusNamed(nameOfMenu) == 0) return false;
  const platform::SceneObject* menu = FindMenu(nameOfMenu);
  return menu && menu->ActiveInHierarchy();
}

// Needs TauntMessageHolder to be set and to carry a Text. OnStart and PlaceTaunt test the holder
// first; showing and hiding a message count on it.
platform::Text& MenuManager::TauntText() const { return TauntMessageHolder->RequireComponent<platform::Text>(); }

// Into the text's own storage: the meteor's warning is shown again every frame while it lasts.
void MenuManager::ShowTauntMessage(std::string_view msg) {
  // The characters are copied, so the view need only last for this call. A message longer than
  // kTauntRoom still shows, but may allocate.
  TauntText().text.assign(msg);
  TauntMessageHolder->SetActive(true);
  tauntTimeSet = platform::Clock::SinceSceneLoad();
  CallLater("HideTauntMessage", kTauntShownSeconds);
}

void MenuManager::HideTauntMessage() {
  // Each message schedules its own hide; an earlier message's hide finds the newer one too young.
  if (!TauntMessageHolder->ActiveSelf()) return;
  // With messages at 0 and 1.0 seconds, the first hide comes at 2.1, finds an age of 1.1 and
  // leaves the text. The second comes at 3.1, finds 2.1 and hides it.
  if (platform::Clock::SinceSceneLoad() - tauntTimeSet < kTauntLeastSeconds) return;
  TauntText().text.clear();
  TauntMessageHolder->SetActive(false);
}

// Pages count from 0, so three pages accept 0 to 2; any other number leaves the current page
// showing. Turning all of them off first means the page shown before need not be remembered. Each
// entry has to be set.
void MenuManager::ShowTutorialPage(int page) {
  if (page < 0 || page >= static_cast<int>(tutorialPages.size())) return;
  for (const auto& tutorialPage : tutorialPages) tutorialPage->SetActive(false);
  tutorialPages[static_cast<size_t>(page)]->SetActive(true);
}

void MenuManager::LoadScene(std::string name) { platform::Scenes::Load(name); }

void MenuManager::QuitApplication() {
  // Progress is saved before the application is asked to quit.
  GlobalVariables::Instance->Save();
  platform::App::Quit();
}

void MenuManager::SwapControlls() { GlobalVariables::Instance->SwapControlls(); }

// The privacy text ships with the game's data, so it is there offline and says what this copy does.
void MenuManager::OpenPrivacyPolicy() { platform::App::OpenFile(platform::Resources::Current().Root() / "privacy.html"); }
