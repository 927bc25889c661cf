/*
 * Registers the rendering components and the records they hold with the reflection layer, pairing
 * each name with a member or method. Records are bound ahead of the types that contain them:
 * MaterialFloat, then Material, then ShapeRenderer, and ParticleBurst before ParticleSystem.
 */
#include "platform/render/RenderTypes.h"

#include "platform/reflect/Bind.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShapeRenderer.h"

namespace platform {

// A member added to one of these classes stays unbound until it is listed here too.
void BindRenderTypes() {
  // Entries looks a float up by name and yields a pointer to it, or null for a property never set,
  // so a lookup does not create one.
  BindRecord<Material::FloatProperty>("MaterialFloat")
      .Field("name", &Material::FloatProperty::name)
      .Field("value", &Material::FloatProperty::value);
  // A renderer's own floats by name: ShapeRenderer.material._Threshold.
  BindRecord<Material>("Material")
      .Field("color", &Material::color)
      .Field("floats", &Material::floats)
      .Entries<float>([](Material& material, std::string_view name) { return material.FindFloat(name); });

  // Main, View and the clip depths are left unbound; only the conversions and screen measures can
  // be called by name.
  BindComponent<Camera>("Camera")
      .Field("size", &Camera::size)
      .Field("nearClip", &Camera::nearClip)
      .Field("farClip", &Camera::farClip)
      .Field("background", &Camera::background)
      .Operation<&Camera::ScreenToWorld>("ScreenToWorld")
      .Operation<&Camera::WorldToScreen>("WorldToScreen")
      .Operation<&Camera::PixelWidth>("PixelWidth")
      .Operation<&Camera::PixelHeight>("PixelHeight")
      .Operation<&Camera::Aspect>("Aspect");

  // IsVisible reports what the last visibility pass found, so it can lag behind a renderer moved
  // since.
  BindComponent<ShapeRenderer>("ShapeRenderer")
      .Field("art", &ShapeRenderer::art)
      .Field("sortingOrder", &ShapeRenderer::sortingOrder)
      .Field("material", &ShapeRenderer::material)
      .Field("flipX", &ShapeRenderer::flipX)
      .Field("flipY", &ShapeRenderer::flipY)
      .Operation<&ShapeRenderer::SetFloat>("SetFloat")
      .Operation<&ShapeRenderer::GetFloat>("GetFloat")
      .Operation<&ShapeRenderer::IsVisible>("IsVisible");

  BindRecord<ParticleBurst>("ParticleBurst").Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
  using P = ParticleSystem;
  // The pool is taken when the component is created, so a later change to maxParticles does not
  // resize it. IsPlaying and IsEmitting differ once a non-looping cycle is over: emission has
  // ended, but the system counts as playing while its particles live. After Stop it no longer
  // does, even with ParticleCount above zero.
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
      .Operation<&P::Play>("Play")
      .Operation<&P::Stop>("Stop")
      .Operation<&P::IsPlaying>("IsPlaying")
      .Operation<&P::IsEmitting>("IsEmitting")
      .Operation<&P::ParticleCount>("ParticleCount")
      .Operation<&P::IsVisible>("IsVisible");
}

}  // namespace platform
