// The heroes' chatter: every 450 counted frames a tick; even ticks say line 1, other multiples of three line 2. The
// bubble stands over the speaker's head for a second of real time.
#include <algorithm>

#include "framework/config/app_config.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/util.h"
#include "game/fight/engine/behavior_role.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/items/pack_ui_view.h"
#include "platform/numbers.h"

namespace {
constexpr int MAX_LINE = 3;
constexpr double TEXT_INSET = 10, DEFAULT_FIGURE_HEIGHT = 150;
// From the bubble's tail side to the speaker's middle.
constexpr double TAIL_INSET = 30;
}  // namespace

int HomeView::lineOfTick(int tick) {
    if (tick % 2 == 0) return 1;
    return tick % 3 == 0 ? 2 : 0;
}

void HomeView::run(int tick) {
    const int line = lineOfTick(tick);
    if (line == 0) return;
    const PlayerRecord& record = TitleUI::getInstance().data;
    const int n = record.inTeamResIDS ? static_cast<int>(record.inTeamResIDS->size()) : 0;
    if (n == 0) return;
    const int speaker = Util::getRandomValue(n);
    // The line-up may have grown since the build: nobody stands there.
    if (speaker >= figureCount()) return;
    setTalk(speaker, line);
}

std::string HomeView::getOffsetByTalk(int32_t id, int line) {
    static const char* const columns[MAX_LINE] = {"hero_talk1", "hero_talk2", "hero_talk3"};
    const std::string column = columns[std::clamp(line, 1, MAX_LINE) - 1];
    for (const auto& row : ROLE_IMG_CONFIG) {
        auto cell = row.find("id");
        if (cell == row.end() || parseInt64(cell->second) != id) continue;
        auto text = row.find(column);
        roleTalk = text == row.end() ? std::string() : text->second;
    }
    return roleTalk;
}

void HomeView::setTalk(int index, int line) {
    // The table's lines are keyed by the hero's template code.
    const PlayerRecord& record = TitleUI::getInstance().data;
    Ref<HeroRecord> hero = PackUIView::getInstance().getDataObjectByID((*record.inTeamResIDS)[index].gameID);
    const std::string text = getOffsetByTalk(hero ? hero->code : -1, line);
    if (heroTalk) heroTalk->dispose();
    const display::Node* speaker = figure(index);
    const int figureHeight = owners[static_cast<size_t>(index)]->getHeight();
    const double height = figureHeight > 0 ? figureHeight : DEFAULT_FIGURE_HEIGHT;
    // Over the head, leaning toward the middle of the screen: the right half's bubbles are mirrored, so that no
    // bubble reaches over the exploration or purification entry beside the row.
    talkBg->setScaleX(1);
    const double bubbleW = talkBg->width();
    const bool mirrored = speaker->x() > AppConfig::AppHALFW;
    const double left = mirrored ? speaker->x() + TAIL_INSET - bubbleW : speaker->x() - TAIL_INSET;
    talkBg->setScaleX(mirrored ? -1 : 1);
    talkBg->setPosition(mirrored ? left + bubbleW : left, speaker->y() - height - talkBg->height());
    talkBg->setVisible(true);
    const double w = bubbleW - 2 * TEXT_INSET;
    heroTalk = kit::text("F10", text, static_cast<int>(w));
    heroTalk->setTouchable(false);
    heroTalk->setPosition(left + TEXT_INSET, talkBg->y() + TEXT_INSET - 2);
    // Right above its bubble, which the home screen put on the layer before any board opened over it: on top of the
    // layer it would draw over those boards.
    if (display::Container* layer = talkBg->parent()) layer->addChildAt(heroTalk, layer->childIndex(talkBg.get()) + 1);
    platform::timers::cancel(ltimeb);
    ltimeb = platform::timers::after(TALK_SHOW_MS, [this] { removeTalk(); });
}

void HomeView::removeTalk() {
    platform::timers::cancel(ltimeb);
    ltimeb = 0;
    if (talkBg) talkBg->setVisible(false);
    if (heroTalk) heroTalk->setText("");
}
