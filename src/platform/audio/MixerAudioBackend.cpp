/*
 * Plays clips through SDL_mixer. Open starts SDL audio and the device, and the destructor undoes
 * both in reverse. Prepare must come before Play for a clip: it stores the converted frames under
 * the clip's address, and Play does nothing for an address it cannot find.
 */
#include "platform/audio/MixerAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;

// SDL_mixer volumes are whole numbers from 0 to MIX_MAX_VOLUME (128), so a gain of 0.5 becomes 64.
int MixerVolume(float gain) {
  return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& why) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
    return nullptr;
  }
  // No format changes allowed: SDL converts for the device, and clips are made in exactly this format.
  if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames, nullptr, 0) !=
      0) {
    why = Mix_GetError();
    // Undoes the successful init above, since no object exists whose destructor would do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // SDL_mixer opens with some channels of its own; dropping them makes the real count match
  // channels_, which starts at 0.
  Mix_AllocateChannels(0);
  return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend() {
  // Halts all channels while chunks_ still exists; the members go only after this body, so the
  // mixer is no longer reading their frames.
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::Prepare(const AudioClip& clip) {
  if (chunks_.contains(&clip)) return;
  auto chunk = std::make_unique<Chunk>();
  chunk->frames.reserve(clip.samples.size() * kOutputChannels);
  for (const float sample : clip.samples) {
    // Scaling by 32767 keeps both ends in range: 1 gives 32767 and -1 gives -32767.
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
    // The mono sample is written once for each output channel, so left and right are the same.
    chunk->frames.insert(chunk->frames.end(), kOutputChannels, value);
  }
  // The mixer reads straight from this vector, so frames must not grow or be replaced after this
  // line.
  chunk->chunk.abuf = reinterpret_cast<Uint8*>(chunk->frames.data());
  chunk->chunk.alen = static_cast<Uint32>(chunk->frames.size() * sizeof(std::int16_t));
  chunk->chunk.volume = MIX_MAX_VOLUME;
  chunks_.emplace(&clip, std::move(chunk));
}

void MixerAudioBackend::ReserveChannels(int count) {
  // Only grows: asking SDL_mixer for fewer channels would stop the voices on those cut off.
  if (count <= channels_) return;
  channels_ = Mix_AllocateChannels(count);
}

void MixerAudioBackend::Play(int channel, const AudioClip& clip, float gain, bool loop) {
  const auto chunk = chunks_.find(&clip);
  if (chunk == chunks_.end()) return;
  Mix_Volume(channel, MixerVolume(gain));
  // The last argument counts repeats: -1 loops until stopped, 0 plays once.
  Mix_PlayChannel(channel, &chunk->second->chunk, loop ? -1 : 0);
}

void MixerAudioBackend::Stop(int channel) { Mix_HaltChannel(channel); }

void MixerAudioBackend::SetGain(int channel, float gain) { Mix_Volume(channel, MixerVolume(gain)); }

bool MixerAudioBackend::IsPlaying(int channel) const { return Mix_Playing(channel) != 0; }

}  // namespace platform
