/*
 * Plays keyed animations on a bone hierarchy and writes the result to flat images, all direct
 * children of one container. Each clock step moves the animation time, recomputes the bones from
 * parent to child, and only then runs the event listeners. Playing an animation poses the figure
 * at once, without waiting for the clock. The serial number ties these parts together: play and
 * disposal raise it, and event delivery stops as soon as it differs from the value it started
 * with.
 */
#include "display/skeleton/armature.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "display/skeleton/factory.h"

namespace skeleton {
namespace {

constexpr double DEGREES = std::numbers::pi / 180;
constexpr int MAX_LOOPS_PER_STEP = 1000;  // a huge step cannot spin forever on a very short animation

// Rotation is blended as a plain number of degrees: from 350 to 10 it turns back through 180, not
// forward across 0.
Transform lerp(const Transform& a, const Transform& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.rotation + (b.rotation - a.rotation) * t,
            a.scaleX + (b.scaleX - a.scaleX) * t, a.scaleY + (b.scaleY - a.scaleY) * t};
}

// The key pose of a track at a frame position, with its alpha.
std::pair<Transform, float> sample(const Track& track, double frame) {
    Transform identity{0, 0, 0, 1, 1};
    if (track.keys.empty()) return {identity, 1};
    if (frame <= track.keys.front().frame) return {track.keys.front().pose, track.keys.front().alpha};
    // Finds the first key at or after the frame and blends from the one before: with keys at 0 and
    // 10, frame 4 gives t = 0.4. Of two keys on one frame, the first holds at that frame and the
    // second starts the next stretch, which makes a jump. Keys must be in frame order.
    for (size_t i = 1; i < track.keys.size(); ++i) {
        const Key& k1 = track.keys[i];
        if (frame <= k1.frame) {
            const Key& k0 = track.keys[i - 1];
            int span = k1.frame - k0.frame;
            float t = span > 0 ? static_cast<float>((frame - k0.frame) / span) : 1.0f;
            return {lerp(k0.pose, k1.pose, t), k0.alpha + (k1.alpha - k0.alpha) * t};
        }
    }
    return {track.keys.back().pose, track.keys.back().alpha};
}

// Scales first, then rotates, then moves; the rotation comes in degrees.
display::Matrix matrixOf(const Transform& t) {
    double r = t.rotation * DEGREES, cs = std::cos(r), sn = std::sin(r);
    return {cs * t.scaleX, sn * t.scaleX, -sn * t.scaleY, cs * t.scaleY, t.x, t.y};
}

}  // namespace

bool AnimationState::hasAnimation(const std::string& name) const {
    for (const Animation& a : owner_.data_->animations) {
        if (a.name == name) return true;
    }
    return false;
}

bool AnimationState::play(const std::string& name, int playTimes, double fadeIn) {
    const Animation* found = nullptr;
    for (const Animation& a : owner_.data_->animations) {
        if (a.name == name) found = &a;
    }
    if (!found) return false;
    // Must be saved before pose() below overwrites current_. It holds the pose as last shown, so a
    // play in the middle of a fade starts from the half-blended figure.
    owner_.fadeFrom_ = owner_.current_;
    anim_ = found;
    name_ = name;
    // A negative count takes the data's default: 0 (endless) for a looping animation, 1 for the
    // others.
    playTimes_ = playTimes < 0 ? (found->loop ? 0 : 1) : playTimes;
    loopsDone_ = 0;
    time_ = 0;
    fadeIn_ = fadeIn > 0 && anim_ ? fadeIn : 0;
    fadeTime_ = 0;
    playing_ = true;
    complete_ = false;
    ++serial_;
    owner_.pose();
    return true;
}

void AnimationState::stop() {
    playing_ = false;
}

void AnimationState::resume() {
    // A completed animation stays at its end; only play() starts it again.
    if (anim_ && !complete_) playing_ = true;
}

// Keeps a plain pointer to the factory and asks it for the atlas generation on later steps, so the
// factory must outlive the armature's use.
Armature::Armature(Factory& factory, std::shared_ptr<const SkeletonData> data)
    : factory_(&factory), data_(std::move(data)) {
    display_ = makeRef<display::Container>();
    const size_t n = data_->bones.size();
    images_.resize(n);
    current_.resize(n);
    currentAlpha_.assign(n, 1);
    for (size_t i = 0; i < n; ++i) current_[i] = Transform{0, 0, 0, 1, 1};
    fadeFrom_ = current_;
    // Draw order: by the bone's order, then by its index.
    std::vector<size_t> order;
    for (size_t i = 0; i < n; ++i) {
        if (!data_->bones[i].part.empty()) order.push_back(i);
    }
    // Children are added in this order, which becomes the drawing order, while images_ stays
    // indexed by bone.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return data_->bones[a].drawOrder < data_->bones[b].drawOrder; });
    for (size_t i : order) {
        auto image = makeRef<display::Image>();
        image->setTouchableDefault(false);
        images_[i] = image;
        display_->addChild(image);
    }
    refreshParts();
    pose();
}

