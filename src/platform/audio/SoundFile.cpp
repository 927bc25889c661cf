/*
 * Parses and checks the sound file and builds a recipe for each clip in it. Each reader takes a
 * Place, a JSON value with its path, and calls readers for the parts below it. Any problem is
 * thrown from where it is found and caught in ReadClipRecipes, which turns it into an error text.
 * One bad clip therefore rejects the whole file, and the caller's recipes are replaced only when
 * everything was read.
 */
#include "platform/audio/SoundFile.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/audio/NoteText.h"
#include "platform/base/DataJson.h"

namespace platform {

namespace {

using json = nlohmann::json;

constexpr float kLongestClipSeconds = 120;

// Both ends are allowed values.
struct Range {
  float least;
  float most;
};

constexpr Range kSeconds{0.001f, 30};
constexpr Range kStart{0, 60};
constexpr Range kPitch{1, 20000};
constexpr Range kEnvelopePart{0, 30};
constexpr Range kLevel{0, 1};
constexpr Range kGain{0, 4};
constexpr Range kLowpass{0, 20000};
constexpr Range kVibratoRate{0, 50};
constexpr Range kVibratoDepth{0, 12};
constexpr Range kTempo{20, 400};
// From a sixteenth to sixteen times the pitch, which is four octaves down or up.
constexpr Range kSlide{0.0625f, 16};

// A problem at a place of the file, such as clips.jump.tones[0].wave.
class FileProblem : public std::runtime_error {
 public:
  FileProblem(const std::string& where, const std::string& what) : std::runtime_error(where + ": " + what) {}
};

// One JSON value and where it is in the file.
class Place {
 public:
  // Keeps a reference to the value, so the parsed document must outlive every Place made from it;
  // only the path is copied.
  Place(const json& value, std::string where) : value_(value), where_(std::move(where)) {}

  const json& Json() const { return value_; }
  // Does not return, so callers need no code after it; ReadWave ends on this call without a return
  // value.
  [[noreturn]] void Fail(const std::string& what) const {
    throw FileProblem(where_.empty() ? "top level" : where_, what);
  }

  // A key the caller cannot do without.
  Place Member(std::string_view key) const {
    if (!Has(key)) Fail("needs \"" + std::string(key) + "\"");
    // Extends the path for error messages: \"jump\" under clips gives clips.jump, while a key at
    // the top level gets no leading dot.
    return {value_.at(key), where_.empty() ? std::string(key) : where_ + "." + std::string(key)};
  }
  Place Element(size_t index) const { return {value_.at(index), where_ + "[" + std::to_string(index) + "]"}; }
  // Also false when the value is not an object, so Member reports a missing key there instead of
  // failing inside the JSON library.
  bool Has(std::string_view key) const { return value_.contains(key); }

  const json& Object() const {
    if (!value_.is_object()) Fail("expected an object, got " + Excerpt(value_));
    return value_;
  }
  const json& Object(std::initializer_list<std::string_view> allowedKeys) const {
    // Checks the type first, because items() would also walk a list and give its indexes as keys.
    Object();
    for (const auto& [key, member] : value_.items()) {
      bool known = false;
      for (std::string_view allowed : allowedKeys) known = known || key == allowed;
      // Rejecting unknown keys brings a misspelt one to light; otherwise its default would be used
      // without a word.
      if (!known) Fail("unknown key \"" + key + "\"");
    }
    return value_;
  }
  float Number(Range range) const {
    if (!value_.is_number()) Fail("expected a number, got " + Excerpt(value_));
    const float number = value_.get<float>();
    // Written as a negated test so that a NaN would be refused as well.
    if (!(number >= range.least && number <= range.most))
      Fail(Excerpt(value_) + " is outside " + Text(range.least) + " to " + Text(range.most));
    return number;
  }
  std::string String() const {
    if (!value_.is_string()) Fail("expected a string, got " + Excerpt(value_));
    return value_.get<std::string>();
  }
  // A number, or a pair of them.
  void Pair(Range range, float& first, float& second) const {
    if (value_.is_array()) {
      if (value_.size() != 2) Fail("expected a number or [from, to], got " + Excerpt(value_));
      first = Element(0).Number(range);
      second = Element(1).Number(range);
    } else {
      // A single number means no change from first to second: 440 gives 440 and 440, where [880,
      // 220] gives a slide.
      first = second = Number(range);
    }
  }
  void Read(std::string_view key, Range range, float& field) const {
    // A key that is absent leaves the field as it was, so the defaults live in the record structs
    // and not here.
    if (Has(key)) field = Member(key).Number(range);
  }

 private:
  static std::string Text(float number) { return json(number).dump(); }

