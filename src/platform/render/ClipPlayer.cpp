/*
 * Start resolves a clip's tracks and events to scene objects; a frame then takes Advance,
 * NextDueEvent until it gives null, and Pose. Advance only sets the time and the span from from_
 * to to_. NextDueEvent walks that span with the cursor pass_ and nextEvent_, which the next
 * Advance resets, so events not fetched by then are skipped. Pose writes the sampled values to the
 * targets that still exist. Bindings point into the clip's own tracks and events, so the clip must
 * stay in place until Stop or the next Start.
 */
#include "platform/render/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/Image.h"
#include "platform/object/SceneObject.h"
#include "platform/render/AnimationLibrary.h"
#include "platform/render/ShapeRenderer.h"

namespace platform {

namespace {

// "" is `root` itself; "Hand/Tip" walks down by child names.
SceneObject* FindUnder(SceneObject& root, std::string_view path) {
  SceneObject* object = &root;
  while (object && !path.empty()) {
    const size_t slash = path.find('/');
    object = object->FindChild(path.substr(0, slash));
    // "A/B/C" looks up "A" and goes on with "B/C"; without a slash the rest becomes empty, which
    // ends the walk.
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return object;
}

std::string Describe(const AnimationClip& clip, const AnimationTrack& track) {
  return clip.file + ": track \"" + track.path + "\" " + std::string(TrackPropertyName(track.property));
}

std::string Describe(const AnimationClip& clip, const ClipEvent& event) {
  return clip.file + ": event " + event.message + " at " + FormatFloat(event.time) + " on \"" + event.path + "\"";
}

Color ToColor(glm::vec4 value) { return {value.r, value.g, value.b, value.a}; }

}  // namespace

void ClipPlayer::Start(const AnimationClip& clip, bool loop, SceneObject& root, AnimationLibrary& library) {
  clip_ = &clip;
  // A loop needs a positive length: Advance divides by it, and NextDueEvent relies on each pass
  // moving events later to come to an end.
  looping_ = loop && clip.length > 0;
  time_ = 0;
  // Below zero, so that an event at time 0 lies inside the half-open span and is due before the
  // first Advance.
  from_ = -1;
  to_ = 0;
  pass_ = 0;
  nextEvent_ = 0;
  sampledAt_ = -1.0f;
  BindTracks(root, library);
  BindEvents(root, library);
}

void ClipPlayer::BindTracks(SceneObject& root, AnimationLibrary& library) {
  targets_.clear();
  for (const AnimationTrack& track : clip_->tracks) {
    SceneObject* object = FindUnder(root, track.path);
    if (!object) {
      library.ReportOnce(Describe(*clip_, track) + ": no object at that path under " + root.Path());
      continue;
    }
    // Both components are looked up here so that Pose need not search; a null one matters only to
    // the colour track that writes it.
    const Target target{&track, object, object->GetComponent<ShapeRenderer>(), object->GetComponent<Image>()};
    if (track.property == TrackProperty::RendererColor && !target.renderer) {
      library.ReportOnce(Describe(*clip_, track) + ": " + object->Path() + " has no ShapeRenderer");
    } else if (track.property == TrackProperty::ImageColor && !target.image) {
      library.ReportOnce(Describe(*clip_, track) + ": " + object->Path() + " has no Image");
    } else {
      targets_.push_back(target);
    }
  }
}

void ClipPlayer::BindEvents(SceneObject& root, AnimationLibrary& library) {
  events_.clear();
  for (const ClipEvent& event : clip_->events) {
    BoundEvent& bound = events_.emplace_back(BoundEvent{&event, FindUnder(root, event.path), {}});
    if (!bound.object) {
      library.ReportOnce(Describe(*clip_, event) + ": no object at that path under " + root.Path());
    } else if (event.CallsOneComponent()) {
      bound.call = OperationCall::Find(*bound.object, event.message, event.argument);
      if (!bound.call.operation) {
        library.ReportOnce(Describe(*clip_, event) + ": " + bound.call.error);
        // An empty object makes NextDueEvent pass over this entry.
        bound.object = nullptr;
      }
    }
  }
}

void ClipPlayer::BoundEvent::Run() const {
  if (event->CallsOneComponent())
    call.Invoke(event->argument, [&] { return "clip event at " + FormatFloat(event->time); });
  else if (SceneObject* target = object.Get())
    target->SendNamedMessage(event->message, event->argument);
}

void ClipPlayer::Stop() {
  clip_ = nullptr;
  targets_.clear();
  events_.clear();
}

void ClipPlayer::Advance(double delta) {
  if (!clip_) return;
  from_ = time_;
  to_ = time_ + delta;
  pass_ = 0;
  nextEvent_ = 0;
  // With length 1, time 0.9 and delta 0.3, a loop gets to_ = 1.2 and time_ = 0.2; to_ stays
  // unwrapped so that NextDueEvent can count the passes.
  time_ = looping_ ? std::fmod(to_, static_cast<double>(clip_->length))
                   : std::min(to_, static_cast<double>(clip_->length));
}

// A clip of length 0 never loops and has ended as soon as it starts.
bool ClipPlayer::Ended() const { return clip_ && !looping_ && time_ >= clip_->length; }

const ClipPlayer::BoundEvent* ClipPlayer::NextDueEvent() {
  if (!clip_ || events_.empty()) return nullptr;
  while (true) {
    if (nextEvent_ == events_.size()) {
      if (!looping_) return nullptr;
      ++pass_;
      nextEvent_ = 0;
    }
    const BoundEvent& due = events_[nextEvent_];
    // In the span from 0.9 to 1.2 of a loop of length 1, an event at 0.1 is too early in pass 0
    // (0.1), due in pass 1 (1.1) and too late in pass 2 (2.1).
    const double at = static_cast<double>(pass_) * clip_->length + due.event->time;
    // Ending at the first late event needs the clip's events sorted by time. The cursor stays put,
    // so further calls also give null.
    if (at > to_) return nullptr;
    ++nextEvent_;
    // The pointer leads into events_, so it holds only until the next Start or Stop.
    if (at > from_ && due.object) return &due;
  }
}

void ClipPlayer::Sample(float time) {
  sampledAt_ = time;
  for (Target& target : targets_) {
    target.value = target.track->Sample(time);
    // The track gives degrees about z in x; the quaternion is made here once so that repeated
    // poses of a still clip reuse it.
    if (target.track->property == TrackProperty::Rotation)
      target.turn = glm::angleAxis(glm::radians(target.value.x), glm::vec3(0, 0, 1));
  }
}

void ClipPlayer::Pose() {
  const float time = static_cast<float>(time_);
  if (time != sampledAt_) Sample(time);
  for (const Target& target : targets_) {
    SceneObject* object = target.object.Get();
    if (!object) continue;  // destroyed since the start
    const glm::vec4 value = target.value;
    Transform& transform = object->GetTransform();
    switch (target.track->property) {
      case TrackProperty::Position:
        transform.SetLocalPosition(glm::vec3(value));
        break;
      case TrackProperty::Rotation:
        transform.SetLocalRotation(target.turn);
        break;
      case TrackProperty::Scale:
        transform.SetLocalScale(glm::vec3(value));
        break;
      case TrackProperty::RendererColor:
        // The component can be gone while its object lives on, so it is checked separately.
        if (ShapeRenderer* renderer = target.renderer.Get()) renderer->material.color = ToColor(value);
        break;
      case TrackProperty::ImageColor:
        if (Image* image = target.image.Get()) image->color = ToColor(value);
        break;
      case TrackProperty::Active:
        // Values above 0.5 mean active; SetActive is called only on a real change, since Pose
        // repeats every frame.
        if (object->ActiveSelf() != (value.x > 0.5f)) object->SetActive(value.x > 0.5f);
        break;
    }
  }
}

}  // namespace platform