Armature::~Armature() = default;

const std::string& Armature::name() const {
    return data_->name;
}

void Armature::refreshParts() {
    atlasGeneration_ = factory_->atlasGeneration();
    const Atlas* atlas = factory_->atlas(data_->name);
    for (size_t i = 0; i < images_.size(); ++i) {
        if (!images_[i]) continue;
        const Bone& bone = data_->bones[i];
        // Stays null when the atlas or the part is not there; the image keeps its place and can
        // get its texture at a later refresh.
        Ref<display::Texture> texture;
        if (atlas) {
            auto it = atlas->parts.find(bone.part);
            if (it != atlas->parts.end()) texture = it->second;
        }
        images_[i]->setTexture(texture);
        images_[i]->readjustSize();
        images_[i]->setPivot(bone.partPivotX, bone.partPivotY);
    }
}

void Armature::pose() {
    if (!data_) return;
    const size_t n = data_->bones.size();
    std::vector<const Track*> tracks(n, nullptr);
    const Animation* anim = animation_.anim_;
    double frame = 0;
    if (anim) {
        frame = animation_.time_ * anim->frameRate;
        // A bone without a track keeps its rest pose; if two tracks name the same bone, the later
        // one counts.
        for (const Track& t : anim->tracks) {
            if (t.bone >= 0 && static_cast<size_t>(t.bone) < n) tracks[static_cast<size_t>(t.bone)] = &t;
        }
    }
    // Runs from 0 to 1 over the fade: 0.1 s into a fade of 0.4 s gives 0.25. Without a fade it is
    // 1 and the old pose plays no part.
    float fade =
        animation_.fadeIn_ > 0 ? static_cast<float>(std::min(1.0, animation_.fadeTime_ / animation_.fadeIn_)) : 1.0f;
    std::vector<display::Matrix> global(n);
    for (size_t i = 0; i < n; ++i) {
        const Bone& bone = data_->bones[i];
        Transform local = bone.rest;
        float a = 1;
        if (tracks[i]) {
            auto [key, keyAlpha] = sample(*tracks[i], frame);
            // Keys are relative to the rest pose: rest rotation 30 with key 15 gives 45, rest
            // scale 2 with key 0.5 gives 1.
            local.x += key.x;
            local.y += key.y;
            local.rotation += key.rotation;
            local.scaleX *= key.scaleX;
            local.scaleY *= key.scaleY;
            a = keyAlpha;
        }
        // Blends the bone's own transform before the parent's is applied, so the children follow a
        // fading parent. Alpha is not blended.
        if (fade < 1 && i < fadeFrom_.size()) local = lerp(fadeFrom_[i], local, fade);
        current_[i] = local;
        currentAlpha_[i] = a;
        display::Matrix m = matrixOf(local);
        // A parent must come before its child in the list, since its global matrix has to be
        // ready; otherwise the bone is placed as a root.
        if (bone.parent >= 0 && static_cast<size_t>(bone.parent) < i)
            m = m.then(global[static_cast<size_t>(bone.parent)]);
        global[i] = m;
        if (const auto& image = images_[i]) {
            // Splits the matrix into what an image can hold. Mirroring ends up in scaleY through
            // the determinant: a = -1, d = 1 gives scaleX 1, half a turn and scaleY -1. Skew is
            // lost.
            double sx = std::hypot(m.a, m.b);
            double det = m.a * m.d - m.b * m.c;
            image->setPosition(m.tx, m.ty);
            image->setRotation(std::atan2(m.b, m.a));
            image->setScaleX(sx);
            image->setScaleY(sx != 0 ? det / sx : 0);
            image->setAlpha(a);
        }
    }
}

