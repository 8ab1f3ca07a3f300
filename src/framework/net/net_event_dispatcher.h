#pragma once
// Named events without payload, such as the socket's "CONNECT". A listener is keyed by its owner, so that adding it
// twice keeps one; listeners may remove themselves (or others) while the event runs.
#include <functional>
#include <string>
#include <vector>

class NetEventDispatcher {
  public:
    void addEventListener(const std::string& type, const void* owner, std::function<void()> listener);
    void removeEventListener(const std::string& type, const void* owner);
    bool hasEventListener(const std::string& type, const void* owner) const;
    void dispatchEvent(const std::string& type);

  private:
    struct Entry {
        std::string type;
        const void* owner;
        std::function<void()> listener;
    };
    std::vector<Entry> entries_;
};
