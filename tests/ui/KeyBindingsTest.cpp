// The player's keys: a key goes to its own device, one another action holds swaps with it, the menus'
// keys are never taken, and a stored set that is damaged or binds a key twice plays as the defaults.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>


#include "platform/storage/PrivateFolder.h"
#include "support/CaseName.h"
#include "platform/storage/StoredSettings.h"
#include "ui/KeyBindings.h"

namespace {

using platform::Key;

// Bind picks the device from the key itself, and a swap stays within that device. The checks build
// on one another: each starts from the set the previous one left.
TEST(KeyBindingsTest, AKeyHeldByAnotherActionSwapsWithItOnItsOwnDevice) {
  KeyBindings keys;
  EXPECT_TRUE(keys.Bind(KeyAction::Jump, Key::W));
  EXPECT_EQ(keys.keyboard[static_cast<size_t>(KeyAction::Jump)], Key::W);
  // AimUp held W by default, so it receives Space, the key that Jump gave up.
  EXPECT_EQ(keys.keyboard[static_cast<size_t>(KeyAction::AimUp)], Key::Space);
  EXPECT_TRUE(keys.Bind(KeyAction::AimLeft, Key::PadStart));
  EXPECT_EQ(keys.gamepad[static_cast<size_t>(KeyAction::AimLeft)], Key::PadStart);
  EXPECT_EQ(keys.gamepad[static_cast<size_t>(KeyAction::Pause)], std::nullopt);  // it held Start, AimLeft held none
  EXPECT_EQ(keys.keyboard[static_cast<size_t>(KeyAction::AimLeft)], Key::A);     // the keyboard's key stays
  EXPECT_TRUE(keys.Bind(KeyAction::Jump, Key::W));                               // its own key again: nothing moves
  EXPECT_TRUE(keys.Distinct());
  for (Key menuKey : {Key::Return, Key::Tab, Key::Up, Key::Left, Key::F3, Key::F11}) {
    SCOPED_TRACE(platform::KeyName(menuKey));
    // Copied anew for each key, so the comparison covers every slot and would show a refused Bind
    // that had already moved part of a swap.
    const KeyBindings before = keys;
    EXPECT_FALSE(keys.Bind(KeyAction::Pause, menuKey));
    EXPECT_EQ(keys, before);
  }
}

// One row of the table: raw text pairs as they would lie in the settings file, and the complete
// set that Load must make of them.
struct StoredCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> stored;
  KeyBindings expected;
};

// Starts from the defaults and ignores Bind's result, so a key that Bind refuses would silently
// yield the plain defaults as the expected set.
KeyBindings With(KeyAction action, Key key) {
  KeyBindings keys;
  keys.Bind(action, key);
  return keys;
}

class KeyBindingsStoredTest : public ::testing::TestWithParam<StoredCase> {};

TEST_P(KeyBindingsStoredTest, LoadsWhatWasStoredOrTheDefaults) {
  const platform::PrivateFolder folder("keys");
  platform::StoredSettings settings(folder.Path() / "settings.json");
  // Written straight into the settings, past Bind, so a case can hold sets that Bind would never
  // produce, such as one key on two actions.
  for (const auto& [key, value] : GetParam().stored) settings.SetString(key, value);
  EXPECT_EQ(KeyBindings::Load(settings), GetParam().expected);
}

// A value that cannot be used costs only its own slot: in "a_menu_key" Return is dropped but PadB
// still counts. A duplicate gives the defaults: in "a_key_twice" Jump is stored as W while AimUp,
// with nothing stored, still has W by default.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyBindingsStoredTest,
    ::testing::Values(StoredCase{"nothing_stored", {}, KeyBindings{}},
                      StoredCase{"a_chosen_set", {{"OptionKeyJump", "K"}, {"OptionPadJump", "PadB"}},
                                 [] {
                                   // Bound one after the other because each call fills one
                                   // device's slot. Both keys must be free in the defaults: a swap
                                   // would also change another action's slot in the expected set,
                                   // which the stored pairs do not do.
                                   KeyBindings keys = With(KeyAction::Jump, Key::K);
                                   keys.Bind(KeyAction::Jump, Key::PadB);
                                   return keys;
                                 }()},
                      StoredCase{"no_gamepad_button", {{"OptionPadJump", ""}}, [] {
                                   KeyBindings keys;
                                   // Cleared directly, since Bind assigns a key and cannot leave
                                   // an action without one. Index 0 is Jump's slot, the one this
                                   // case stores.
                                   keys.gamepad[0] = std::nullopt;
                                   return keys;
                                 }()},
                      StoredCase{"a_menu_key", {{"OptionKeyJump", "Return"}, {"OptionPadJump", "PadB"}},
                                 With(KeyAction::Jump, Key::PadB)},
                      StoredCase{"a_pad_button_on_the_keyboard", {{"OptionKeyPause", "PadA"}}, KeyBindings{}},
                      StoredCase{"no_key_at_all", {{"OptionKeyAimUp", "Shift"}}, KeyBindings{}},
                      StoredCase{"a_key_twice", {{"OptionKeyJump", "W"}}, KeyBindings{}}),
    test::CaseName());

}  // namespace
