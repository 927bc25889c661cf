/*
 * Checks that queued key changes become visible at BeginFrame, and that "went down" lasts one
 * frame while "held" lasts until the key goes up.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace {

using platform::Input;
using platform::Key;

TEST(InputKeysTest, KeysHoldUntilTheyGoUpAndAPressBetweenFramesOnlyWentDown) {
  Input input;
  Input::Scope scope(input);
  input.QueueKeyDown(Key::Left);
  input.QueueKeyDown(Key::Space);
  input.QueueKeyUp(Key::Space);
  input.BeginFrame();
  EXPECT_TRUE(Input::KeyWentDown(Key::Left));
  EXPECT_TRUE(Input::KeyHeld(Key::Left));
  EXPECT_TRUE(Input::KeyWentDown(Key::Space));
  EXPECT_FALSE(Input::KeyHeld(Key::Space));

  input.BeginFrame();
  EXPECT_FALSE(Input::KeyWentDown(Key::Left));
  EXPECT_TRUE(Input::KeyHeld(Key::Left));

  // W and Left are both held when the keyboard is lost, so one call has to release several keys.
  input.QueueKeyDown(Key::W);
  input.BeginFrame();
  input.QueueAllKeysUp();  // the window lost the keyboard
  input.BeginFrame();
  EXPECT_FALSE(Input::KeyHeld(Key::Left));
  EXPECT_FALSE(Input::KeyHeld(Key::W));
}

}  // namespace
