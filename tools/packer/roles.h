#pragma once
// Roles: one jointed rig (head, torso, arms, legs, weapon) facing right, drawn in a look and animated in every
// action that the fights and screens play.
#include <map>
#include <string>

#include "display/skeleton/skeleton_data.h"

namespace pack {

struct RoleSpec {
    int id = 0;
    std::string kind;  // "hero" or "zombie"
    std::string look;
    // The figure's size against the common rig: a boss stands taller, at scale 1 on its screens.
    int sizePercent = 100;
};

bool isRoleLook(const std::string& kind, const std::string& look);
// The skeleton (named "c" + id) with its part atlas, and the animation config of its file.
skeleton::SkeletonData buildRole(const RoleSpec& entry);
std::map<std::string, int32_t> roleConfig(const RoleSpec& entry);

}  // namespace pack
