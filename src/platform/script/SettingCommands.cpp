/*
 * Script commands that store, delete, clear and check the engine's stored settings. The table at
 * the end ties each name to its function and its number of arguments, and SettingCommands hands
 * that table to the command lookup. Changes report Done, which is not counted as a pass, while the
 * expectation passes or fails. All of them work on the settings of the context's engine.
 */
#include <optional>

#include "platform/app/Engine.h"
#include "platform/script/ScriptCommands.h"
#include "platform/script/ScriptError.h"

namespace platform {

namespace {

// The stored value in whichever type it has. StoredSettings answers per type and gives the fallback for
// a key of another type, so the one type for which two fallbacks give the same answer is the stored one.
std::optional<Value> StoredValue(const StoredSettings& settings, std::string_view key) {
  // Lookup gives null for a key that is not stored, and the visit wraps the held alternative, so
  // the value keeps its stored type.
  const StoredSettings::Stored* stored = settings.Lookup(key);
  if (!stored) return std::nullopt;
  return std::visit([](const auto& value) { return Value(value); }, *stored);
}

LineOutcome SetSetting(ScriptContext& context, ScriptWords arguments) {
  StoredSettings& settings = context.engine.settings;
  const std::string& key = arguments[0].text;
  const Value value = context.Literal(arguments[1]);
  bool stored = false;
  // The literal's type picks the setter: 12 goes to SetInt, 0.5 to SetFloat and "K" to SetString.
  // A vector such as (1, 2) fits none and ends the line with an error.
  if (const int* number = value.TryGet<int>()) {
    stored = settings.SetInt(key, *number);
  } else if (const float* real = value.TryGet<float>()) {
    stored = settings.SetFloat(key, *real);
  } else if (const std::string* text = value.TryGet<std::string>()) {
    stored = settings.SetString(key, *text);
  } else {
    throw ScriptError("a setting holds an integer, a float or a \"string\", not " + value.ToString());
  }
  // The store has logged why.
  if (!stored) throw ScriptError("the store refused the value of " + key);
  return LineOutcome::Done();
}

LineOutcome DeleteSetting(ScriptContext& context, ScriptWords arguments) {
  context.engine.settings.DeleteKey(arguments[0].text);
  return LineOutcome::Done();
}

LineOutcome ClearSettings(ScriptContext& context, ScriptWords) {
  context.engine.settings.DeleteAll();
  return LineOutcome::Done();
}

// KEY OP VALUE, or KEY absent.
LineOutcome ExpectSetting(ScriptContext& context, ScriptWords arguments) {
  const std::string& key = arguments[0].text;
  const std::optional<Value> stored = StoredValue(context.engine.settings, key);
  if (arguments.size() == 2) {
    // Two arguments have one meaning, KEY absent, and the keyword must be unquoted.
    if (arguments[1].quoted || arguments[1].text != "absent")
      throw ScriptError("usage: expect setting KEY absent");
    if (!stored) return LineOutcome::Passed();
    return LineOutcome::Failed("expected " + key + " absent, got " + stored->ToString());
  }
  const Comparison comparison = ParseComparison(arguments[1].text);
  const Value expected = context.Literal(arguments[2]);
  // Checked after the operator and value are read, since the failure message quotes both.
  if (!stored)
    return LineOutcome::Failed("expected " + comparison.text + " " + expected.ToString() +
                               ", got nothing stored");
  return Expectation(*stored, comparison, expected);
}

// The two numbers are the fewest and most arguments. CheckScriptLine turns away a line outside
// them before the function runs, which is why the functions above index their arguments without
// checking.
constexpr ScriptCommand kCommands[] = {
    {"setting set", "KEY VALUE", "stores VALUE under KEY", 2, 2, SetSetting},
    {"setting delete", "KEY", "removes KEY from the stored settings", 1, 1, DeleteSetting},
    {"setting clear", "", "removes every stored setting", 0, 0, ClearSettings},
    {"expect setting", "KEY OP VALUE | expect setting KEY absent", "compares a stored setting, or checks it is absent", 2,
     3, ExpectSetting},
};

}  // namespace

// The table has static storage, so the span and pointers to its commands stay valid.
std::span<const ScriptCommand> SettingCommands() { return kCommands; }

}  // namespace platform
