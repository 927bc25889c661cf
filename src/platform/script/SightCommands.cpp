/*
 * Lists scene objects for scripts, with their place, size and health. One command walks the active
 * objects and keeps those the main camera sees, the other keeps those whose tag or name matches.
 * Both then look up health in one go and print through the same code. Health comes from a callback
 * in a variable shared by the whole program, so it has to be set before a listing can show any.
 */
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/script/ScriptCommands.h"
#include "platform/script/ScriptError.h"
#include "platform/script/SeenHealth.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"

namespace platform {

namespace {

// Null until SetHealthSource gives one; CollectHealth then returns an empty map and listings go
// without health.
HealthSource healthSource = nullptr;

using HealthByObject = std::unordered_map<const SceneObject*, int>;

// Keyed by address, so the result is only good while the objects live; AddHealth builds it afresh
// for each listing.
HealthByObject CollectHealth() {
  HealthList list;
  if (healthSource) healthSource(list);
  return {list.begin(), list.end()};
}

// The box around the object's colliders (only the live ones: what can touch now). False when it has none.
bool ColliderBounds(const SceneObject& object, bool liveOnly, Bounds& bounds) {
  std::vector<BoxCollider*> colliders;
  object.GetComponents(colliders);
  bool found = false;
  glm::vec3 low{0.0f}, high{0.0f};
  for (const BoxCollider* collider : colliders) {
    if (liveOnly && !collider->IsLive()) continue;
    const Bounds box = collider->Bounds();
    // The first box replaces the zeros instead of joining them. Otherwise a lone box from 4 to 6
    // would come out as 0 to 6.
    low = found ? glm::min(low, box.min) : box.min;
    high = found ? glm::max(high, box.max) : box.max;
    found = true;
  }
  // Around takes a centre and half sizes: low (1, 2) and high (5, 4) give centre (3, 3) and
  // extents (2, 1). With no box found, `bounds` keeps what the caller put there, which FindObjects
  // relies on.
  if (found) bounds = Bounds::Around((low + high) * 0.5f, (high - low) * 0.5f);
  return found;
}

// What an object without a collider looks like: the box around its live drawables.
bool DrawnBounds(const SceneObject& object, Bounds& bounds) {
  std::vector<Drawable*> drawables;
  object.GetComponents(drawables);
  bool found = false;
  glm::vec3 low{0.0f}, high{0.0f};
  for (const Drawable* drawable : drawables) {
    Bounds box;
    // A live drawable may still have no bounds to give; it is then left out of the union.
    if (!drawable->IsLive() || !drawable->WorldBounds(box)) continue;
    low = found ? glm::min(low, box.min) : box.min;
    high = found ? glm::max(high, box.max) : box.max;
    found = true;
  }
  if (found) bounds = Bounds::Around((low + high) * 0.5f, (high - low) * 0.5f);
  return found;
}

std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    // The escapes keep the closing quote recognisable: a"b is printed as "a\"b".
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

// object id=INDEX:GENERATION name="NAME" tag=TAG x=X y=Y w=W h=H [health=N]
void PrintObject(std::ostream& out, const SeenObject& seen) {
  const SceneObject& object = *seen.object;
  const Handle handle = object.GetHandle();
  char place[160];
  // Extents are half sizes, hence the doubling: an extent of 0.5 prints as 1.000. snprintf cuts
  // the text short rather than run past `place`.
  std::snprintf(place, sizeof place, " x=%.3f y=%.3f w=%.3f h=%.3f", seen.bounds.center.x, seen.bounds.center.y,
                2 * seen.bounds.extents.x, 2 * seen.bounds.extents.y);
  out << "object id=" << handle.index << ':' << handle.generation << " name=" << Quoted(object.name) << " tag=" << object.tag << place;
  // A negative health means none is known; 0 is a real value and is printed.
  if (seen.health >= 0) out << " health=" << seen.health;
  out << '\n';
}

// The object and everything active under it, parents before children, in scene order.
template <class Visit>
void VisitActive(const SceneObject& object, Visit& visit) {
  // Stopping here drops the whole subtree, so testing each object's own flag is enough: its
  // parents were found active on the way down.
  if (!object.ActiveSelf()) return;
  visit(object);
  for (size_t i = 0; i < object.ChildCount(); ++i) VisitActive(object.Child(i), visit);
}

template <class Visit>
void ForEachActiveObject(const World& world, Visit&& visit) {
  for (const auto& root : world.Roots())
    if (root) VisitActive(*root, visit);
}

// Each object's health, as the game keeps it.
void AddHealth(std::vector<SeenObject>& seen) {
  // Fetched once for the whole list, not once per object. An object the map lacks keeps the health
  // it came with.
  const HealthByObject health = CollectHealth();
  for (SeenObject& object : seen)
    if (const auto found = health.find(object.object); found != health.end()) object.health = found->second;
}

void PrintSightings(std::ostream& out, std::string_view header, const std::vector<SeenObject>& seen,
                    const std::string& extra) {
  out << header << ' ' << seen.size() << extra << '\n';
  for (const SeenObject& object : seen) PrintObject(out, object);
}

}  // namespace

// Only live colliders count here, with no fallback to drawables, so an object that is merely drawn
// is not listed. Without a main camera the list comes back empty, not stale. The entries point at
// the world's objects and must not outlive them.
void ListView(const World& world, std::vector<SeenObject>& seen) {
  seen.clear();
  const Camera* camera = Camera::Main();
  if (!camera) return;
  ForEachActiveObject(world, [&](const SceneObject& object) {
    Bounds bounds;
    if (ColliderBounds(object, true, bounds) && camera->Sees(bounds)) seen.push_back({&object, bounds});
  });
  AddHealth(seen);
}

void PrintView(const World& world, std::ostream& out) {
  std::vector<SeenObject> seen;
  ListView(world, seen);
  // Stays empty without a main camera, and the output is then just "view 0".
  std::string extra;
  if (const Camera* camera = Camera::Main()) {
    const ViewRect view = camera->View();
    char rect[128];
    std::snprintf(rect, sizeof rect, " from (%.3f, %.3f) to (%.3f, %.3f)", view.min.x, view.min.y, view.max.x,
                  view.max.y);
    extra = rect;
  }
  PrintSightings(out, "view", seen, extra);
}

namespace {

LineOutcome View(ScriptContext& context, ScriptWords) {
  PrintView(context.engine.world, context.out);
  return LineOutcome::Done();
}

// The name without the "(Clone)" a copy gets, so that a template's name finds its copies.
std::string_view Uncloned(std::string_view name) {
  // Stripped repeatedly, so a copy of a copy, "Bat(Clone)(Clone)", also comes down to "Bat".
  constexpr std::string_view kClone = "(Clone)";
  while (name.ends_with(kClone)) name.remove_suffix(kClone.size());
  return name;
}

LineOutcome FindObjects(ScriptContext& context, ScriptWords arguments) {
  const std::string& wanted = arguments[0].text;
  std::vector<SeenObject> found;
  ForEachActiveObject(context.engine.world, [&](const SceneObject& object) {
    // The full name is compared too: "Bat" finds the template and its copies, "Bat(Clone)" only
    // objects with exactly that name or tag.
    if (object.tag != wanted && object.name != wanted && Uncloned(object.name) != wanted) return;
    // The zero-sized box at the object's position is set first, because both measuring functions
    // leave it alone when they find nothing.
    Bounds bounds = Bounds::Around(object.GetTransform().Position(), glm::vec3(0.0f));
    if (!ColliderBounds(object, false, bounds)) DrawnBounds(object, bounds);
    found.push_back({&object, bounds});
  });
  AddHealth(found);
  PrintSightings(context.out, "find", found, "");
  return LineOutcome::Done();
}

// SightCommands returns a span over this table, so it needs static storage.
constexpr ScriptCommand kCommands[] = {
    {"view", "",
     "lists what the main camera sees that can touch: every active object with a live\n"
     "box collider overlapping the view. Prints \"view N from (X0, Y0) to (X1, Y1)\" (the world\n"
     "rectangle seen), then N lines, one per object, parents before children:\n"
     "object id=ID name=\"NAME\" tag=TAG x=X y=Y w=W h=H [health=N]\n"
     "id: the same object keeps it while it exists, and no other object gets it;\n"
     "x, y: the centre of the box around its colliders; w, h: its size; health: hits left,\n"
     "for what the game keeps health for (enemies, the boss in play)",
     0, 0, View},
    {"find", "NAME|TAG",
     "lists every active object, in view or not, whose tag or name is NAME (a copy's\n"
     "\"(Clone)\" left out): \"find N\", then N object lines as view prints them (measured by\n"
     "its colliders, live or not; without one by what it draws, else a point at its position)",
     1, 1, FindObjects},
};

}  // namespace

void SetHealthSource(HealthSource source) { healthSource = source; }
HealthSource CurrentHealthSource() { return healthSource; }

std::span<const ScriptCommand> SightCommands() { return kCommands; }

}  // namespace platform
