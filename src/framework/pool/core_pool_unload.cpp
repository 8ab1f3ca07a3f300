// The keep-sets and the unloading operations: a fight's or a screen's files are released when it closes, except those
// that the top bar preloads for the line-up and the fight's two fixed effect sheets.
#include <algorithm>

#include "framework/pool/core_pool.h"
#include "framework/resources/load_manager.h"
#include "platform/numbers.h"

namespace {

// Gives "mag200.png" for "effect/mag200.png"; a url without a slash comes back whole.
std::string fileNameOf(const std::string& url) {
    size_t slash = url.rfind('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

// Skips -1, the mark of an absent id, so the keep-set never contains it. isAbleDispose relies on
// that for urls without an id.
void addOnce(std::vector<int32_t>& set, int32_t id) {
    if (id != -1 && std::find(set.begin(), set.end(), id) == set.end()) set.push_back(id);
}

bool contains(const std::vector<int32_t>& set, int32_t id) {
    return std::find(set.begin(), set.end(), id) != set.end();
}

}  // namespace

// For "effect/mag200.png" the prefix is found at 0 and is 10 long, the dot is at 13, and the three
// characters between them give 200.
int32_t CorePool::getRoleResID(const std::string& url) {
    size_t start = std::string::npos;
    for (const char* prefix : {"effect/mag", "role/c"}) {
        size_t at = url.rfind(prefix);
        if (at != std::string::npos) {
            start = at + std::char_traits<char>::length(prefix);
            break;
        }
    }
    size_t dot = url.rfind('.');
    // A dot that stands only before the id doesn't count: in "a.b/role/c12" the id starts at 10
    // but the dot is at 1, so the result is -1.
    if (start == std::string::npos || dot == std::string::npos || dot < start) return -1;
    return toInt32(static_cast<double>(parseInt64(std::string_view(url).substr(start, dot - start))));
}

const std::vector<int32_t>& CorePool::getRoleIDByTitlePlayerData(const TeamResList& inTeamResIDS) {
    tempInt.clear();
    // With no line-up yet the set is empty, and no skeleton is spared.
    if (!inTeamResIDS) return tempInt;
    for (const LineUpResources& hero : *inTeamResIDS) addOnce(tempInt, hero.resID);
    return tempInt;
}

const std::vector<int32_t>& CorePool::getRoleIconIDByTitlePlayerData(const TeamResList& inTeamResIDS) {
    tempInt.clear();
    if (!inTeamResIDS) return tempInt;
    for (const LineUpResources& hero : *inTeamResIDS) addOnce(tempInt, hero.urlIconID);
    return tempInt;
}

const std::vector<int32_t>& CorePool::getEffectIDByTitlePlayerData(const TeamResList& inTeamResIDS) {
    tempInt.clear();
    if (inTeamResIDS) {
        for (const LineUpResources& hero : *inTeamResIDS) {
            // Skills, and the effects of a skill, may be absent; the hero or skill then just adds
            // fewer ids.
            if (!hero.skill) continue;
            for (const LineUpResources::Skill& skill : *hero.skill) {
                addOnce(tempInt, skill.attackEffID);
                addOnce(tempInt, skill.attackProcessEffID);
                if (!skill.effect) continue;
                for (const LineUpResources::SkillEffect& effect : *skill.effect) {
                    addOnce(tempInt, effect.isEffectID);
                    addOnce(tempInt, effect.isAttackEffID);
                    addOnce(tempInt, effect.resID);
                }
            }
        }
    }
    // Stands outside the line-up test, so both ids are in the set even before the first line-up
    // message.
    addOnce(tempInt, EFFECT_ID_0);
    addOnce(tempInt, EFFECT_ID_1);
    return tempInt;
}

void CorePool::findNotDispose() {
    // The result is left in tempInt for isAbleDispose and disposeEffect. An unset slot counts as
    // having no line-up.
    getEffectIDByTitlePlayerData(slots.currentLineup ? slots.currentLineup() : TeamResList{});
}

// Tests against whichever set was collected last, so call findNotDispose first, with no other
// collector in between. A url without an id gives -1 and counts as disposable.
bool CorePool::isAbleDispose(const std::string& url) const {
    return !contains(tempInt, getRoleResID(url));
}

void CorePool::disposeOneSourceByFilter(const std::string& url, bool keep) {
    if (keep) {
        const std::string name = fileNameOf(url);
        TeamResList lineup = slots.currentLineup ? slots.currentLineup() : TeamResList{};
        // The file name picks the set, since an effect and a skeleton may share a number. With
        // keep, "effect/mag200.png" is spared whatever the line-up. A matching name refills
        // tempInt, so a set collected earlier is lost.
        if (name.starts_with("mag") && contains(getEffectIDByTitlePlayerData(lineup), getRoleResID(url))) return;
        if (name.starts_with("c") && contains(getRoleIDByTitlePlayerData(lineup), getRoleResID(url))) return;
    }
    LoadManager::getInstance().disposeByUrl(url);
}

void CorePool::disposeGFrameClipPool() {
    std::vector<ClipEntry> forgotten;  // destroyed after the walk
    auto& clips = frameClips.clips;
    for (size_t i = 0; i < clips.size();) {
        // True means free; taken clips stay listed. A free clip that someone still holds is
        // forgotten too and lives until that Ref goes.
        if (*clips[i].entry.active) {
            forgotten.push_back(std::move(clips[i]));
            // The index stays put, because the next clip has moved into this position.
            clips.erase(clips.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

// With keep, the caller must have filled tempInt with ids of the matching kind; without it the set
// is ignored and each clip whose file name has the prefix goes.
void CorePool::unloadClips(ClipList& list, const char* prefix, bool keep) {
    // Keeps the removed clips alive until the walk is over, so that no destructor runs while the
    // list is being changed.
    std::vector<ClipEntry> removed;
    auto& clips = list.clips;
    for (size_t i = 0; i < clips.size();) {
        const std::string url = clips[i].url();
        if (!fileNameOf(url).starts_with(prefix) || (keep && contains(tempInt, clips[i].id()))) {
            ++i;
            continue;
        }
        // Runs once per clip, so several clips of one file pass the same url again.
        LoadManager::getInstance().disposeByUrl(url);
        removed.push_back(std::move(clips[i]));
        clips.erase(clips.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void CorePool::disposeEffect(bool keep) {
    // Has to come first: it clears tempInt and would wipe out the standing ids added below.
    findNotDispose();
    // The top bar is built once per login, before the login road releases its files, and stands to the logout: its
    // clips would show nothing from then on. Screens load their own sheets each time they open.
    if (slots.standingEffects) {
        for (int32_t id : slots.standingEffects()) addOnce(tempInt, id);
    }
    unloadClips(frameClips, "mag", keep);
}

void CorePool::disposeRoleSource(bool keep) {
    // Replaces whatever ids tempInt held with skeleton ids, which are what the "c" files are
    // compared with.
    getRoleIDByTitlePlayerData(slots.currentLineup ? slots.currentLineup() : TeamResList{});
    unloadClips(boneClips, "c", keep);
}

void CorePool::disposePngRoleSource(bool keep) {
    // The flag is only passed on; no clip list is walked and no keep-set is collected here.
    LoadManager::getInstance().disposePNGRole(keep);
}