  const json& value_;
  std::string where_;
};

Waveform ReadWave(const Place& place) {
  const std::string name = place.String();
  constexpr std::pair<std::string_view, Waveform> kWaves[] = {{"sine", Waveform::Sine},
                                                              {"square", Waveform::Square},
                                                              {"triangle", Waveform::Triangle},
                                                              {"saw", Waveform::Saw},
                                                              {"noise", Waveform::Noise}};
  for (const auto& [waveName, wave] : kWaves)
    if (name == waveName) return wave;
  place.Fail("\"" + name + "\" is not a wave (sine, square, triangle, saw, noise)");
}

Envelope ReadEnvelope(const Place& place) {
  place.Object({"attack", "decay", "sustain", "release"});
  Envelope envelope;
  place.Read("attack", kEnvelopePart, envelope.attack);
  place.Read("decay", kEnvelopePart, envelope.decay);
  place.Read("sustain", kLevel, envelope.sustain);
  place.Read("release", kEnvelopePart, envelope.release);
  return envelope;
}

// The sound of a tone or a voice: everything but when and at what pitch it plays.
void ReadTimbre(const Place& place, Tone& tone) {
  tone.wave = ReadWave(place.Member("wave"));
  // Without this key the whole default envelope stays; with it, the parts left out still keep
  // their own defaults.
  if (place.Has("envelope")) tone.envelope = ReadEnvelope(place.Member("envelope"));
  place.Read("gain", kGain, tone.gain);
  place.Read("lowpass", kLowpass, tone.lowpass);
  if (place.Has("vibrato")) {
    const Place vibrato = place.Member("vibrato");
    if (!vibrato.Json().is_array() || vibrato.Json().size() != 2)
      vibrato.Fail("expected [rate, depth], got " + Excerpt(vibrato.Json()));
    // The pair [5, 0.5] means a rate of 5 Hz and a depth of half a semitone.
    tone.vibratoRate = vibrato.Element(0).Number(kVibratoRate);
    tone.vibratoDepth = vibrato.Element(1).Number(kVibratoDepth);
  }
}

Tone ReadTone(const Place& place) {
  place.Object({"wave", "start", "seconds", "pitch", "envelope", "gain", "lowpass", "vibrato"});
  Tone tone;
  ReadTimbre(place, tone);
  place.Read("start", kStart, tone.start);
  // Required, although Tone has a default length.
  tone.seconds = place.Member("seconds").Number(kSeconds);
  // The wave must be known by now, since it picks the default. Without a pitch, noise gets 0,
  // which draws a new value every sample, and other waves keep 440 Hz. A written 0 is refused, as
  // kPitch starts at 1.
  if (place.Has("pitch"))
    place.Member("pitch").Pair(kPitch, tone.pitchFrom, tone.pitchTo);
  else if (tone.wave == Waveform::Noise)
    tone.pitchFrom = tone.pitchTo = 0;
  return tone;
}

// Reads each element with the given reader, keeping the order of the file. An empty list is an
// error, so effects and tracks have at least one part to sound.
template <class Item, class ReadItem>
std::vector<Item> ReadList(const Place& place, ReadItem&& read) {
  if (!place.Json().is_array() || place.Json().empty()) place.Fail("expected a list of at least one");
  std::vector<Item> items;
  for (size_t i = 0; i < place.Json().size(); ++i) items.push_back(read(place.Element(i)));
  return items;
}

Voice ReadVoice(const Place& place) {
  // There is no start, seconds or pitch here, unlike for a tone: the notes decide when, how long
  // and how high the instrument plays.
  place.Object({"wave", "envelope", "gain", "lowpass", "vibrato", "slide", "notes"});
  Voice voice;
  ReadTimbre(place, voice.instrument);
  place.Read("slide", kSlide, voice.slide);
  const Place notes = place.Member("notes");
  std::string why;
  // The parser knows only the token, so its reason is reported again with the place of the notes.
  if (!ParseNotes(notes.String(), voice.notes, why)) notes.Fail(why);
  // Text with nothing but bars or spaces parses without error and ends up here.
  if (voice.notes.empty()) notes.Fail("has no notes");
  return voice;
}

Track ReadTrack(const Place& place) {
  Track track;
  track.tempo = place.Member("tempo").Number(kTempo);
  track.voices = ReadList<Voice>(place.Member("voices"), ReadVoice);
  // Beats times 60 over the tempo gives seconds: at tempo 120, 240 beats last exactly 120 seconds
  // and pass, and 241 fail. Checking each voice bounds the track, which is as long as its longest
  // one.
  for (const Voice& voice : track.voices)
    if (voice.Beats() * 60 / track.tempo > kLongestClipSeconds)
      place.Fail("is longer than " + std::to_string(static_cast<int>(kLongestClipSeconds)) + " seconds");
  return track;
}

ClipRecipe ReadClip(const Place& place) {
  const json& clip = place.Object({"gain", "tones", "tempo", "voices"});
  ClipRecipe recipe;
  place.Read("gain", kGain, recipe.gain);
  const bool effect = clip.contains("tones");
  // Equal answers mean that both kinds are present or neither is, and both cases fail. With only
  // one of tempo and voices the test passes, and ReadTrack then names the missing key.
  if (effect == (clip.contains("tempo") || clip.contains("voices")))
    place.Fail("needs either \"tones\" (an effect) or \"tempo\" and \"voices\" (a track)");
  if (effect)
    recipe.body = Effect{ReadList<Tone>(place.Member("tones"), ReadTone)};
  else
    recipe.body = ReadTrack(place);
  return recipe;
}

}  // namespace

bool ReadClipRecipes(std::string_view text, ClipRecipes& recipes, std::string& error) {
  std::optional<json> document = ParseDataJson(text, error);
  if (!document) return false;
  try {
    const Place root(*document, "");
    root.Object({"clips"});
    const Place clips = root.Member("clips");
    // Filled apart from the caller's map, so a problem in a later clip leaves that map untouched.
    ClipRecipes read;
    for (const auto& item : clips.Object().items())
      read.emplace(item.key(), ReadClip(clips.Member(item.key())));
    recipes = std::move(read);
    return true;
  } catch (const json::exception& problem) {  // not only syntax: a number too large for a double too
    error = std::string("not valid JSON: ") + problem.what();
  } catch (const FileProblem& problem) {
    error = problem.what();
  }
  // Reached from both handlers, with the reason already in error.
  return false;
}

}  // namespace platform
