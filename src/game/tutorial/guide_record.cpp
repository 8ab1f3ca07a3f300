/*
 * Writes one section run's progress to a byte stream, and blanks the record on disposal so that no
 * values carry over.
 */
#include "game/tutorial/guide_record.h"

#include "framework/net/g_bytes_array.h"

void GuideRecord::sendRecordBytes(GBytesArray& out) const {
    // The reader depends on this order and these types; a field moved or inserted shifts
    // everything after it.
    out.writeInt(tutorial_id);
    out.writeUTF(tutorial_name);
    out.writeInt(tutorial_num);
    out.writeInt(tutorial_max);
    out.writeUTF(begin_time);
    out.writeInt(begin_time_second);
    out.writeInt(begin_role_level);
    out.writeInt(end_role_level);
    out.writeInt(vip_level);
    out.writeInt(use_time);
    out.writeInt(step_type);
}

void GuideRecord::onDispose() {
    tutorial_id = tutorial_num = tutorial_max = 0;
    tutorial_name.clear();
    begin_time.clear();
    begin_time_second = begin_role_level = end_role_level = vip_level = use_time = step_type = 0;
}
