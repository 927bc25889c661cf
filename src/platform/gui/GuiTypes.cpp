/*
 * Gives the interface's types, fields and operations the names by which the registry knows them.
 * Each chain binds one type: Field pairs a name with a member, and Operation pairs one with a
 * method. A ButtonAction names its operation as "Type.Operation", so the strings here are what
 * such text has to match, as in "Button.Click". The enum and the record are bound just ahead of
 * the components that hold them.
 */
#include "platform/gui/GuiTypes.h"

#include "platform/gui/Button.h"
#include "platform/gui/FocusGroup.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/StickPointer.h"
#include "platform/gui/Text.h"
#include "platform/reflect/Bind.h"

namespace platform {

void BindGuiTypes() {
  // Text scales multiply down nested canvases and then into the pixel size of a text: 1.5 inside
  // 1.2 makes 1.8, so size 32 at canvas scale 1 becomes 58 pixels. A zero would shrink every text
  // below to nothing, hence AboveZero. `portraitWidth` has no such rule because 0 there selects
  // the whole reference width.
  BindComponent<Canvas>("Canvas")
      .Field("referenceResolution", &Canvas::referenceResolution)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .Field("portraitWidth", &Canvas::portraitWidth)
      .Field("textScale", &Canvas::textScale, AboveZero());
  BindComponent<LayoutRect>("LayoutRect")
      .Field("anchorMin", &LayoutRect::anchorMin)
      .Field("anchorMax", &LayoutRect::anchorMax)
      .Field("pivot", &LayoutRect::pivot)
      .Field("anchoredPosition", &LayoutRect::anchoredPosition)
      .Field("size", &LayoutRect::size);
  BindEnum<TextAlignment>(
      "TextAlignment",
      {{"Left", TextAlignment::Left}, {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right}});
  BindComponent<Text>("Text")
      .Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("color", &Text::color)
      .Field("alignment", &Text::alignment)
      .Field("bold", &Text::bold)
      .Field("shadowColor", &Text::shadowColor)
      .Field("shadowOffset", &Text::shadowOffset);
  BindComponent<Image>("Image")
      .Field("color", &Image::color)
      .Field("fillAmount", &Image::fillAmount)
      .Field("art", &Image::art);
  BindRecord<ButtonAction>("ButtonAction")
      .Field("target", &ButtonAction::target)
      .Field("operation", &ButtonAction::operation)
      .Field("argument", &ButtonAction::argument);
  BindComponent<Button>("Button")
      .Field("interactable", &Button::interactable)
      .Field("onClick", &Button::onClick)
      .Field("normalColor", &Button::normalColor)
      .Field("pressedColor", &Button::pressedColor)
      .Field("disabledColor", &Button::disabledColor)
      .Field("focusedColor", &Button::focusedColor)
      .Field("focused", &Button::focused)
      .Operation<&Button::Click>("Click");
  // "back" is the index of a button and "Back" the operation that clicks it; the names differ only
  // in case. Writing Button's "focused" does not move this group's own index, whereas MoveFocus
  // changes both together.
  BindComponent<FocusGroup>("FocusGroup")
      .Field("buttons", &FocusGroup::buttons)
      .Field("first", &FocusGroup::first)
      .Field("back", &FocusGroup::back)
      .Field("suspended", &FocusGroup::suspended)
      .Operation<&FocusGroup::MoveFocus>("MoveFocus")
      .Operation<&FocusGroup::Press>("Press")
      .Operation<&FocusGroup::Back>("Back");
  BindComponent<StickPointer>("StickPointer")
      .Field("arrowKeys", &StickPointer::arrowKeys)
      .Field("rightStick", &StickPointer::rightStick)
      .Field("push", &StickPointer::push);
}

}  // namespace platform
