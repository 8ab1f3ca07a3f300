#pragma once
// The seven-day training board; the post-login state gives it the ids that carry a dot.
#include <cstdint>
#include <vector>

class NewTask {
  public:
    static NewTask& getInstance();
    std::vector<int32_t> redArr;
};
