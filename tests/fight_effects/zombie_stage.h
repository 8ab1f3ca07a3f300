#pragma once
// The set-up of a pushed campaign fight: the veteran's line-up against zombies of the journey's own, so that a journey
// on the real fight screen meets exactly the fighters it needs.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sandbox/modules.h"
#include "sandbox/wire.h"

namespace zombie_stage {

struct Zombie {
    int32_t code = 0;
    std::string name;
    int32_t level = 1;
    int32_t resID = 201;
    int32_t attack = 0, life = 0, speed = 40;
    std::vector<std::pair<int32_t, int32_t>> skills;  // id, level
};

// The set-up message with one zombie a lane, in the order given, each with defence 10.
inline sandbox::FieldWriter setup(const sandbox::Sandbox& server, const sandbox::PlayerState& player, int32_t stage,
                                  const std::vector<Zombie>& zombies) {
    sandbox::FieldWriter w;
    for (int talk = 0; talk < 2; ++talk) w.i32(0).i16(0).i8(0);
    w.i32(1).i32(stage).i16(1).i32(300).i32(1).i32(0);
    w.i8(0);
    sandbox::writeLineUpFighters(w, server, player);
    w.i8(static_cast<int32_t>(zombies.size()));
    for (size_t place = 0; place < zombies.size(); ++place) {
        const Zombie& z = zombies[place];
        sandbox::Fighter f;
        f.code = z.code;
        f.name = z.name;
        f.level = z.level;
        f.place = static_cast<int32_t>(place);
        f.resID = z.resID;
        f.monster = true;
        f.attack = z.attack;
        f.defence = 10;
        f.life = z.life;
        f.speed = z.speed;
        f.skills = z.skills;
        sandbox::writeFighter(w, f);
    }
    w.i8(0);
    return w;
}

}  // namespace zombie_stage
