#pragma once
// The hurt flash that flying enemies and bosses share: the body parts go red for 0.3 s, then white for
// 0.3 s, and the flag that keeps a second flash from starting is cleared one frame later.

#include <vector>

#include "platform/object/Ref.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/time/Routine.h"

using BodyParts = std::vector<platform::Ref<platform::ShapeRenderer>>;

// Sets the material colour of every renderer in `bodyParts`, in order.
void ChangeBodyPartsTint(const BodyParts& bodyParts, platform::Color color);

// The flash as a routine step list; `isDamageAnimationGoing` is the caller's flag, set before it starts.
// The caller's component owns both and must outlive the routine (routines end with their component).
platform::Routine HurtFlash(const BodyParts& bodyParts, bool& isDamageAnimationGoing);
