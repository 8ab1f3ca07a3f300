#include "framework/screens/build_scope.h"

#include <algorithm>

void BuildScope::dispose() {
    // A list of its own first: disposing a part may run code that keeps more.
    std::vector<Ref<BaseObject>> parts = std::move(parts_);
    parts_.clear();
    for (size_t i = parts.size(); i-- > 0;) parts[i]->dispose();
}

void BuildScope::disposeOne(const BaseObject* part) {
    const auto kept =
        std::find_if(parts_.begin(), parts_.end(), [part](const Ref<BaseObject>& p) { return p.get() == part; });
    if (kept == parts_.end()) return;
    Ref<BaseObject> ending = *kept;
    parts_.erase(kept);
    ending->dispose();
}
