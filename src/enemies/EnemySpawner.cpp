/*
 * Fills the sky with enemies, moves them, and settles their hits and deaths. StartGame starts the
 * SpawnEnemy routine, which adds copies to activeEnemies at the current pace; OnFrame moves them,
 * and collision messages lead to DestroyEnemyObject. Two lists are kept: activeEnemies holds what
 * was spawned here, with its health, while visibleEnemies holds what is on screen and may include
 * ground enemies owned by their segment. A kill has to take an enemy off both, and Restart empties
 * both.
 */
#include "enemies/EnemySpawner.h"

#include <algorithm>
#include <cmath>

#include "common/CollisionTags.h"
#include "core/GameController.h"
#include "enemies/RunPacing.h"
#include "platform/object/World.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Bind.h"
#include "platform/render/ParticleSystem.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"
#include "ui/CameraShake.h"
#include "ui/MenuManager.h"
#include "ui/SoundManager.h"
#include "world/GroundController.h"

using CommonObjectModel::CollisionMessage;
using CommonObjectModel::EnemyDescription;
using platform::Ref;
using platform::SceneObject;

namespace {

constexpr const char* kSpawnRoutine = "SpawnEnemy";
// Both the lower end of the random health and the floor for its upper end, so a pace of 0 still
// gives an enemy one health.
constexpr int kLeastHealth = 1;
constexpr size_t kTauntEvery = 7;
constexpr int kMaximumEnemiesAfterRestart = 10;
// Applies to hit sparks as well, since both effects go through PlayFromPool.
constexpr float kDeathParticleDepth = -2;
// The meteor's impact shakes the view, a little less than the player's death.
constexpr float kMeteorShake = 0.8f;


// The upper bound is exclusive, so a count of 3 gives 0, 1 or 2. Callers index with at(), which
// throws if the list is empty.
size_t RandomIndex(size_t count) { return static_cast<size_t>(platform::Random::Range(0, static_cast<int>(count))); }

bool IsMeteor(const SceneObject& object) { return object.name.find(CollisionTags::kMeteorName) != std::string::npos; }

}  // namespace

void EnemySpawner::Bind() {
  using E = EnemySpawner;
  // The two OnGameObjectCollision overloads share one name, so each needs a cast to say which is
  // bound. The routine is bound under the same constant that StartRoutine and StopRoutine use.
  platform::BindComponent<E>("EnemySpawner")
      .Field("activeEnemies", &E::activeEnemies)
      .Field("enemyPool", &E::enemyPool)
      .Field("game", &E::game)
      .Field("spawnInterval", &E::spawnInterval)
      .Field("maximumEnemies", &E::maximumEnemies)
      .Field("mostHealth", &E::mostHealth)
      .Field("moveEnemy", &E::moveEnemy)
      .Field("spawnVectors", &E::spawnVectors)
      .Field("visibleEnemies", &E::visibleEnemies)
      .Field("enemiDieParticles", &E::enemiDieParticles)
      .Field("hitSparkParticles", &E::hitSparkParticles)
      .Field("driftSpeed", &E::driftSpeed)
      .Field("columnHalfWidth", &E::columnHalfWidth)
      .Field("slowBandHalfHeight", &E::slowBandHalfHeight)
      .Field("slowSinkSpeed", &E::slowSinkSpeed)
      .Field("fastSinkSpeed", &E::fastSinkSpeed)
      .Field("goneBeyond", &E::goneBeyond, platform::AboveZero())
      .Field("assistSlowSinkSpeed", &E::assistSlowSinkSpeed)
      .Field("pacing", &E::pacing)
      .Field("ground", &E::ground)
      .Field("meteorTemplate", &E::meteorTemplate)
      .Field("lastShowerTime", &E::lastShowerTime)
      .Field("meteorShowerTime", &E::meteorShowerTime)
      .Field("meteorSpawnPoint", &E::meteorSpawnPoint)
      .Field("meteor", &E::meteor)
      .Field("meteorMarker", &E::meteorMarker)
      .Operation<&E::StartGame>("StartGame")
      .Operation<&E::Restart>("Restart")
      .Operation<&E::AddToVisibleEnemies>("AddToVisibleEnemies")
      .Operation<&E::RemoveFromVisibleEmenies>("RemoveFromVisibleEmenies")
      .Operation<&E::DestroyEnemyObject>("DestroyEnemyObject")
      .Operation<&E::PlayDeathParticle>("PlayDeathParticle")
      .Operation<&E::KillEnemy>("KillEnemy")
      .Operation<&E::SpawnMeteor>("SpawnMeteor")
      .Operation<static_cast<void (E::*)(std::string_view)>(&E::OnGameObjectCollision)>("OnGameObjectCollision")
      .Operation<static_cast<void (E::*)(const CollisionMessage&)>(&E::OnGameObjectCollision)>("OnGameObjectCollision")
      .Routine(kSpawnRoutine, &E::SpawnEnemy);
}

