#pragma once
// What a player can read off an enemy: the hits left of every flyer and the meteor, and of the boss in
// play. Named once as the health source of the script commands that list what is seen.

#include "platform/script/SeenHealth.h"

void ListEnemyHealth(platform::HealthList& out);
