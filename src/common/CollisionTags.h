#pragma once
// The tags and names by which receivers of collision messages tell what touched what.

namespace CollisionTags {

inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kGround = "Ground";
inline constexpr const char* kEnemy = "Enemy";
inline constexpr const char* kKillZone = "KillZone";
inline constexpr const char* kPowerup = "Powerup";
inline constexpr const char* kProjectile = "Projectile";
inline constexpr const char* kMeteorName = "Meteor";

// Every tag above, for what is made for each at the start.
inline constexpr const char* kAllTags[] = {kPlayer, kGround, kEnemy, kKillZone, kPowerup, kProjectile};

}  // namespace CollisionTags
