#pragma once
// CorePool: where objects that the program makes in numbers wait for reuse. Objects are taken by C++ type and given
// back by their own dispose(); the pool never disposes what it made.
//
// A pooled class is made without arguments and has a public `bool active = true` (true means free). Its dispose()
// resets every field and sets `active` to true as its last step; in a class tree the base class does that step.
// A pooled class may also be made directly: such an object never enters the pool and keeps `active` true.
//
// A take skips a free object that a Ref outside the pool still holds (a holder that kept it, a scope, the frame):
// handing it out would let that holder read or reset its next user's data.
#include <cassert>
#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/lifetime.h"

template <class T>
concept Poolable = std::derived_from<T, BaseObject> && std::default_initializable<T> && requires(T& obj) {
    { obj.active } -> std::same_as<bool&>;
};

class CorePool {
  public:
    static CorePool& getInstance();

    // The oldest free instance of T, or a new one; marked taken.
    template <Poolable T>
    Ref<T> getInstanceFromPool() {
        std::vector<Entry>& list = pool[std::type_index(typeid(T))];
        for (Entry& entry : list) {
            if (entry.isTakeable()) return take<T>(entry);
        }
        list.push_back(make<T>());
        return take<T>(list.back());
    }

    // Forgets every free object of every type; taken ones stay listed. A forgotten object dies with its last Ref.
    void disposePool();

    // Fills the attack list with 200 free records when it is empty.
    template <Poolable A>
    void initAttackPool() {
        checkAttackType<A>();
        if (!attackPool.empty()) return;
        for (int i = 0; i < kAttackPoolFill; ++i) attackPool.push_back(make<A>());
    }
    // Walks the attack list from its end: the last free record, or a new one; marked taken.
    template <Poolable A>
    Ref<A> getAttackFromPool() {
        checkAttackType<A>();
        for (size_t i = attackPool.size(); i-- > 0;) {
            if (attackPool[i].isTakeable()) return take<A>(attackPool[i]);
        }
        attackPool.push_back(make<A>());
        return take<A>(attackPool.back());
    }
    // Disposes every attack record, last to first, and empties the list.
    void disposeAttack();

    // What the pool holds (free and taken), for the loading checks and tests.
    template <Poolable T>
    size_t pooledCount() const {
        auto it = pool.find(std::type_index(typeid(T)));
        return it == pool.end() ? 0 : it->second.size();
    }
    size_t attackCount() const { return attackPool.size(); }

    static constexpr int kAttackPoolFill = 200;

  private:
    struct Entry {
        std::shared_ptr<void> object;  // the pool's own reference
        BaseObject* base = nullptr;
        bool* active = nullptr;
        bool isTakeable() const { return *active && object.use_count() == 1; }
    };

    template <class T>
    static Entry make() {
        Ref<T> obj = makeRef<T>();
        T* raw = obj.get();
        return Entry{std::static_pointer_cast<void>(std::move(obj)), raw, &raw->active};
    }
    template <class T>
    static Ref<T> take(Entry& entry) {
        *entry.active = false;
        return std::static_pointer_cast<T>(entry.object);
    }
    template <class A>
    void checkAttackType() {
        if (!attackType) attackType = std::type_index(typeid(A));
        assert(*attackType == std::type_index(typeid(A)) && "one attack record type");
    }

    std::unordered_map<std::type_index, std::vector<Entry>> pool;
    std::vector<Entry> attackPool;
    std::optional<std::type_index> attackType;
};
