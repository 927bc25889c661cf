/*
 * Gives the drawing types their names in reflection: each string is the key by which a field or
 * operation is found, so renaming one breaks whatever refers to it by the old name. Records are
 * bound ahead of the components whose fields hold them.
 */
#include "platform/render/RenderTypes.h"

#include "platform/reflect/Bind.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShapeRenderer.h"

namespace platform {

void BindRenderTypes() {
  // Material's floats are a list of this record. Its lookup by name goes through FindFloat, so
  // naming a float that was never set gives null and does not add it.
  BindRecord<Material::FloatProperty>("MaterialFloat")
      .Field("name", &Material::FloatProperty::name)
      .Field("value", &Material::FloatProperty::value);
  // A renderer's own floats by name: ShapeRenderer.material._Threshold.
  BindRecord<Material>("Material")
      .Field("color", &Material::color)
      .Field("floats", &Material::floats)
      .Entries<float>([](Material& material, std::string_view name) { return material.FindFloat(name); });

  // Pixel size and aspect are operations, so they can be asked for but not assigned.
  BindComponent<Camera>("Camera")
      .Field("size", &Camera::size)
      .Field("nearClip", &Camera::nearClip)
      .Field("farClip", &Camera::farClip)
      .Field("background", &Camera::background)
      .Operation("ScreenToWorld", &Camera::ScreenToWorld)
      .Operation("WorldToScreen", &Camera::WorldToScreen)
      .Operation("PixelWidth", &Camera::PixelWidth)
      .Operation("PixelHeight", &Camera::PixelHeight)
      .Operation("Aspect", &Camera::Aspect);

  BindComponent<ShapeRenderer>("ShapeRenderer")
      .Field("art", &ShapeRenderer::art)
      .Field("sortingOrder", &ShapeRenderer::sortingOrder)
      .Field("material", &ShapeRenderer::material)
      .Field("flipX", &ShapeRenderer::flipX)
      .Field("flipY", &ShapeRenderer::flipY)
      .Operation("SetFloat", &ShapeRenderer::SetFloat)
      .Operation("GetFloat", &ShapeRenderer::GetFloat)
      .Operation("IsVisible", &ShapeRenderer::IsVisible);

  // An entry that leaves its fields out keeps the defaults: 10 particles at time 0.
  BindRecord<ParticleBurst>("ParticleBurst").Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
  using P = ParticleSystem;
  // OnCreate reads maxParticles and sorts bursts, so a later write to either neither resizes the
  // pool nor reorders the bursts. The other emission settings are read as the simulation runs and
  // take effect at once. Whether it emits is reached through operations alone, which keeps the
  // private flags consistent.
  BindComponent<P>("ParticleSystem")
      .Field("duration", &P::duration)
      .Field("looping", &P::looping)
      .Field("playOnStart", &P::playOnStart)
      .Field("emissionRate", &P::emissionRate)
      .Field("bursts", &P::bursts)
      .Field("maxParticles", &P::maxParticles)
      .Field("startLifetime", &P::startLifetime)
      .Field("startSpeed", &P::startSpeed)
      .Field("startSize", &P::startSize)
      .Field("sizeOverLife", &P::sizeOverLife)
      .Field("spin", &P::spin)
      .Field("startColor", &P::startColor)
      .Field("endColor", &P::endColor)
      .Field("gravity", &P::gravity)
      .Field("direction", &P::direction)
      .Field("spread", &P::spread)
      .Field("radius", &P::radius)
      .Field("art", &P::art)
      .Field("sortingOrder", &P::sortingOrder)
      .Field("playCount", &P::playCount)
      .Operation("Play", &P::Play)
      .Operation("Stop", &P::Stop)
      .Operation("IsPlaying", &P::IsPlaying)
      .Operation("IsEmitting", &P::IsEmitting)
      .Operation("ParticleCount", &P::ParticleCount)
      .Operation("IsVisible", &P::IsVisible);
}

}  // namespace platform
