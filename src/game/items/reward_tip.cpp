#include "game/items/reward_tip.h"

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/config/game_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/util.h"
#include "game/items/descrip_control.h"
#include "platform/numbers.h"
#include "platform/utf8_text.h"

namespace {
constexpr const char* BOARD_BG = "ui/game/icons/icon265.png";
constexpr const char* TITLE_PLATE = "ui/game/icons/icon266.png";
constexpr const char* CLOSE_PICTURE = "ui/game/icons/icon458.png";
constexpr const char* SKILL_FRAME = "ui/game/icons/icon407.png";
constexpr double RUN_X = 35, RUN_LIMIT = 260, RUN_LINE = 20;
// Two skill panels below the attributes fill the board to its foot.
constexpr double SKILL_H = 136;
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
    for (const char* url : {BOARD_BG, TITLE_PLATE, CLOSE_PICTURE}) pictures_.add(url);
    pictures_.start([this] {
        if (initState == INITED) build();
    });
}

void RewardTip::build() {
    const PetData hero = data.value_or(PetData{});
    // The shared background is drawn at the board's own size, so that the board is centred on it.
    Ref<GBitmap> bg = kit::pictureAt(*this, pictures_.get(BOARD_BG), 0, 0);
    bg->setWidth(BOARD_W);
    bg->setHeight(BOARD_H);
    Ref<GBitmap> header = GBitmap::getGBitmap(Util::getTopBG3(BOARD_W - 30, 60));
    header->setPosition(15, 50);
    addChild(header);
    Ref<GBitmap> plate = kit::pictureAt(*this, pictures_.get(TITLE_PLATE), 0, 0);
    plate->setX((BOARD_W - plate->width()) / 2);
    Ref<GBitmap> close = kit::pictureAt(*this, pictures_.get(CLOSE_PICTURE), 0, 4);
    close->setX(BOARD_W - close->width() - 4);
    closeBtn_ = close;
    std::vector<Ref<GBitmap>> logos;
    GameConfig::setCareerLogo(std::static_pointer_cast<display::Container>(shared_from_this()), logos, 30, 62,
                              hero.career);
    kit::textAt(*this, "F119", hero.name, 80, 66);
    double y = 124;
    // Light, so that the values in their dark format read.
    Ref<GBitmap> attributes = GBitmap::getGBitmap(Util::getActionWhiteTopBG(BOARD_W - 30, 110));
    attributes->setPosition(15, y - 6);
    addChild(attributes);
    for (const auto& [label, value] : attributeLines(hero)) {
        Ref<GTextField> line = kit::textAt(*this, "F207", label + value, 30, y);
        line->setTextFormat(FormatConfig::table().get("F127"), static_cast<int32_t>(charCount(label)) - 1,
                            static_cast<int32_t>(charCount(label + value)));
        y += 25;
    }
    y += 16;
    for (size_t k = 0; k < hero.skill.size() && k < 2; ++k) {
        const HeroSkill& skill = hero.skill[k];
        // Light, so that the skill texts in their dark formats read.
        Ref<GBitmap> panel = GBitmap::getGBitmap(Util::getTopBG(BOARD_W - 30, SKILL_H));
        panel->setPosition(15, y);
        addChild(panel);
        Ref<GBitmap> icon = item_parts::icon(skill.imageID, 24, y + 8, *this);
        icon->setScale(0.6);
        kit::textAt(*this, "F205", skill.name, 90, y + 20);
        Ref<DescripControl> run = CorePool::getInstance().getInstanceFromPool<DescripControl>();
        run->init(skill.desp, RUN_X, y + 70, RUN_LINE, RUN_LIMIT, RUN_LINE);
        addChild(run);
        runs_.push_back(run);
        y += SKILL_H + 8;
    }
    setPosition(AppConfig::AppHALFW - BOARD_W / 2, AppConfig::AppHALFH - BOARD_H / 2);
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
    removeChildren();
    DataBoard<PetData>::onDispose();
}

SkillInfoTips& SkillInfoTips::getInstance() {
    static Ref<SkillInfoTips> instance = makeRef<SkillInfoTips>();
    return *instance;
}

std::string SkillInfoTips::growthLine(const HeroSkill& skill) {
    const std::pair<double, const std::string*> pairs[] = {
        {skill.xGrow, &skill.x_desc}, {skill.yGrow, &skill.y_desc}, {skill.zGrow, &skill.z_desc}};
    for (const auto& [grow, words] : pairs) {
        if (grow != 0) return *words + "+" + item_parts::hundredths(toInt32(grow));
    }
    return "";
}

void SkillInfoTips::open(const PetData& hero) {
    data = hero;
    hasData = true;
    init();
}

void SkillInfoTips::toInit() {
    pictures_.clear();
    pictures_.add(BOARD_BG);
    pictures_.add(SKILL_FRAME);
    pictures_.start([this] {
        if (initState == INITED) build();
    });
}

void SkillInfoTips::build() {
    // At the board's own size: it stands left of the purchase board, which must stay in view.
    Ref<GBitmap> bg = kit::pictureAt(*this, pictures_.get(BOARD_BG), 0, 0);
    bg->setWidth(BOARD_W);
    bg->setHeight(BOARD_H);
    double y = 20;
    for (size_t k = 0; k < data.skill.size() && k < 2; ++k) {
        const HeroSkill& skill = data.skill[k];
        kit::pictureAt(*this, pictures_.get(SKILL_FRAME), 10, y);
        Ref<GBitmap> icon = item_parts::icon(skill.imageID, 20, y + 10, *this);
        icon->setScale(0.6);
        kit::textAt(*this, "F205", skill.name, 90, y + 10);
        kit::textAt(*this, "F629", "每级成长", 90, y + 36);
        kit::textAt(*this, "F209", growthLine(skill), 90, y + 58);
        Ref<DescripControl> run = CorePool::getInstance().getInstanceFromPool<DescripControl>();
        run->init(skill.desp, 48, y + 90, RUN_LINE, RUN_LIMIT, RUN_LINE);
        addChild(run);
        runs_.push_back(run);
        y += 195;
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
    pictures_.dispose();
    Util::disposeVec(runs_);
    removeChildren();
    MoveBoard::onDispose();
}
