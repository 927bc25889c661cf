/*
 * Compares the ground's left edge with the one last used in each frame and moves the object only
 * when they differ. Just x changes; y and z keep their values.
 */
#include "world/LeftEdgeAnchor.h"

#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/reflect/Bind.h"
#include "world/GroundController.h"

void LeftEdgeAnchor::Bind() {
  platform::BindComponent<LeftEdgeAnchor>("LeftEdgeAnchor").Field("ground", &LeftEdgeAnchor::ground);
}

void LeftEdgeAnchor::OnStart() { Anchor(); }

void LeftEdgeAnchor::OnFrame() {
  if (ground->bottomLeft.x != anchoredTo_) Anchor();
}

void LeftEdgeAnchor::Anchor() {
  anchoredTo_ = ground->bottomLeft.x;
  platform::Transform& transform = GetTransform();
  glm::vec3 position = transform.Position();
  const auto* box = GetObject().GetComponent<platform::BoxCollider>();
  // Without a box the position itself goes on the edge; with a half width of 2 and an edge at -10,
  // x becomes -12.
  const float halfWidth = box ? box->Bounds().extents.x : 0.0f;
  position.x = ground->bottomLeft.x - halfWidth;
  transform.SetPosition(position);
}
