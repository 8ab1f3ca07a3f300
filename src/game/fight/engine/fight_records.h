#pragma once
// Fight records come from the object pool; every record that comes back from a dispose() holds the initial value
// in every field, so a new use never sees an old fighter's values.
#include "framework/pool/core_pool.h"
#include "platform/lifetime.h"

template <Poolable T>
Ref<T> takeRecord() {
    return CorePool::getInstance().getInstanceFromPool<T>();
}

// The owning reference of an object that lives in a Ref, or null; held while a call may drop the last owner.
template <class T>
Ref<T> selfRef(T* obj) {
    return std::static_pointer_cast<T>(obj->weak_from_this().lock());
}
