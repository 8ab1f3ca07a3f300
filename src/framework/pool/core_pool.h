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
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/lifetime.h"

template <class T>
concept Poolable = std::derived_from<T, BaseObject> && std::default_initializable<T> && requires(T& obj) {
    { obj.active } -> std::same_as<bool&>;
};

// One hero of the player's line-up, as far as the unloading operations need it (-1 marks an absent id).
// A frame clip or skeleton clip: pooled, and keeping the url of its file and that file's id after its dispose().
template <class T>
concept PooledClip = Poolable<T> && requires(T& clip) {
    { clip.res_url } -> std::convertible_to<std::string>;
    { clip.resID } -> std::convertible_to<int32_t>;
};

struct LineUpResources {
    struct SkillEffect {
        int16_t resID = -1;
        int16_t isEffectID = -1;
        int16_t isAttackEffID = -1;
    };
    struct Skill {
        int16_t attackEffID = -1;
        int16_t attackProcessEffID = -1;
        std::optional<std::vector<SkillEffect>> effect;
    };
    int32_t gameID = 0;
    int16_t resID = -1;      // skeleton "role/c" + id + ".fca"
    int16_t urlIconID = -1;  // icon "icon/" + id + ".png"
    std::optional<std::vector<Skill>> skill;
};
using TeamResList = std::optional<std::vector<LineUpResources>>;  // absent until the first line-up message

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
        for (int i = 0; i < ATTACK_POOL_FILL; ++i) attackPool.push_back(make<A>());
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

    // The typed lists of frame clips and skeleton clips. The clip classes live with the widgets, so a take names
    // its class; each list holds one class.
    template <PooledClip C>
    Ref<C> getGFrameClip() {
        return takeClip<C>(frameClips);
    }
    template <PooledClip C>
    Ref<C> getGBoneClip() {
        return takeClip<C>(boneClips);
    }
    // Forgets every free frame clip.
    void disposeGFrameClipPool();
    // Releases the effect sheets of the frame clips and the role skeletons of the skeleton clips, sparing, with the
    // keep flag, the line-up's; the clips of released files leave their list, taken or free. A taken one stays
    // valid for its holder and is destroyed once the holder lets go.
    void disposeEffect(bool keep = true);
    void disposeRoleSource(bool keep = true);
    size_t frameClipCount() const { return frameClips.clips.size(); }
    size_t boneClipCount() const { return boneClips.clips.size(); }

    // The keep-set: ids of the line-up's files, which the unloading operations spare. Each collector clears and
    // refills the one list and returns it; a result holds until the next call of any of them.
    const std::vector<int32_t>& getRoleIDByTitlePlayerData(const TeamResList& inTeamResIDS);
    const std::vector<int32_t>& getRoleIconIDByTitlePlayerData(const TeamResList& inTeamResIDS);
    // Also, always, the fight screen's two fixed effect sheets.
    const std::vector<int32_t>& getEffectIDByTitlePlayerData(const TeamResList& inTeamResIDS);
    void findNotDispose();
    bool isAbleDispose(const std::string& url) const;
    // Releases one file unless, with the keep flag, the line-up's effect or skeleton ids spare it.
    void disposeOneSourceByFilter(const std::string& url, bool keep = true);
    void disposePngRoleSource(bool keep = true);
    // Several screens call it as they close; the pool specifies that it does nothing.
    void disposeIconSource() {}

    // The id in "effect/mag" + id + "." or "role/c" + id + "."; -1 for any other url.
    static int32_t getRoleResID(const std::string& url);

    static constexpr int32_t EFFECT_ID_0 = 200;  // the fight screen's fixed effect sheets
    static constexpr int32_t EFFECT_ID_1 = 304;

    // What the pool asks of the layers above it; app/wiring.cpp fills it.
    struct Slots {
        std::function<TeamResList()> currentLineup;  // inTeamResIDS of the player record
        // The effect sheets that parts standing across screens show (the top bar's), which the release of effect
        // sheets spares.
        std::function<std::vector<int32_t>()> standingEffects;
    };
    Slots slots;

    // What the pool holds (free and taken), for the loading checks and tests.
    template <Poolable T>
    size_t pooledCount() const {
        auto it = pool.find(std::type_index(typeid(T)));
        return it == pool.end() ? 0 : it->second.size();
    }
    size_t attackCount() const { return attackPool.size(); }

    static constexpr int ATTACK_POOL_FILL = 200;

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
    struct ClipEntry {
        Entry entry;
        std::function<std::string()> url;
        std::function<int32_t()> id;
    };
    struct ClipList {
        std::vector<ClipEntry> clips;
        std::optional<std::type_index> type;
    };
    template <class C>
    static Ref<C> takeClip(ClipList& list) {
        if (!list.type) list.type = std::type_index(typeid(C));
        assert(*list.type == std::type_index(typeid(C)) && "one clip class per list");
        for (ClipEntry& clip : list.clips) {
            if (clip.entry.isTakeable()) return take<C>(clip.entry);
        }
        Entry made = make<C>();
        C* raw = static_cast<C*>(made.object.get());
        list.clips.push_back({std::move(made), [raw] { return std::string(raw->res_url); },
                              [raw] { return static_cast<int32_t>(raw->resID); }});
        return take<C>(list.clips.back().entry);
    }
    void unloadClips(ClipList& list, const char* prefix, bool keep);

    template <class A>
    void checkAttackType() {
        if (!attackType) attackType = std::type_index(typeid(A));
        assert(*attackType == std::type_index(typeid(A)) && "one attack record type");
    }

    std::unordered_map<std::type_index, std::vector<Entry>> pool;
    std::vector<Entry> attackPool;
    std::optional<std::type_index> attackType;
    std::vector<int32_t> tempInt;
    ClipList frameClips;
    ClipList boneClips;
};