void Armature::advanceTime(double seconds) {
    if (!data_) return;
    // Comes before the playing check so that stopped figures also take up a changed atlas.
    if (atlasGeneration_ != factory_->atlasGeneration()) refreshParts();
    AnimationState& st = animation_;
    if (!st.anim_ || !st.playing_ || seconds <= 0) return;
    std::vector<ArmatureEvent> events;
    st.time_ += seconds;
    st.fadeTime_ += seconds;
    // At least one frame at one frame per second or more, so the duration is never zero.
    const double duration = std::max(1, st.anim_->frames) / double(std::max(1, st.anim_->frameRate));
    // With a duration of 1 s and time 2.5, endless play reports two loops and goes on at 0.5; with
    // two plays it reports one loop, then completion, and holds at 1.
    for (int guard = 0; st.time_ >= duration && guard < MAX_LOOPS_PER_STEP; ++guard) {
        ++st.loopsDone_;
        if (st.playTimes_ == 0 || st.loopsDone_ < st.playTimes_) {
            st.time_ -= duration;
            events.push_back(ArmatureEvent::LoopComplete);
        } else {
            st.time_ = duration;
            st.playing_ = false;
            st.complete_ = true;
            events.push_back(ArmatureEvent::Complete);
            break;
        }
    }
    // Reached when the loop limit cut the step short: the remaining whole loops are dropped
    // without events.
    if (st.time_ >= duration && st.playing_) st.time_ = std::fmod(st.time_, duration);
    pose();
    if (events.empty()) return;
    // Handlers may replay or dispose: keep the armature alive and stop once either happened.
    std::shared_ptr<BaseObject> keep = weak_from_this().lock();
    if (keep) keepUntilFrameEnd(keep);
    const uint32_t use = useNumber();
    const uint64_t serial = st.serial_;
    // Copied because a handler that calls play() or disposes the armature changes name_.
    const std::string name = st.name_;
    for (ArmatureEvent e : events) {
        if (useNumber() != use || st.serial_ != serial) return;
        emit(e, name);
    }
}

void Armature::emit(ArmatureEvent kind, const std::string& animation) {
    // Handlers may change listeners_, so the walk uses a copy. A listener added meanwhile waits
    // for the next event, and the search by id skips one that was removed.
    std::vector<Listener> copy;
    for (const Listener& l : listeners_) {
        if (l.kind == kind) copy.push_back(l);
    }
    const uint32_t use = useNumber();
    const uint64_t serial = animation_.serial_;
    for (Listener& l : copy) {
        if (useNumber() != use || animation_.serial_ != serial) return;
        bool still = false;
        for (const Listener& cur : listeners_) still = still || cur.id == l.id;
        if (still) l.fn(*this, animation);
    }
}

display::ListenerId Armature::addEventListener(ArmatureEvent kind, ArmatureListener listener) {
    display::ListenerId id = nextListener_++;
    listeners_.push_back({id, kind, std::move(listener)});
    return id;
}

void Armature::removeEventListener(display::ListenerId id) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.id == id; });
}

void Armature::removeEventListeners(ArmatureEvent kind) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.kind == kind; });
}

bool Armature::hasEventListener(ArmatureEvent kind) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.kind == kind; });
}

void Armature::onDispose() {
    WorldClock::clock().remove(this);
    if (display_) {
        display_->removeFromParent();
        display_->removeChildren();
    }
    listeners_.clear();
    images_.clear();
    // Points into the skeleton data, so it is cleared before data_ lets go of it.
    animation_.anim_ = nullptr;
    animation_.playing_ = false;
    animation_.name_.clear();
    ++animation_.serial_;
    data_.reset();
}

WorldClock& WorldClock::clock() {
    static auto* instance = new WorldClock;  // never destroyed: armatures held by other statics leave it at exit
    return *instance;
}

void WorldClock::add(const Ref<Armature>& armature) {
    // A second entry would advance the armature twice per step.
    if (!armature || contains(armature.get())) return;
    armatures_.emplace_back(armature);
}

void WorldClock::remove(Armature* armature) {
    std::erase_if(armatures_, [&](const Handle<Armature>& h) { return !h || h.get() == armature; });
}

bool WorldClock::contains(const Armature* armature) const {
    return std::any_of(armatures_.begin(), armatures_.end(),
                       [&](const Handle<Armature>& h) { return h && h.get() == armature; });
}

size_t WorldClock::size() const {
    return static_cast<size_t>(std::count_if(armatures_.begin(), armatures_.end(), [](auto& h) { return bool(h); }));
}

void WorldClock::advanceTime(double seconds) {
    std::vector<Handle<Armature>> copy = armatures_;
    for (const Handle<Armature>& h : copy) {
        Ref<Armature> a = h.lock();
        // Rechecked each time because an earlier armature's handler may have removed this one.
        // With timeScale 0 the call still refreshes textures but moves no time.
        if (a && contains(a.get())) a->advanceTime(seconds * timeScale);
    }
    std::erase_if(armatures_, [](const Handle<Armature>& h) { return !h; });
}

}  // namespace skeleton
