// What a named message costs against a direct virtual call of the same method, for the argument kinds
// the game sends: an int, a string and a collision record, each to one receiver.

#include <benchmark/benchmark.h>

#include "GameTypes.h"
#include "common/CollisionMessage.h"
#include "platform/object/Component.h"
#include "platform/object/SceneObject.h"
#include "platform/reflect/Bind.h"
#include "support/Ratios.h"

using CommonObjectModel::CollisionMessage;

// Outside an anonymous namespace, so that the compiler cannot know it has no subclasses and must call
// through the vtable; not inlined, so that the call itself is measured.
class Receiver : public platform::Component {
 public:
  [[gnu::noinline]] virtual void Hit(int amount) { total += amount; }
  [[gnu::noinline]] virtual void Hit(std::string message) { total += static_cast<long long>(message.size()); }
  [[gnu::noinline]] virtual void Hit(CollisionMessage message) { total += static_cast<long long>(message.senderName.size()); }
  long long total = 0;
};

namespace {

void BindReceiver() {
  static const bool bound = [] {
    BindGameTypes();
    platform::BindComponent<Receiver>("BenchReceiver")
        .Operation<static_cast<void (Receiver::*)(int)>(&Receiver::Hit)>("Hit")
        .Operation<static_cast<void (Receiver::*)(std::string)>(&Receiver::Hit)>("Hit")
        .Operation<static_cast<void (Receiver::*)(CollisionMessage)>(&Receiver::Hit)>("Hit");
    return true;
  }();
  (void)bound;
}

// A detached object: messages reach its components all the same.
struct Target {
  Target() : object("Target") {
    BindReceiver();
    receiver = &object.AddComponent<Receiver>();
  }
  platform::SceneObject object;
  Receiver* receiver;
};

const CollisionMessage kRecord{"Player", "Enemy", {}, {}, {}};

template <class Argument>
void DirectCall(benchmark::State& state, Argument argument) {
  Target target;
  Receiver* receiver = target.receiver;
  for (auto _ : state) {
    benchmark::DoNotOptimize(receiver);  // a call through the vtable, as to an unknown receiver
    receiver->Hit(argument);
  }
  benchmark::DoNotOptimize(receiver->total);
}

void NamedMessage(benchmark::State& state, const platform::Value& argument) {
  Target target;
  const platform::MessageName hit("Hit");  // held, as the game's frequent senders hold theirs
  for (auto _ : state) target.object.SendNamedMessage(hit, argument);
  benchmark::DoNotOptimize(target.receiver->total);
}

void DirectInt(benchmark::State& state) { DirectCall(state, 2); }
void MessageInt(benchmark::State& state) { NamedMessage(state, platform::Value(2)); }
void DirectString(benchmark::State& state) { DirectCall(state, std::string("Player#Enemy")); }
void MessageString(benchmark::State& state) { NamedMessage(state, platform::Value(std::string("Player#Enemy"))); }
void DirectRecord(benchmark::State& state) { DirectCall(state, kRecord); }
void MessageRecord(benchmark::State& state) {
  BindReceiver();
  NamedMessage(state, platform::Value(platform::Reflected{&platform::TypeOf<CollisionMessage>(), &kRecord}));
}
BENCHMARK(DirectInt);
BENCHMARK(MessageInt);
BENCHMARK(DirectString);
BENCHMARK(MessageString);
BENCHMARK(DirectRecord);
BENCHMARK(MessageRecord);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarks(argc, argv,
                       {{"named message / direct call, int", "MessageInt", "DirectInt", 3.0},
                        {"named message / direct call, string", "MessageString", "DirectString", 3.0},
                        {"named message / direct call, collision record", "MessageRecord", "DirectRecord", 3.0}});
}
