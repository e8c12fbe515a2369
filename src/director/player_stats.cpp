/*
 * Clears and totals the counters: StackStats has to run before ResetStats or the round is lost,
 * and running it twice counts the round twice.
 */
#include "director/player_stats.h"

void PlayerStats::Initialize() { *this = {.networkID = networkID}; }

void PlayerStats::ResetStats() {
    money = kill = assist = headShot = specialZombie = heal = 0;
    damage = stun = 0;
    isAlive = false;
}

void PlayerStats::StackStats() {
    moneyStack += money;
    killStack += kill;
    assistStack += assist;
    damageStack += damage;
    stunStack += stun;
    headShotStack += headShot;
    specialZombieStack += specialZombie;
    healStack += heal;
}
