#pragma once
// One section run's progress, as the server receives it in ROLE_GUIDE: the fields in wire order.
#include <cstdint>
#include <string>

#include "platform/lifetime.h"

class GBytesArray;

class GuideRecord : public BaseObject {
  public:
    int32_t tutorial_id = 0;
    std::string tutorial_name;
    int32_t tutorial_num = 0;
    int32_t tutorial_max = 0;
    std::string begin_time;  // local "YYYY-MM-DD hh:mm:ss"
    int32_t begin_time_second = 0;
    int32_t begin_role_level = 0;
    int32_t end_role_level = 0;
    int32_t vip_level = 0;
    int32_t use_time = 0;
    int32_t step_type = 0;  // 0 open, 1 closed

    void sendRecordBytes(GBytesArray& out) const;

  protected:
    void onDispose() override;
};
