/*
 * Describes three plain records to the binding layer, pairing a name with each bound member. They
 * are records and not components, so one free function binds them all through BindRecord.
 */
#include "world/WorldRecords.h"

#include "platform/reflect/Bind.h"

void BindWorldRecords() {
  using CommonObjectModel::Segment;
  // The strings are separate from the members: renaming a member leaves its bound name as it was
  // until the string is changed too.
  platform::BindRecord<Segment>("Segment")
      .Field("segmentPiece", &Segment::segmentPiece)
      .Field("difficulty", &Segment::difficulty)
      .Field("active", &Segment::active)
      .Field("segmentEnemies", &Segment::segmentEnemies);
  platform::BindRecord<BackgroundSegmentObject>("BackgroundSegmentObject")
      .Field("layer", &BackgroundSegmentObject::layer)
      .Field("segment", &BackgroundSegmentObject::segment)
      .Field("speedModifier", &BackgroundSegmentObject::speedModifier);
  platform::BindRecord<BackgroundFlyingEnemy>("BackgroundFlyingEnemy")
      .Field("pointer", &BackgroundFlyingEnemy::pointer)
      .Field("fromPoint", &BackgroundFlyingEnemy::fromPoint)
      .Field("toPoint", &BackgroundFlyingEnemy::toPoint)
      .Field("speed", &BackgroundFlyingEnemy::speed)
      .Field("reachedGoal", &BackgroundFlyingEnemy::reachedGoal)
      .Field("side", &BackgroundFlyingEnemy::side);
}
