/*
 * Reads a culture's word list, answers key lookups by scanning its lines, and writes the values
 * found into the interface's texts. Start-up and LoadWords show words without changing the stored
 * setting, while SetLanguage also updates `language`, has the game controller refresh its own text
 * and saves the choice. Both ways check the culture name before ReadWords builds a resource path
 * from it. Words reach the screen only after a read that succeeded.
 */
#include "ui/LanguageManager.h"

#include <optional>

#include "core/GameController.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/base/Utf8.h"
#include "platform/host/Host.h"
#include "platform/storage/StoredSettings.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/Text.h"
#include "platform/object/MissingReference.h"
#include "platform/object/SceneObject.h"
#include "platform/object/World.h"
#include "platform/reflect/Bind.h"

namespace {

constexpr const char* kLanguageKey = "LanguageLocal";
// The page's line about turning the phone: its text, and the host's method that shows it where there is one.
constexpr const char* kTurnLineKey = "#page_TurnPhone";
constexpr const char* kShowTurnLine = "ShowTurnLine";
constexpr std::string_view kLanguageFolder = "Languages/";
// Why a language file's text is no list of lines, if it is not.
std::optional<std::string> ProblemWithWords(const std::string& text) {
  if (text.empty()) return "is empty";
  // A zero byte is valid UTF-8, so it needs a test of its own.
  if (text.find('\0') != std::string::npos || !platform::IsUtf8(text)) return "is not UTF-8 text";
  return std::nullopt;
}

bool IsInterfaceElement(const platform::SceneObject& object) {
  return object.GetComponent<platform::LayoutRect>() || object.GetComponent<platform::Canvas>();
}

}  // namespace

void LanguageManager::Bind() {
  platform::BindComponent<LanguageManager>("LanguageManager")
      .Field("language", &LanguageManager::language)
      .Field("words", &LanguageManager::words)
      .Operation<&LanguageManager::LoadWords>("LoadWords")
      .Operation<&LanguageManager::GetWordForKey>("GetWordForKey")
      .Operation<&LanguageManager::TranslateInterface>("TranslateInterface")
      .Operation<&LanguageManager::SetLanguage>("SetLanguage");
}

// "en-US" passes, while "../en" fails at its first dot. The ranges are spelled out so that the
// result does not depend on the C locale.
bool LanguageManager::IsCultureName(std::string_view name) {
  if (name.empty()) return false;
  for (const char c : name) {
    const bool allowed =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    if (!allowed) return false;
  }
  return true;
}

bool LanguageManager::AcceptsCulture(std::string_view culture, std::string_view from) const {
  if (IsCultureName(culture)) return true;
  platform::Log::Error(GetObject().Path() + ": " + std::string(from) + " \"" + std::string(culture) +
                       "\" is not a culture name (only letters, digits and hyphens); keeping \"" + language +
                       "\"");
  return false;
}

// The stored culture replaces the default only if it is text and a valid name. The words are
// loaded in either case, so a bad setting falls back to the language already in the field.
void LanguageManager::OnCreate() {
  const auto* stored = platform::StoredSettings::Current().Lookup(kLanguageKey);
  if (stored) {
    const auto* culture = std::get_if<std::string>(stored);
    if (!culture) {
      platform::Log::Error(GetObject().Path() + ": the stored \"" + std::string(kLanguageKey) +
                           "\" holds no text; keeping \"" + language + "\"");
    } else if (AcceptsCulture(*culture, std::string("the stored \"") + kLanguageKey + "\"")) {
      language = *culture;
    }
  }
  LoadWords(language);
}

