#pragma once
// What the camp war module keeps: each account's camp and each city's owner.
#include <cstdint>
#include <map>
#include <string>

namespace sandbox {

struct WarState {
    std::map<std::string, int32_t> camps;  // 0 until the account joins
    std::map<int32_t, int32_t> owners = {{1, 1}, {2, 1}, {3, 0}, {4, 0}, {5, 2}, {6, 2}};
};

}  // namespace sandbox
