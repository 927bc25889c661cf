#pragma once
// Shows the interface in the player's language. A language file ("Languages/<culture>") holds one
// "key:value" line per text; every interface element below the Canvas whose name contains "#" shows the
// value of its name, hidden panels included, and a web page's line about turning the phone shows
// "#page_TurnPhone". The chosen culture is kept in the stored setting
// "LanguageLocal". Culture names become part of a resource path, so only letters, digits and hyphens
// are accepted. A language file that is empty, oversized or not UTF-8 text is refused, and the
// current language stays.

#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class LanguageManager : public platform::Component {
 public:
  static void Bind();

  std::string language = "en-US";
  std::vector<std::string> words;  // the file's lines, in order

  void OnCreate() override;

  void LoadWords(std::string culture);
  // The value of the first line with this key; the key itself when there is none.
  std::string GetWordForKey(std::string key) const;
  // Gives every element from `root` down whose name contains "#" the text of its name.
  void TranslateInterface(platform::Ref<platform::SceneObject> root);
  void SetLanguage(std::string coulture);

  static bool IsCultureName(std::string_view name);

 private:
  enum class WordsRead { Read, Missing, Refused };
  // Missing (logged): the culture has no language file, and `words` is empty. Refused (logged): the file
  // is empty, oversized or not UTF-8 text, and `words` stays as it was.
  WordsRead ReadWords(const std::string& culture);
  // The words read, on every element and on the page's line about turning the phone.
  void ShowWords();
  // False (logged) for a name that is no culture name; nothing changes then.
  bool AcceptsCulture(std::string_view culture, std::string_view from) const;
};
