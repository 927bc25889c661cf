/*
 * Turns script words into property reads and writes, operation calls and copies of objects. A call
 * goes in two steps: PrepareCall resolves the object, component and overload without running the
 * operation, then Invoke runs it under a guard; the `call` and `expect` commands share both. A
 * copy is measured against the limits before the world changes. Words that cannot be resolved
 * throw ScriptError, while a comparison gives its result through Expectation.
 */
#include <vector>

#include "platform/app/Engine.h"
#include "platform/reflect/PropertyPath.h"
#include "platform/script/ScriptCommands.h"
#include "platform/script/ScriptError.h"
#include "platform/object/Copy.h"
#include "platform/object/Guarded.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Registry.h"

namespace platform {

namespace {

// An operation of a component on an object, with the arguments it is to be called with.
struct PreparedCall {
  std::string name;  // Type.Operation
  // The pointers are borrowed: a prepared call is meant to be invoked at once, while the object
  // and its component still exist.
  SceneObject* object;
  Component* component;
  const Operation* operation;
  std::vector<Value> arguments;
};

// "(int, string)" for a no-fit message.
std::string KindsOf(const std::vector<Value>& arguments) {
  // The separator goes before each kind but the first, so an empty list gives "()".
  std::string kinds = "(";
  for (size_t i = 0; i < arguments.size(); ++i)
    kinds += (i ? ", " : "") + std::string(Value::KindName(arguments[i].GetKind()));
  return kinds + ")";
}

// Lists the overloads that do exist, for the message when none of them takes the given arguments.
std::string SignaturesOf(const std::vector<Operation>& overloads) {
  std::string signatures;
  for (const Operation& overload : overloads)
    signatures += (signatures.empty() ? "" : ", ") + overload.Signature();
  return signatures;
}

// The overload of Type.Operation that fits the arguments best.
PreparedCall PrepareCall(ScriptContext& context, const ScriptWord& selector, const std::string& call,
                         ScriptWords words) {
  SceneObject& object = context.Object(selector);
  // Splits at the first dot: "Door.Open" gives type "Door" and operation "Open", and any later dot
  // stays in the operation's name.
  const size_t dot = call.find('.');
  if (dot == std::string::npos) throw ScriptError("expected Type.Operation, got " + call);
  const std::string typeName = call.substr(0, dot), operationName = call.substr(dot + 1);
  const ComponentType* type = Registry::Instance().FindComponent(typeName);
  if (!type) throw ScriptError("unknown component type " + typeName);
  Component* component = object.GetComponent(*type);
  if (!component) throw ScriptError(object.Path() + " has no " + typeName);
  // The name is looked up by itself first, so that an unknown operation and a known one with
  // unfitting arguments get different messages.
  const std::vector<Operation>* overloads = type->Overloads(operationName);
  if (!overloads) throw ScriptError(typeName + " has no operation " + operationName);

  std::vector<Value> arguments;
  // The words become values before the overload is chosen, because the choice goes by the number
  // and kinds of those values.
  for (const ScriptWord& word : words) arguments.push_back(context.Literal(word));
  const Operation* operation = type->FindOperation(operationName, arguments);
  if (!operation)
    throw ScriptError("no " + call + " takes " + KindsOf(arguments) + "; there is " +
                      SignaturesOf(*overloads));
  return {call, &object, component, operation, std::move(arguments)};
}

// Guarded, as the engine calls game code: an exception is logged and fails the line.
Value Invoke(const PreparedCall& call) {
  Value result;
  // Set only after the operation has come back. It tells an exception caught by the guard from an
  // operation that returns no value, since `result` is a default Value in both cases.
  bool returned = false;
  RunGuarded(
      [&] {
        result = call.operation->invoke(*call.component, call.arguments);
        returned = true;
      },
      [&] { return call.name + " on " + call.object->Path(); });
  if (!returned) throw ScriptError(call.name + " failed with an exception (see the log)");
  return result;
}

LineOutcome CallCommand(ScriptContext& context, ScriptWords arguments) {
  const PreparedCall call = PrepareCall(context, arguments[0], arguments[1].text, arguments.subspan(2));
  const Value result = Invoke(call);
  // An operation without a result still runs; it just prints nothing.
  if (call.operation->result) context.out << "= " << result.ToString() << '\n';
  return LineOutcome::Done();
}

LineOutcome Set(ScriptContext& context, ScriptWords arguments) {
  // The property is resolved before the literal is applied to it; `call` is the command for
  // running an operation instead.
  FindProperty(context.Object(arguments[0]), arguments[1].text).Set(context.Literal(arguments[2]));
  return LineOutcome::Done();
}

LineOutcome Get(ScriptContext& context, ScriptWords arguments) {
  const Value value = FindProperty(context.Object(arguments[0]), arguments[1].text).Get();
  // The selector and property are echoed as the script wrote them, not as the object's full path.
  context.out << arguments[0].text << ' ' << arguments[1].text << " = " << value.ToString() << '\n';
  return LineOutcome::Done();
}

// SELECTOR PROPERTY OP VALUE, or SELECTOR call Type.Operation [ARG ...] OP VALUE.
LineOutcome ExpectOfObject(ScriptContext& context, ScriptWords arguments) {
  // A quoted "call" is taken as a property's name, so only the bare word selects the second form.
  const bool isCall = !arguments[1].quoted && arguments[1].text == "call";
  if (!isCall && arguments.size() != 4) throw ScriptError("usage: expect SELECTOR PROPERTY OP VALUE");
  // Must come before the `size() - 5` below, which is unsigned and would wrap round on fewer
  // words.
  if (isCall && arguments.size() < 5)
    throw ScriptError("usage: expect SELECTOR call Type.Operation [ARG ...] OP VALUE");
  // The operator and the expected value are read from the end, since the number of operation
  // arguments varies. Both are parsed before the operation runs, so a mistake in them leaves the
  // object untouched.
  const Comparison comparison = ParseComparison(arguments[arguments.size() - 2].text);
  const Value expected = context.Literal(arguments.back());
  if (!isCall)
    return Expectation(FindProperty(context.Object(arguments[0]), arguments[1].text).Get(), comparison,
                       expected);
  // Five words are not arguments: SELECTOR, call, Type.Operation, OP and VALUE. With seven words
  // in all, two arguments are taken, from index 3.
  const PreparedCall call =
      PrepareCall(context, arguments[0], arguments[2].text, arguments.subspan(3, arguments.size() - 5));
  // Checked before Invoke, so an operation with nothing to compare is refused without being run.
  if (!call.operation->result) throw ScriptError(call.name + " returns nothing");
  return Expectation(Invoke(call), comparison, expected);
}

// "@SELECTOR" is an object of the loaded scene, anything else a template's name.
const SceneObject& Original(ScriptContext& context, const ScriptWord& word) {
  // The "@" is cut off before the lookup; quoting the word makes it a template name even when it
  // starts with "@".
  if (!word.quoted && word.text.starts_with('@')) return context.Object({word.text.substr(1), false});
  const SceneObject* original = context.engine.templates.Get(word.text);
  if (!original) throw ScriptError("no template " + word.text + " (see the log)");
  return *original;
}

// What scripts may fill the world with: far beyond any scene of the game (hundreds of objects, dozens of
// bodies), and short of where the physics' pair buffers and the frame's cost run away.
constexpr size_t kMostLiveObjects = 16384;
// Reaching a limit exactly is allowed; only a copy that would go past it is refused.
constexpr size_t kMostBodies = 1024;

// What one copy adds to the world, root included.
struct TreeSize {
  size_t objects = 0;
  size_t bodies = 0;  // objects with a body or a collider (which has a static body of its own)
};

// Walks the tree with a list of its own instead of recursion, so a deep hierarchy does not use up
// the call stack. An object with both a RigidBody and a Collider counts as one body: such a root
// with two plain children gives 3 objects and 1 body.
TreeSize SizeOf(const SceneObject& root) {
  TreeSize size;
  std::vector<const SceneObject*> pending{&root};
  while (!pending.empty()) {
    const SceneObject& object = *pending.back();
    pending.pop_back();
    ++size.objects;
    if (object.GetComponent<RigidBody>() || object.GetComponent<Collider>()) ++size.bodies;
    for (size_t i = 0; i < object.ChildCount(); ++i) pending.push_back(&object.Child(i));
  }
  return size;
}

// Refuses a copy that would take the world past what scripts may make.
void CheckRoomFor(ScriptContext& context, const SceneObject& original) {
  const TreeSize copy = SizeOf(original);
  const WorldWork& work = context.engine.world.Work();
  // Objects entered less those destroyed are the live ones. With 16380 live, a copy of 4 objects
  // makes 16384 and passes, while one of 5 makes 16385 and is refused.
  const size_t objects = work.objectsEntered - work.objectsDestroyed + copy.objects;
  if (objects > kMostLiveObjects)
    throw ScriptError("the copy would make " + std::to_string(objects) + " live objects, more than the " +
                      std::to_string(kMostLiveObjects) + " scripts may make");
  const size_t bodies = context.engine.physics.BodyCount() + copy.bodies;
  if (bodies > kMostBodies)
    throw ScriptError("the copy would make " + std::to_string(bodies) + " physics bodies, more than the " +
                      std::to_string(kMostBodies) + " scripts may make");
}

LineOutcome CopyObject(ScriptContext& context, ScriptWords arguments) {
  const SceneObject& original = Original(context, arguments[0]);
  // Comes before Copy, so that a refused copy leaves the world as it was.
  CheckRoomFor(context, original);
  const Value position = context.Literal(arguments[1]);
  glm::vec3 at;
  // The position is converted through the reflected vector type, whose result says whether the
  // value fits; `at` is used only after that succeeds.
  if (!Vec3Type().Set(&at, position))
    throw ScriptError("the position must be a vector, got " + position.ToString());
  // The quaternion is the identity (w comes first), so the copy is given no turn of its own.
  SceneObject& copy = Copy(original, at, glm::quat(1, 0, 0, 0));
  if (arguments.size() == 3) copy.name = arguments[2].text;
  return LineOutcome::Done();
}

// The two numbers in each row are the fewest and most words the command takes. The handlers index
// their words relying on them, so a changed count needs its handler changed too.
constexpr ScriptCommand kCommands[] = {
    {"call", "SELECTOR Type.Operation [ARG ...]",
     "runs at once, between frames; the overload is chosen by the number and types\n"
     "of the arguments; a returned value prints as \"= VALUE\"",
     2, kAnyNumber, CallCommand},
    {"set", "SELECTOR PROPERTY VALUE", "writes the property", 3, 3, Set},
    {"get", "SELECTOR PROPERTY", "prints: SELECTOR PROPERTY = VALUE", 2, 2, Get},
    {"expect", "SELECTOR PROPERTY OP VALUE | expect SELECTOR call Type.Operation [ARG ...] OP VALUE",
     "compares the property, or what the operation returns;\n"
     "OP: == != < <= > >= ~ (equal within 0.001) or ~T (within T)",
     4, kAnyNumber, ExpectOfObject},
    {"copy", "TEMPLATE|@SELECTOR (x, y, z) [NAME]",
     "copies a template, or an object of the scene, to that world position as a\n"
     "root, as the game copies: named \"<name>(Clone)\", or NAME when given",
     2, 3, CopyObject},
};

}  // namespace

std::span<const ScriptCommand> ObjectCommands() { return kCommands; }

}  // namespace platform