void EnemySpawner::OnCreate() {
  Instance = this;
  visibleEnemies.clear();
  // A run played again has a cap of its own, the scene's being the first run's.
  if (GameController::PlayedAgain()) maximumEnemies = kMaximumEnemiesAfterRestart;
}

// --- the run

void EnemySpawner::StartGame() {
  // Replaces whatever value the scene gave this field.
  meteorShowerTime = 20;
  StartRoutine(kSpawnRoutine);  // a second call runs a second routine beside the first
  moveEnemy = true;
  lastShowerTime = platform::Clock::SinceSceneLoad();
}

void EnemySpawner::Restart() {
  StopRoutine(kSpawnRoutine);
  moveEnemy = false;
  while (!activeEnemies.empty()) {
    // The reference is copied because pop_back destroys the entry that holds it. The entry leaves
    // the list before its object is destroyed, so the loop moves on even if the object was already
    // gone.
    const Ref<SceneObject> enemy = activeEnemies.back().pointer;
    activeEnemies.pop_back();
    platform::Destroy(enemy);
  }
  maximumEnemies = kMaximumEnemiesAfterRestart;
  visibleEnemies.clear();
  ForgetMeteorAim();
}

// The loop has no end of its own; Restart stops it by name. A turn that finds the game paused, the
// ending begun or the sky full spawns nothing and waits another interval.
platform::Routine EnemySpawner::SpawnEnemy() {
  for (;;) {
    co_await platform::WaitSeconds(Pace().spawnInterval);
    // Read again after the wait, because the cap and the health may have changed in the meantime.
    const SpawnStep pace = Pace();
    // The ending has cleared the sky; nothing new comes, and no taunt overwrites its lines.
    if (!game->paused && !game->isEndgame && static_cast<int>(activeEnemies.size()) < pace.maximumEnemies)
      SpawnOneEnemy(pace.mostHealth);
  }
}

// With ASSIST on, the pacing's step replaces the scene's values together; when it has no step to
// give, the scene's values apply as they do without ASSIST.
SpawnStep EnemySpawner::Pace() const {
  if (game->assist && pacing) {
    if (const std::optional<SpawnStep> step = pacing->Now()) return *step;
  }
  return {0, spawnInterval, maximumEnemies, mostHealth};
}

bool EnemySpawner::DriftsThrough() const { return game->assist; }

// Pools are made on first use: asking for index 3 of an empty list makes four slots but only one
// pool. They are held by pointer, so a returned reference stays good when the list grows later.
platform::CopyPool& EnemySpawner::CopiesOf(size_t templateIndex) {
  if (enemyCopies_.size() <= templateIndex) enemyCopies_.resize(templateIndex + 1);
  std::unique_ptr<platform::CopyPool>& pool = enemyCopies_[templateIndex];
  if (!pool) pool = std::make_unique<platform::CopyPool>();
  return *pool;
}

