/*
 * Picks the backend, hands out channel numbers and drives the sources from Update. A channel
 * number is an index into sources_, and the backend reserves as many channels as that list is
 * long. Update ends the waiting on its second call, then syncs each source that holds a channel.
 */
#include "platform/audio/Audio.h"

#include "platform/base/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/RecordingAudioBackend.h"

namespace platform {

namespace {

std::unique_ptr<AudioBackend> OpenBackend(const Clock& clock, AudioOutput output) {
  if (output == AudioOutput::Device) {
    std::string why;
    if (auto mixer = MixerAudioBackend::Open(why)) return mixer;
    Log::Warning("no sound device (" + why + "); the game goes on without sound");
  }
  return std::make_unique<RecordingAudioBackend>(clock);
}

}  // namespace

// The initialisers build on each other in member order: recorder_ comes from backend_, and it
// decides whether clips get samples and whether sources wait at all.
Audio::Audio(const Resources& resources, const Clock& clock, AudioOutput output)
    : backend_(OpenBackend(clock, output)),
      recorder_(dynamic_cast<RecordingAudioBackend*>(backend_.get())),
      clips_(resources, recorder_ ? ClipLibrary::Samples::Skipped : ClipLibrary::Samples::Made),
      waiting_(recorder_ == nullptr) {}

Audio::~Audio() = default;

const AudioClip* Audio::FindClip(std::string_view name, std::string& why) {
  const AudioClip* clip = clips_.Find(name, why);
  if (clip) backend_->Prepare(*clip);
  return clip;
}

int Audio::OpenChannel(AudioSource& source) {
  if (freeChannels_.empty()) {
    sources_.push_back(&source);
    backend_->ReserveChannels(static_cast<int>(sources_.size()));
    return static_cast<int>(sources_.size()) - 1;
  }
  // With channels 0, 1 and 2 open, closing 1 makes the next source take 1, and the list stays at
  // three.
  const int channel = freeChannels_.back();
  freeChannels_.pop_back();
  sources_[static_cast<size_t>(channel)] = &source;
  return channel;
}

void Audio::CloseChannel(int channel) {
  backend_->Stop(channel);
  sources_[static_cast<size_t>(channel)] = nullptr;
  freeChannels_.push_back(channel);
}

void Audio::Wait(AudioSource& source) { waitingSources_.push_back(&source); }

void Audio::EndWaiting() {
  waiting_ = false;
  std::vector<Ref<AudioSource>> waited;
  waited.swap(waitingSources_);
  // A source destroyed while it waited gives null here and is passed over.
  for (const Ref<AudioSource>& source : waited)
    if (AudioSource* alive = source.Get()) alive->WaitEnded();
}

void Audio::Update() {
  // updates_ is 1 in the first call and 2 in the second; the waiting ends before the loop below,
  // so voices started here are synced in the same call.
  if (waiting_ && ++updates_ > 1) EndWaiting();  // the first frame has been drawn
  for (AudioSource* source : sources_)
    if (source) source->Sync(*backend_);
}

}  // namespace platform
