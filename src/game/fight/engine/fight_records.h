#pragma once
// Records taken from the pool. Until the object pool is linked in, they are made here; every record that comes
// back from a dispose() holds the initial value in every field, so a new use never sees an old fighter's values.
#include "platform/lifetime.h"

template <class T>
Ref<T> takeRecord() {
    Ref<T> record = makeRef<T>();
    record->active = false;
    return record;
}

// The owning reference of an object that lives in a Ref, or null; held while a call may drop the last owner.
template <class T>
Ref<T> selfRef(T* obj) {
    return std::static_pointer_cast<T>(obj->weak_from_this().lock());
}