void EnemySpawner::SpawnOneEnemy(int mostHealthNow) {
  const SceneObject& point = *spawnVectors.at(RandomIndex(spawnVectors.size()));
  // The index is kept, not just the template, because it also picks the pool; copies of different
  // templates must not share one.
  const size_t kind = RandomIndex(enemyPool.size());
  const SceneObject& original = *enemyPool.at(kind);
  const glm::vec3 at = point.GetTransform().Position();
  SceneObject& copy = CopiesOf(kind).Copy(original, at, glm::quat(1, 0, 0, 0), &GetObject());
  if (at.x < 0) {
    // Coming from the left, it faces right.
    glm::vec3 scale = copy.GetTransform().LocalScale();
    // The sign is more than looks: when enemies drift through, Drift reads it to tell which way
    // this one flies.
    scale.x *= -1;
    copy.GetTransform().SetLocalScale(scale);
  }
  copy.SetActive(true);
  // The upper bound is exclusive, hence the + 1: a most health of 3 calls Range(1, 4) and gives 1
  // to 3.
  activeEnemies.push_back({platform::Random::Range(kLeastHealth, std::max(kLeastHealth, mostHealthNow) + 1), &copy});
  // The size is taken after the new entry is in, so the taunt comes at 7, 14 and so on, and again
  // whenever the crowd shrinks and climbs back to such a size.
  if (activeEnemies.size() % kTauntEvery == 0) game->menuManager->ShowTauntMessage("EVIL IS GETING STRONGER!");
}

void EnemySpawner::OnFrame() {
  if (moveEnemy && !game->paused) MoveEnemies();
  RunMeteorShower();
}

// One pass over the crowd: each flyer moves, then, drifting through, leaves play if it has gone beyond.
void EnemySpawner::MoveEnemies() {
  const float delta = platform::Clock::FrameDelta();
  const bool through = DriftsThrough();
  // True means the entry leaves the list. The check moves the enemy as it goes, which works
  // because erase_if applies it exactly once to each entry.
  const auto moveAndCheck = [&](const EnemyDescription& entry) {
    SceneObject* enemy = entry.pointer.Get();
    if (!enemy || IsMeteor(*enemy)) return false;
    platform::Transform& transform = enemy->GetTransform();
    const glm::vec3 at = transform.Position();
    // Drift and Sink give speeds, so the frame time turns them into a step: speed 2 over 0.02
    // seconds moves 0.04. Depth is forced to 0.
    transform.SetPosition({at.x + Drift(*enemy) * delta, at.y + Sink(at.y) * delta, 0});
    return through && FlewAway(*enemy);
  };
  std::erase_if(activeEnemies, moveAndCheck);
}

float EnemySpawner::Drift(const SceneObject& enemy) const {
  const float x = enemy.GetTransform().Position().x;
  // Passing through, a flyer keeps the way it faces: a copy from the left is mirrored and flies right.
  if (DriftsThrough()) return enemy.GetTransform().LocalScale().x < 0 ? driftSpeed : -driftSpeed;
  // Without ASSIST, enemies close in from either side and stop drifting once inside the column;
  // from there they only sink.
  if (std::abs(x) < columnHalfWidth) return 0;
  return x < 0 ? driftSpeed : -driftSpeed;
}

float EnemySpawner::Sink(float y) const {
  // With a half height of 3, an enemy sinks fast at y = 5, slowly from just under 3 to just above
  // -3, and fast again below that.
  if (std::abs(y) >= slowBandHalfHeight) return -fastSinkSpeed;
  return game->assist ? -assistSlowSinkSpeed : -slowSinkSpeed;
}

// A flyer that has passed the player and gone beyond every spawn point is out of play: taken quietly.
bool EnemySpawner::FlewAway(SceneObject& enemy) {
  const float x = enemy.GetTransform().Position().x;
  const bool goingRight = Drift(enemy) > 0;
  // With goneBeyond at 12, one flying right leaves at x = 12 or more and one flying left at -12 or
  // less. One that has just come in at -14 flying right therefore stays.
  if (goingRight ? x < goneBeyond : x > -goneBeyond) return false;
  RemoveFromVisibleEmenies(&enemy);
  // The entry in activeEnemies is left to the erase_if that is running this check; erasing it here
  // would upset that pass.
  platform::Destroy(enemy);
  return true;
}

