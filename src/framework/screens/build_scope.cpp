#include "framework/screens/build_scope.h"

void BuildScope::dispose() {
    // A list of its own first: disposing a part may run code that keeps more.
    std::vector<Ref<BaseObject>> parts = std::move(parts_);
    parts_.clear();
    for (size_t i = parts.size(); i-- > 0;) parts[i]->dispose();
}
