#pragma once
// The few columns of the packed data tables that the sandbox must agree on with the client: what a stage gives and
// what an item is called. Read from the same package the client reads.
#include <cstdint>
#include <map>
#include <string>

namespace sandbox {

struct StageRow {
    int32_t id = 0, type = 0, energy = 0, money = 0;
};

struct ItemRow {
    std::string name;
    int32_t icon = 0, quality = 2;
};

class Tables {
  public:
    // Reads txt/stage, txt/item and txt/equip of the package; throws std::runtime_error naming the file it cannot use.
    void load(const std::string& packageDir);
    bool loaded() const { return !stages_.empty(); }
    const StageRow* stage(int32_t id) const;
    // Items and equipment; a code in neither reads as a nameless row.
    ItemRow item(int32_t code) const;

  private:
    std::map<int32_t, StageRow> stages_;
    std::map<int32_t, ItemRow> items_;
};

}  // namespace sandbox