// --- the screen list

// The lists are searched from the front: the game keeps a few enemies out at once, and a search reads
// whatever other code has written into the lists.

void EnemySpawner::AddToVisibleEnemies(Ref<SceneObject> obj) {
  // An object that is gone or already listed is not added, so an enemy appears once however often
  // it is reported.
  if (SceneObject* object = obj.Get(); object && !IsOnScreen(*object)) visibleEnemies.push_back(obj);
}

// Does nothing for an object that is not listed, so the paths that remove the same enemy twice do
// no harm.
void EnemySpawner::RemoveFromVisibleEmenies(Ref<SceneObject> obj) {
  const SceneObject* object = obj.Get();
  if (!object) return;
  if (const auto found = FindOnScreen(*object); found != visibleEnemies.end()) visibleEnemies.erase(found);
}

bool EnemySpawner::IsOnScreen(const SceneObject& object) const { return FindOnScreen(object) != visibleEnemies.end(); }

std::vector<Ref<SceneObject>>::const_iterator EnemySpawner::FindOnScreen(const SceneObject& object) const {
  // Objects are matched by handle, whose generation number sets apart a new object that reuses an
  // old index.
  const platform::Handle handle = object.GetHandle();
  return std::find_if(visibleEnemies.begin(), visibleEnemies.end(),
                      [handle](const Ref<SceneObject>& listed) { return listed.GetHandle() == handle; });
}

// Gives end() for objects not spawned here, such as ground enemies. The iterator lasts only until
// the list next changes.
std::vector<EnemyDescription>::iterator EnemySpawner::FindActive(const SceneObject& object) {
  const platform::Handle handle = object.GetHandle();
  return std::find_if(activeEnemies.begin(), activeEnemies.end(),
                      [handle](const EnemyDescription& entry) { return entry.pointer.GetHandle() == handle; });
}

// --- contacts and deaths

void EnemySpawner::OnGameObjectCollision(std::string_view) {}

void EnemySpawner::OnGameObjectCollision(const CollisionMessage& cm) {
  SceneObject* sender = cm.senderObject.Get();
  if (!sender) return;
  const std::string& touched = cm.colliderName;
  if (touched == CollisionTags::kGround || touched == CollisionTags::kKillZone || touched == CollisionTags::kPlayer) {
    DestroyEnemyObject(sender);
    RemoveFromVisibleEmenies(sender);
    // The name is still read after the kill, so this relies on Destroy leaving the object readable
    // until the call is over. Crash sound and shake belong to meteors alone.
    if (sender->name == CollisionTags::kMeteorName) {
      game->soundManager->PlaySound(SoundTable::METEOR_CRASH);
      if (game->cameraShake) game->cameraShake->Shake(kMeteorShake);
    }
  }
  if (touched == CollisionTags::kProjectile) HitByProjectile(*sender);
}

void EnemySpawner::HitByProjectile(SceneObject& sender) {
  // Off screen, or already gone: no damage.
  const auto entry = FindActive(sender);
  if (entry == activeEnemies.end() || !IsOnScreen(sender)) return;
  // An enemy with 2 health drops to 1 and sparks; the next hit brings it to 0 and kills it.
  if (--entry->health > 0) {
    // The bullet's push is cancelled.
    if (auto* body = sender.GetComponent<platform::RigidBody>()) body->SetVelocity(glm::vec3(0.0f));
    game->soundManager->PlayEnemyHit();
    PlayHitSparks(sender.GetTransform().Position());
    return;
  }
  // This erases the entry found above, so from here on only sender may be used.
  DestroyEnemyObject(&sender);
  if (sender.name != CollisionTags::kMeteorName) {
    game->soundManager->PlaySound(SoundTable::ENEMY_DIE);
    ++game->kills;
  }
}

void EnemySpawner::DestroyEnemyObject(Ref<SceneObject> go) {
  SceneObject* object = go.Get();
  if (!object) return;
  const auto found = FindActive(*object);
  // Worked out before the erase, which makes the iterator invalid.
  const bool spawnedHere = found != activeEnemies.end();
  if (spawnedHere) activeEnemies.erase(found);
  Kill(*object, spawnedHere);
}

