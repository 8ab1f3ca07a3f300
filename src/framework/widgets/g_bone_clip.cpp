/*
 * Plays one role's skeleton figure, chosen by url, and passes its loop and completion events to
 * the owner's callbacks. init() takes the role's settings and armature from the factory, puts the
 * armature on the shared world clock, starts the first action and attaches the listeners. Without
 * a factory or armature the clip stays empty, and its accessors return null while play() and
 * stop() do nothing.
 */
#include "framework/widgets/g_bone_clip.h"

#include "framework/pool/core_pool.h"
#include "framework/resources/load_manager.h"
#include "platform/numbers.h"

GBoneClip::~GBoneClip() = default;

int32_t GBoneClip::getRoleResID(const std::string& url) {
    return CorePool::getRoleResID(url);
}

void GBoneClip::init(const Ref<SkeletonExtendFactory>& skeletons, const std::string& url) {
    // A clip given another role drops the figure it had.
    if (armature) {
        // Listeners are removed through armature, so this must happen before the pointer is
        // cleared.
        stopListening();
        armature->dispose();
        armature = nullptr;
    }
    res_url = url;
    resID = getRoleResID(url);
    resName = LoadManager::getFileName(url);
    factory = skeletons;
    animationConfig.clear();
    if (!factory) return;
    if (const SkeletonExtendFactory::AnimationConfig* config = factory->getAnimationConfig(resName)) {
        animationConfig = *config;
    }
    // The configured offset is negated: 120 places the figure at -120, and a missing key gives 0.
    // Negating as a double avoids the overflow that the smallest int32_t would cause.
    offsetx = toInt32(-double(value("offsetX")));
    offsety = toInt32(-double(value("offsetY")));
    armature = factory->buildArmature(resName);
    if (!armature) return;
    skeleton::WorldClock::clock().add(armature);
    armature->animation().play(FIRST_ACTION);
    armature->display()->setPosition(offsetx, offsety);
    addPlayOnceEvent();
}

void GBoneClip::stopListening() {
    if (!armature) return;
    armature->removeEventListener(loopListener_);
    armature->removeEventListener(completeListener_);
    loopListener_ = 0;
    completeListener_ = 0;
}

// Old listeners go first, so repeated calls never fire a callback twice. A listener is added only
// for a callback that is set now; one set later on an empty slot needs another call here.
void GBoneClip::addPlayOnceEvent() {
    if (!armature) return;
    stopListening();
    // Bound to this use of the clip: a clip given back to the pool hears nothing more.
    Handle<GBoneClip> self(this);
    if (playOnceFunc) {
        loopListener_ =
            armature->addEventListener(skeleton::ArmatureEvent::LoopComplete,
                                       guarded(self, [](GBoneClip& clip, skeleton::Armature&, const std::string&) {
                                           // Runs a copy, because the callback may dispose the
                                           // clip or replace playOnceFunc while it is still
                                           // running.
                                           std::function<void()> fn = clip.playOnceFunc;
                                           if (fn) fn();
                                       }));
    }
    if (playOverFunc) {
        completeListener_ =
            armature->addEventListener(skeleton::ArmatureEvent::Complete,
                                       guarded(self, [](GBoneClip& clip, skeleton::Armature&, const std::string&) {
                                           std::function<void()> fn = clip.playOverFunc;
                                           if (fn) fn();
                                       }));
    }
}

Ref<display::Container> GBoneClip::getDisplay() const {
    return armature ? armature->display() : nullptr;
}

skeleton::AnimationState* GBoneClip::getAnimation() const {
    return armature ? &armature->animation() : nullptr;
}

void GBoneClip::play() {
    if (armature) armature->animation().resume();
}

void GBoneClip::stop() {
    if (armature) armature->animation().stop();
}

int32_t GBoneClip::value(const std::string& key) const {
    auto it = animationConfig.find(key);
    return it == animationConfig.end() ? 0 : it->second;
}

// A count of 3 reads prefix0, prefix1 and prefix2. Missing keys give 0, so positions still match
// the numbers; a count of 0 or less gives an empty list.
std::vector<int32_t> GBoneClip::numbered(const std::string& prefix, int32_t count) const {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < count; ++i) out.push_back(value(prefix + std::to_string(i)));
    return out;
}

void GBoneClip::onDispose() {
    stopListening();
    if (armature) {
        // Taken off the clock before it is disposed, so the clock does not go on advancing a
        // disposed armature.
        skeleton::WorldClock::clock().remove(armature.get());
        armature->dispose();
    }
    armature = nullptr;
    factory = nullptr;
    playOnceFunc = nullptr;
    playOverFunc = nullptr;
    animationConfig.clear();
    offsetx = 0;
    offsety = 0;
    active = true;
}
