#include "game/items/reward_tip.h"

#include <algorithm>

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/config/game_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/util.h"
#include "game/items/descrip_control.h"
#include "platform/utf8_text.h"

namespace {
constexpr const char* CLOSE_PICTURE = "ui/game/icons/icon458.png";
constexpr double RUN_X = 35, RUN_LIMIT = 260, RUN_LINE = 20;
// Two skill panels below the attributes fill the board to its foot.
constexpr double SKILL_H = 136;
// The top bar's resource strip ends 48 points below the design area's top (where the bar stands at every screen
// shape); the board's ribbon, 17 points over its top edge, stands below it.
constexpr double BELOW_TOP_BAR = 48 + 17 + 4;
}  // namespace

RewardTip& RewardTip::getInstance() {
    static Ref<RewardTip> instance = makeRef<RewardTip>();
    return *instance;
}

std::vector<std::pair<std::string, std::string>> RewardTip::attributeLines(const PetData& hero) {
    using kit::lanText;
    return {{lanText("STR2009"), std::to_string(hero.strength)},
            {lanText("STR2010"), std::to_string(hero.intelligencete)},
            {lanText("STR2008"), std::to_string(hero.physique)},
            {"最大生命值 ", std::to_string(hero.hp)}};
}

void RewardTip::toInit() {
    addMaskBG(3);
    pictures_.clear();
    pictures_.add(CLOSE_PICTURE);
    pictures_.start([this] {
        if (isOpen()) build();
    });
}

void RewardTip::build() {
    const PetData hero = data.value_or(PetData{});
    // The board ends under its last skill panel: an empty slot leaves no blank at its foot.
    int present = 0;
    for (size_t k = 0; k < hero.skill.size() && k < 2; ++k) present += hero.skill[k].id > 0 ? 1 : 0;
    const double boardH = BOARD_H - (2 - present) * (SKILL_H + 8);
    closeBtn_ = kit::boardFrame(*this, BOARD_W, boardH, "英雄", true, pictures_.get(CLOSE_PICTURE)).closeBtn;
    kit::well(*this, 15, 50, BOARD_W - 30, 60);
    std::vector<Ref<GBitmap>> logos;
    GameConfig::setCareerLogo(std::static_pointer_cast<display::Container>(shared_from_this()), logos, 30, 62,
                              hero.career);
    kit::textAt(*this, "F119", hero.name, 80, 66);
    double y = 124;
    // Light, so that the values in their dark format read.
    kit::well(*this, 15, y - 6, BOARD_W - 30, 110);
    for (const auto& [label, value] : attributeLines(hero)) {
        Ref<GTextField> line = kit::textAt(*this, "F207", label + value, 30, y);
        line->setTextFormat(FormatConfig::table().get("F127"), static_cast<int32_t>(charCount(label)) - 1,
                            static_cast<int32_t>(charCount(label + value)));
        y += 25;
    }
    y += 16;
    skillPanels_ = 0;
    for (size_t k = 0; k < hero.skill.size() && k < 2; ++k) {
        const HeroSkill& skill = hero.skill[k];
        // An empty slot (id 0) has no panel; the skills that are there stand one under the other from the top.
        if (skill.id <= 0) continue;
        ++skillPanels_;
        // Light, so that the skill texts in their dark formats read.
        kit::well(*this, 15, y, BOARD_W - 30, SKILL_H);
        Ref<GBitmap> icon = item_parts::icon(skill.imageID, 24, y + 8, *this);
        icon->setScale(0.6);
        kit::textAt(*this, "F205", skill.name, 90, y + 20);
        Ref<DescripControl> run = CorePool::getInstance().getInstanceFromPool<DescripControl>();
        run->init(skill.desp, RUN_X, y + 70, RUN_LINE, RUN_LIMIT, RUN_LINE);
        addChild(run);
        runs_.push_back(run);
        y += SKILL_H + 8;
    }
    setPosition(AppConfig::AppHALFW - BOARD_W / 2, std::max(AppConfig::AppHALFH - boardH / 2, BELOW_TOP_BAR));
    addToLayer(3);
    show();
}

void RewardTip::showOverHandler() {
    kit::onTap(*closeBtn_, [this] { hide(); });
    initLoadOver();
}

void RewardTip::onDispose() {
    pictures_.dispose();
    Util::disposeVec(runs_);
    closeBtn_ = nullptr;
    skillPanels_ = 0;
    removeChildren();
    DataBoard<PetData>::onDispose();
}