void EnemySpawner::Kill(SceneObject& object, bool spawnedHere) {
  // A ground enemy is only switched off: its segment owns it.
  object.SetActive(false);
  if (spawnedHere) platform::Destroy(object);
  RemoveFromVisibleEmenies(&object);
  PlayDeathParticle(object.GetTransform().Position());
}

// Clears the screen in one sweep and returns the number killed, meteors left out; game->kills is
// not changed here. A sorted table of handles replaces a search of activeEnemies for each victim,
// and the dead entries are removed in a single pass at the end.
int EnemySpawner::KillEveryOnScreen() {
  // The screen list is taken whole first: a kill's own removal from it (a ground enemy's OnDisable
  // too) finds nothing there.
  dying_.swap(visibleEnemies);
  spawned_.clear();
  // Packs a handle into one sortable number, index in the high half: index 1 with generation 2
  // gives 4294967298.
  const auto key = [](platform::Handle handle) { return std::uint64_t{handle.index} << 32 | handle.generation; };
  for (const EnemyDescription& entry : activeEnemies) spawned_.push_back({key(entry.pointer.GetHandle())});
  const auto byHandle = [](const Spawned& a, const Spawned& b) { return a.handle < b.handle; };
  // The binary search below needs this same order. Nothing is added to the table afterwards, so
  // pointers into it stay good.
  std::sort(spawned_.begin(), spawned_.end(), byHandle);
  const auto spawnedEntry = [&](platform::Handle handle) -> Spawned* {
    const auto at = std::lower_bound(spawned_.begin(), spawned_.end(), Spawned{key(handle)}, byHandle);
    // lower_bound gives the first key not below the one sought, which may belong to another
    // object, hence the test for equality. Null means the object was not spawned here.
    return at != spawned_.end() && at->handle == key(handle) ? &*at : nullptr;
  };
  int kills = 0;
  for (const Ref<SceneObject>& listed : dying_) {
    SceneObject* object = listed.Get();
    if (!object) continue;
    if (object->name != CollisionTags::kMeteorName) ++kills;
    Spawned* own = spawnedEntry(listed.GetHandle());
    // The mark keeps an object listed twice from being destroyed twice. A ground enemy has no
    // entry, so Kill only switches it off.
    const bool spawnedHere = own && !own->killed;
    if (spawnedHere) own->killed = true;
    Kill(*object, spawnedHere);
  }
  // Entries without the mark stay: those enemies are in play but were not on screen.
  std::erase_if(activeEnemies, [&](const EnemyDescription& entry) {
    const Spawned* own = spawnedEntry(entry.pointer.GetHandle());
    return own && own->killed;
  });
  // Left empty for the next sweep, whose swap hands this list over as the new screen list.
  dying_.clear();
  return kills;
}

void EnemySpawner::PlayDeathParticle(glm::vec3 pos) { PlayFromPool(enemiDieParticles, pos); }

void EnemySpawner::PlayHitSparks(glm::vec3 pos) { PlayFromPool(hitSparkParticles, pos); }

// The first of the pool not playing now; when all are, nothing.
void EnemySpawner::PlayFromPool(const std::vector<Ref<SceneObject>>& pool, glm::vec3 pos) {
  for (const auto& holder : pool) {
    if (!holder) continue;
    auto& particle = holder->RequireComponent<platform::ParticleSystem>();
    if (particle.IsPlaying()) continue;
    // The effect takes its x and y from the event but its own depth: a death at (3, 1, 0) shows at
    // (3, 1, -2).
    holder->GetTransform().SetPosition({pos.x, pos.y, kDeathParticleDepth});
    particle.Play();
    return;
  }
}

// The entry's object is the one given, so this is the same death: particle, no sound, no score.
void EnemySpawner::KillEnemy(Ref<SceneObject> pointer) { DestroyEnemyObject(pointer); }
