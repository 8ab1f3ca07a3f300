#pragma once
// What a screen or board builds for one showing, kept in one list and disposed together, newest first, so a screen
// does not dispose its parts one by one. BaseView and BasePopBoard each hold one that their onDispose empties.
#include <vector>

#include "platform/lifetime.h"

class BuildScope {
  public:
    // A part that did not come (null) is handed back and not kept.
    template <class T>
    Ref<T> keep(Ref<T> part) {
        if (part) parts_.push_back(part);
        return part;
    }
    // Ends every part kept so far; the scope can be filled again.
    void dispose();
    // Ends one kept part before the rest, so that the scope does not end it a second time.
    void disposeOne(const BaseObject* part);
    // Every part kept so far, oldest first.
    const std::vector<Ref<BaseObject>>& parts() const { return parts_; }
    bool empty() const { return parts_.empty(); }

  private:
    std::vector<Ref<BaseObject>> parts_;
};
