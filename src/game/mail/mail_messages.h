#pragma once
// The mail module's wire: the list of mails, the state byte, and the four requests. Each writer writes the command,
// then the fields.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/net/g_bytes_array.h"
#include "platform/lifetime.h"

struct MailItem {
    int32_t icon = 0;
    std::string name;
    int32_t quality = 0;
    int32_t code = 0;
    int32_t num = 0;
};

// One mail. `gold` is gold coins here and `vcoin` diamonds.
struct MailRecord {
    std::string id;
    std::string name;
    bool state = false;  // viewed
    bool appendix = false;
    std::string time;
    std::string content;
    int32_t gold = 0;
    int32_t vcoin = 0;
    int32_t swexp = 0;
    int32_t num = 0;
    std::vector<MailItem> item;
};

// Reads a list whole into the given records, reusing them in place; a short message changes nothing.
void readMailList(GBytesArray& in, std::vector<Ref<MailRecord>>& arr);

void writeMailRequest(GBytesArray& out, int32_t command);
void writeMailIdRequest(GBytesArray& out, int32_t command, const std::string& id);
