#pragma once
// The lifetime model shared by every layer.
//
// - dispose() resets an object and may be called twice; it never frees memory.
// - Owners hold a Ref<T> (shared). A parent owns its children; a child only points at its parent.
// - Anything that can outlive its object holds a Handle<T>: it reads as empty after dispose(), also when a pool has
//   handed the object out again, because every dispose() starts a new use number.
// - Whatever is being called is kept alive until the frame ends (keepUntilFrameEnd).
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <class T>
using Ref = std::shared_ptr<T>;

template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

class BaseObject : public std::enable_shared_from_this<BaseObject> {
  public:
    BaseObject() = default;
    BaseObject(const BaseObject&) = delete;
    BaseObject& operator=(const BaseObject&) = delete;
    virtual ~BaseObject() = default;

    // Resets the object and ends its current use. Subclasses reset their state in onDispose().
    void dispose() {
        onDispose();
        ++useNumber_;
    }
    virtual void backToInitState() {}

    uint32_t useNumber() const { return useNumber_; }

  protected:
    // Chain to the base class's onDispose() when overriding.
    virtual void onDispose() {}

  private:
    uint32_t useNumber_ = 1;
};

// A weak reference to one use of an object.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const Ref<T>& ref) : ptr_(ref), use_(ref ? ref->useNumber() : 0) {}
    // From a raw object that lives in a Ref; empty when it does not.
    explicit Handle(T* obj) {
        if (!obj) return;
        auto shared = obj->weak_from_this().lock();
        if (!shared) return;
        ptr_ = std::static_pointer_cast<T>(std::const_pointer_cast<BaseObject>(shared));
        use_ = obj->useNumber();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : ptr_(other.weak()), use_(other.use()) {}

    // The object while this use lasts, else null.
    Ref<T> lock() const {
        Ref<T> obj = ptr_.lock();
        if (obj && obj->useNumber() == use_) return obj;
        return nullptr;
    }
    T* get() const {
        T* obj = ptr_.lock().get();
        return obj && obj->useNumber() == use_ ? obj : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    void reset() {
        ptr_.reset();
        use_ = 0;
    }

    const std::weak_ptr<T>& weak() const { return ptr_; }
    uint32_t use() const { return use_; }

  private:
    std::weak_ptr<T> ptr_;
    uint32_t use_ = 0;
};

template <class T>
Handle<T> handleOf(T* obj) {
    return Handle<T>(obj);
}

// Binds a callback to one use of an object: after the object's dispose() the callback does nothing.
template <class T, class F>
auto guarded(const Handle<T>& handle, F fn) {
    return [handle, fn = std::move(fn)](auto&&... args) {
        if (Ref<T> obj = handle.lock()) fn(*obj, std::forward<decltype(args)>(args)...);
    };
}

// Keeps objects alive until the current frame ends; the frame loop calls releaseFrameKeeps() last.
void keepUntilFrameEnd(std::shared_ptr<const void> obj);
void releaseFrameKeeps();
size_t frameKeepCount();
