#pragma once
// The spar board singleton; the post-login state gives its data a new spar list.
#include <cstdint>
#include <string>
#include <vector>

struct SparInfo {
    int32_t position = 0;
    std::string name;
    int32_t quality = 0;
    int32_t star = 0;
};

struct SparList {
    int32_t size = 0;
    std::vector<SparInfo> spar;
};

class SparTips {
  public:
    static SparTips& getInstance();
    SparList data;
};
