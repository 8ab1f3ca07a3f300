/*
 * Shows up to two skills of one hero on a board that slides in from START_X. open() stores the
 * hero and starts the opening, whose toInit() calls build() directly, as there are no pictures to
 * wait for here. build() reads the stored hero, so it has to be set first. The description runs
 * are also kept in runs_ for onDispose() to release.
 */
#include "game/items/skill_info_tips.h"

#include "framework/config/app_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/util.h"
#include "game/items/descrip_control.h"
#include "platform/numbers.h"

namespace {
// A pitch of 195 over a height of 180 leaves 15 between the wells. The second starts at y 215 and
// ends at 395, inside the board's 420.
constexpr double RUN_LIMIT = 260, RUN_LINE = 20, SKILL_X = 10, SKILL_W = 280, SKILL_H = 180, SKILL_PITCH = 195;
}  // namespace

SkillInfoTips& SkillInfoTips::getInstance() {
    static Ref<SkillInfoTips> instance = makeRef<SkillInfoTips>();
    return *instance;
}

std::string SkillInfoTips::growthLine(const HeroSkill& skill) {
    const std::pair<double, const std::string*> pairs[] = {
        {skill.xGrow, &skill.x_desc}, {skill.yGrow, &skill.y_desc}, {skill.zGrow, &skill.z_desc}};
    // The order decides when several growths are set: with x 0, y 150 and z 200 the line uses y's
    // words and 1.5, and z is not shown.
    for (const auto& [grow, words] : pairs) {
        if (grow != 0) return *words + "+" + item_parts::hundredths(toInt32(grow));
    }
    return "";
}

void SkillInfoTips::open(const PetData& hero) {
    // The hero is copied into the panel, so later changes to the caller's object do not reach the
    // text.
    data = hero;
    hasData = true;
    init();
}

void SkillInfoTips::toInit() {
    build();
}

void SkillInfoTips::build() {
    // At the board's own size: it stands left of the purchase board, which must stay in view. The purchase board
    // beside it holds the close.
    kit::boardFrame(*this, BOARD_W, BOARD_H, "", false);
    double y = 20;
    // Skills past the second are left out, since the board has height for two wells. A hero with
    // one skill or none gives fewer wells.
    for (size_t k = 0; k < data.skill.size() && k < 2; ++k) {
        const HeroSkill& skill = data.skill[k];
        kit::well(*this, SKILL_X, y, SKILL_W, SKILL_H);
        Ref<GBitmap> icon = item_parts::icon(skill.imageID, 20, y + 10, *this);
        icon->setScale(0.6);
        kit::textAt(*this, "F205", skill.name, 90, y + 10);
        kit::textAt(*this, "F629", "每级成长", 90, y + 36);
        kit::textAt(*this, "F209", growthLine(skill), 90, y + 58);
        Ref<DescripControl> run = CorePool::getInstance().getInstanceFromPool<DescripControl>();
        run->init(skill.desp, 48, y + 90, RUN_LINE, RUN_LIMIT, RUN_LINE);
        addChild(run);
        runs_.push_back(run);
        y += SKILL_PITCH;
    }
    // It slides into the left half, beside a purchase board that slides right.
    setPosition(START_X, AppConfig::AppHALFH - BOARD_H / 2);
    addToLayer(3);
    MoveBoard::show(true, L, static_cast<int>(SLIDE));
}

void SkillInfoTips::showOverHandler() {
    initLoadOver();
}

void SkillInfoTips::close() {
    dispose();
}

void SkillInfoTips::onDispose() {
    // The runs are released before the children are detached, and the emptied board can be built
    // again by the next open().
    Util::disposeVec(runs_);
    removeChildren();
    MoveBoard::onDispose();
}