// Tells three outcomes apart: no text with a reason in `unread` is a refusal, no text without one
// is a missing file, and text still has to pass ProblemWithWords. `words` is cleared only once a
// refusal is ruled out.
LanguageManager::WordsRead LanguageManager::ReadWords(const std::string& culture) {
  const std::string resource = std::string(kLanguageFolder) + culture;
  std::string unread;
  const auto text = platform::Resources::Current().LoadText(resource, platform::DataFileLimit::kLanguage, unread);
  if (!text && !unread.empty()) {
    platform::Log::Error(GetObject().Path() + ": the language file \"" + resource + "\" is refused: " + unread +
                         "; keeping \"" + language + "\"");
    return WordsRead::Refused;
  }
  if (!text) {
    words.clear();
    platform::Log::Error(GetObject().Path() + ": no language file \"" + resource + "\"");
    return WordsRead::Missing;
  }
  if (const auto problem = ProblemWithWords(*text)) {
    platform::Log::Error(GetObject().Path() + ": the language file \"" + resource + "\" " + *problem +
                         "; keeping \"" + language + "\"");
    return WordsRead::Refused;
  }
  words.clear();
  // Line feeds only: a carriage return stays at the end of its line.
  size_t start = 0;
  // For "a:1\nb:2" the loop stores "a:1" and moves start to 4; the push after the loop adds "b:2".
  // A file that ends in a line feed therefore gets a last, empty line.
  for (size_t end = text->find('\n'); end != std::string::npos; end = text->find('\n', start)) {
    words.push_back(text->substr(start, end - start));
    start = end + 1;
  }
  words.push_back(text->substr(start));
  return WordsRead::Read;
}

void LanguageManager::LoadWords(std::string culture) {
  if (!AcceptsCulture(culture, "the language")) return;
  // After a missing file the elements keep the text they already show, although `words` is now
  // empty.
  if (ReadWords(culture) == WordsRead::Read) ShowWords();
}

void LanguageManager::ShowWords() {
  TranslateInterface(&GetObject());
  const std::string turnLine = GetWordForKey(kTurnLineKey);
  // Getting the key back means the language has no such line, and the host is then left alone.
  if (turnLine != kTurnLineKey && platform::Host::Offers(kShowTurnLine)) platform::Host::CallStatic(kShowTurnLine, turnLine);
}

// The value runs from the first colon to the second or to the end of the line:
// "#op_None:None:note" gives "None". A value therefore can't hold a colon, and in a file with CRLF
// line ends it keeps the carriage return.
std::string LanguageManager::GetWordForKey(std::string key) const {
  for (const std::string& line : words) {
    const size_t colon = line.find(':');
    // Without a colon the count is npos, so the whole line is compared with the key.
    if (std::string_view(line).substr(0, colon) != key) continue;
    // A line without a colon has no value: it reads as a missing key.
    if (colon == std::string::npos) return key;
    const size_t end = line.find(':', colon + 1);
    return line.substr(colon + 1, end == std::string::npos ? std::string::npos : end - colon - 1);
  }
  return key;
}

// The key comes from the element's name, not from its text, so the same tree can be translated
// again after each change of language. A descendant that is no interface element stops the walk
// with an exception; elements visited before it keep their new text.
void LanguageManager::TranslateInterface(platform::Ref<platform::SceneObject> root) {
  platform::SceneObject& element = *root;
  if (!IsInterfaceElement(element))
    throw platform::MissingReference(element.Path() + " is not an interface element (it has no LayoutRect)");
  if (auto* text = element.GetComponent<platform::Text>();
      text && element.name.find('#') != std::string::npos)
    text->text = GetWordForKey(element.name);
  for (size_t i = 0; i < element.ChildCount(); ++i) TranslateInterface(&element.Child(i));
}

void LanguageManager::SetLanguage(std::string coulture) {
  if (!AcceptsCulture(coulture, "the language")) return;
  const WordsRead read = ReadWords(coulture);
  if (read == WordsRead::Refused) return;
  // Set only after ReadWords, whose messages name the old language as the one kept. A missing file
  // still changes `language`, but returns before anything is shown or stored.
  language = coulture;
  if (read == WordsRead::Missing) return;
  ShowWords();
  if (platform::SceneObject* game = platform::Find("GameController"))
    game->RequireComponent<GameController>().LocalControllTranslation();
  // Reached only after the words were read, so a culture without a usable file is not stored by
  // this call.
  auto& settings = platform::StoredSettings::Current();
  settings.SetString(kLanguageKey, language);
  settings.Save();
}
