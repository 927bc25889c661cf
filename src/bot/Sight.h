#pragma once
// What the bot sees in one frame: the objects in the camera's view that can touch something, as the
// script command `view` lists them, and the time of the frame.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

struct SeenThing {
  std::string id;  // the same object keeps it from frame to frame
  std::string name;
  std::string tag;
  glm::vec2 centre{0.0f};
  glm::vec2 size{0.0f};
  int health = -1;  // hits left; -1 when the game keeps none

  float Left() const { return centre.x - size.x / 2; }
  float Right() const { return centre.x + size.x / 2; }
  float Bottom() const { return centre.y - size.y / 2; }
  float Top() const { return centre.y + size.y / 2; }
};

struct Sight {
  double time = 0;  // seconds of game time
  std::vector<SeenThing> things;

  const SeenThing* Find(std::string_view id) const;
  const SeenThing* FirstTagged(std::string_view tag) const;
};

// "view N ..." or "find N": the number of object lines that follow; none for any other line.
std::optional<size_t> ParseListHeader(std::string_view line);
// "object id=... name=\"...\" tag=... x=... y=... w=... h=... [health=N]"; none when it is not one.
std::optional<SeenThing> ParseObjectLine(std::string_view line);
