#pragma once
// The game's synthesiser: turns a clip recipe into samples at AudioClip::kSampleRate. Pure and repeatable:
// the same recipe always gives the same samples (noise comes from a fixed seed).

#include <cstddef>
#include <vector>

#include "platform/audio/ClipRecipe.h"

namespace platform {

std::vector<float> Synthesize(const ClipRecipe& recipe);
// How many samples Synthesize gives, without making them.
size_t SampleCount(const ClipRecipe& recipe);

}  // namespace platform
