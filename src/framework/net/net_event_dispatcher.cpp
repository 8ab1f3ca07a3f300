/*
 * Keeps listeners in a flat list and calls those of a type in the order they were added. Type and
 * owner together identify an entry, and the owner is compared by address alone.
 */
#include "framework/net/net_event_dispatcher.h"

#include <algorithm>
#include <memory>

void NetEventDispatcher::addEventListener(const std::string& type, const void* owner, std::function<void()> listener) {
    // A repeated registration is ignored and the first listener stays; to replace it, remove it
    // first.
    if (hasEventListener(type, owner)) return;
    entries_.push_back({type, owner, std::move(listener)});
}

void NetEventDispatcher::removeEventListener(const std::string& type, const void* owner) {
    std::erase_if(entries_, [&](const Entry& e) { return e.type == type && e.owner == owner; });
}

bool NetEventDispatcher::hasEventListener(const std::string& type, const void* owner) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.type == type && e.owner == owner; });
}

void NetEventDispatcher::dispatchEvent(const std::string& type) {
    // On a copy: the listeners of this event are those present when it fired, less any removed meanwhile.
    std::vector<std::pair<const void*, std::function<void()>>> now;
    for (const Entry& e : entries_) {
        if (e.type == type) now.emplace_back(e.owner, e.listener);
    }
    for (auto& [owner, listener] : now) {
        // Asked again before each call, because an earlier listener may have removed this one.
        if (hasEventListener(type, owner)) listener();
    }
}
