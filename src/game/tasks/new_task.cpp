/*
 * Runs a tabbed task board over data that stays on the singleton when the board closes. setDay
 * sorts a day's tasks into three lists and either redraws the standing board or opens it: toInit
 * loads the pictures, build lays out frame, tabs and list, and showOverHandler arms the day tabs
 * and the close button. content_ tells whether the board is built, and the drawing methods return
 * early while it is null. Picking a type redraws from memory, while picking a day sends a request.
 */
#include "game/tasks/new_task.h"

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/net/loading_ui.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/home/home_view.h"
#include "game/shop/shop_parts.h"
#include "game/tasks/task_go_to.h"
#include "game/tasks/task_handler.h"

namespace {
const std::string ATLAS = "ui/game/icons/newTask_p.apj";
const std::string CLOSE = "ui/game/icons/icon458_newTask.png";
const std::string DAY_OFF = "ui/game/icons/icon1_newTask.png";
const std::string DAY_ON = "ui/game/icons/icon2_newTask.png";
const std::string TYPE_OFF = "ui/game/icons/icon3_newTask.png";
const std::string TYPE_ON = "ui/game/icons/icon4_newTask.png";
const std::string ROW = "ui/game/icons/icon5_newTask.png";
const std::string GO = "ui/game/icons/icon6_newTask.png";
const std::string CLAIM = "ui/game/icons/icon7_newTask.png";
const std::string STAMP = "ui/game/icons/icon8_newTask.png";
const std::string DOT = "ui/game/icons/icon9_newTask.png";
const std::string GOLD = "ui/game/icons/icon602_newTask.png";
const std::string DIAMOND = "ui/game/icons/icon460_newTask.png";
const std::string ENERGY = "ui/game/icons/icon474_newTask.png";
const std::string EXP = "ui/game/icons/icon50_newTask.png";
// A selected tab is amber, on which the pale label of the others does not read.
const char* tabFormat(bool selected) {
    return selected ? "F121" : "F19";
}
// The label is the tab's second child, over its face.
void markTab(GSprite& tab, bool selected) {
    // The cast gives null when the second child is no text field, and the tab then keeps its
    // colours. drawTabs adds the face first, then the label, then the dot, and the tab switches
    // rely on that order.
    if (auto* label = dynamic_cast<GTextField*>(tab.childAt(1))) {
        label->setText(label->text());
        label->setDefaultTextFormat(FormatConfig::table().get(tabFormat(selected)));
    }
}
const char* const DAY_LABELS[] = {"第一天", "第二天", "第三天", "第四天", "第五天", "第六天", "第七天"};
const char* const TYPE_LABELS = "主线成长,勇敢挑战,充值福利";
constexpr double DAY_X = 22, DAY_Y = 40, TABS_Y = 92, DAY_PITCH = 62, TYPE_X = 176, TYPE_PITCH = 160, LIST_X = 176,
                 LIST_Y = 156, AWARD_SIDE = 30, AWARD_PITCH = 100;

std::vector<std::string> splitLabels(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    // With "a,b" the loop adds "a" and moves start to 2, and the tail "b" is added after it. A
    // text without commas comes back whole as one entry.
    for (size_t at = text.find(','); at != std::string::npos; at = text.find(',', start)) {
        out.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    out.push_back(text.substr(start));
    return out;
}
}  // namespace

NewTask& NewTask::getInstance() {
    static Ref<NewTask> instance = makeRef<NewTask>();
    return *instance;
}

void NewTask::setDay(const SevenDayList& day) {
    typeArr0.clear();
    typeArr1.clear();
    typeArr2.clear();
    timer1 = day.timer1;
    timer2 = day.timer2;
    for (const Achievement& task : day.tasks) {
        if (task.type == 1) typeArr0.push_back(task);
        if (task.type == 2) typeArr1.push_back(task);
        if (task.type == 3) typeArr2.push_back(task);
    }
    // Built (also while it scales in): redraw; else open.
    if (content_) {
        // day_ and type_ stay as they are, so the new tasks show under the type tab already
        // chosen.
        setRight();
        setRedBit();
    } else {
        init();
    }
}

void NewTask::markClaimed(int32_t taskID) {
    // All three lists are searched, as the task may sit under a type that is not on show. isFinish
    // is set along with isGet because setRight draws the stamp only when both are true.
    for (std::vector<Achievement>* list : {&typeArr0, &typeArr1, &typeArr2})
        for (Achievement& task : *list)
            if (task.id == taskID) task.isFinish = task.isGet = true;
    setRight();
    setRedBit();
}

void NewTask::setRedDays(std::vector<int32_t> days) {
    redArr = std::move(days);
    selRed();
}

const std::vector<Achievement>& NewTask::typeList(int index) const {
    // Any index other than 1 or 2 falls back to the first list, so the caller gets a valid
    // reference for every input.
    return index == 1 ? typeArr1 : index == 2 ? typeArr2 : typeArr0;
}

bool NewTask::hasClaimable(const std::vector<Achievement>& list) {
    for (const Achievement& task : list)
        if (task.isFinish && !task.isGet) return true;
    return false;
}

const Achievement* NewTask::find(int32_t taskID) const {
    // Only the list on show is searched. The pointer leads into that vector, so it must not be
    // kept across a setDay, which clears and refills it.
    for (const Achievement& task : typeList(type_))
        if (task.id == taskID) return &task;
    return nullptr;
}

std::string NewTask::countdownText(int which) const {
    const int32_t value = which == 0 ? timer1 : timer2;
    return Util::formatDate4(value > 0 ? value : 0);
}

void NewTask::init() {
    BasePopBoard::init();
}

void NewTask::toInit() {
    LoadingUI::getInstance().show();
    id = NEWTASK_ID;
    addMaskBG(3);
    pictures_.load({CLOSE, DAY_OFF, DAY_ON, TYPE_OFF, TYPE_ON, ROW, GO, CLAIM, STAMP, DOT, GOLD, DIAMOND, ENERGY, EXP},
                   ATLAS, [this] {
                       // The pictures can arrive after the board was closed, and then nothing is
                       // built.
                       if (isOpen()) build();
                   });
}

void NewTask::build() {
    closeBtn_ = kit::boardFrame(*this, PANEL_W, PANEL_H, "开服特训", true, pictures_.get(CLOSE)).closeBtn;

    // place returns the x at which the next piece goes, here with a gap of 6, so each countdown
    // follows its label whatever the label's width.
    double x = kit::place(*this, kit::text("F614", "活动结束时间:"), LIST_X, 58, 6);
    countdowns_[0] = kit::text("F615", countdownText(0));
    kit::place(*this, countdowns_[0], x, 58);
    x = kit::place(*this, kit::text("F614", "领奖结束时间:"), LIST_X + 330, 58, 6);
    countdowns_[1] = kit::text("F615", countdownText(1));
    kit::place(*this, countdowns_[1], x, 58);

    // The order matters: setRight needs countdowns_, content_ and scroll_, and selRed and
    // setRedBit need the dots that drawTabs makes and a non-null content_, without which they
    // would return and leave the dots as drawn.
    drawTabs();
    content_ = makeRef<GSprite>();
    scroll_ = keep(makeRef<ScrollController>());
    scroll_->isShowBar = false;
    scroll_->init(content_, LIST_W, LIST_H, Scene::getInstance().displayStage);
    scroll_->updateScroll();
    kit::place(*this, scroll_, LIST_X, LIST_Y);
    setRight();
    selRed();
    setRedBit();
    setPosition(AppConfig::AppHALFW - PANEL_W / 2, AppConfig::AppHALFH - PANEL_H / 2);
    addToLayer(3);
    show();
    LoadingUI::getInstance().loadingComplete();
}

void NewTask::drawTabs() {
    const std::vector<std::string> types = splitLabels(TYPE_LABELS);
    for (int i = 0; i < TYPES; ++i) {
        typeTabs_[i] = makeRef<GSprite>();
        typeTabs_[i]->setTouchGroup(true);
        Ref<GBitmap> face = pictures_.image(i == type_ ? TYPE_ON : TYPE_OFF, true);
        typeTabs_[i]->addChild(face);
        Ref<GTextField> label = kit::text(tabFormat(i == type_), types[static_cast<size_t>(i)]);
        kit::place(*typeTabs_[i], label, (face->width() - label->textWidth()) / 2, 12);
        typeDots_[i] = pictures_.image(DOT);
        kit::place(*typeTabs_[i], typeDots_[i], face->width() - 16, -4);
        kit::place(*this, typeTabs_[i], TYPE_X + TYPE_PITCH * i, TABS_Y);
        // The type tabs get their taps here, the day tabs in showOverHandler. The handler sits on
        // the tab and not on its face, so it outlives the face swaps in selectType.
        kit::onTap(*typeTabs_[i], [this, i] { selectType(i); });
    }
    for (int i = 0; i < DAYS; ++i) {
        dayTabs_[i] = makeRef<GSprite>();
        dayTabs_[i]->setTouchGroup(true);
        Ref<GBitmap> face = pictures_.image(i == day_ ? DAY_ON : DAY_OFF, true);
        dayTabs_[i]->addChild(face);
        Ref<GTextField> label = kit::text(tabFormat(i == day_), DAY_LABELS[i]);
        kit::place(*dayTabs_[i], label, (face->width() - label->textWidth()) / 2, 16);
        dayDots_[i] = pictures_.image(DOT);
        kit::place(*dayTabs_[i], dayDots_[i], face->width() - 18, -2);
        kit::place(*this, dayTabs_[i], DAY_X, DAY_Y + DAY_PITCH * i);
    }
}

void NewTask::drawAward(display::Container& row, const TaskAward& award, double x, double y) {
    Ref<GBitmap> picture;
    // A picture id wins over the award type; the type picks a picture only when the id is -1.
    if (award.imageId != -1) {
        picture = shop_parts::icon(award.imageId, AWARD_SIDE);
    } else if (award.awardType == TaskHandler::YIN) {
        picture = pictures_.image(GOLD);
    } else if (award.awardType == TaskHandler::VCOIN) {
        picture = pictures_.image(DIAMOND);
    } else if (award.awardType == TaskHandler::ENERGY) {
        picture = pictures_.image(ENERGY);
    } else if (award.awardType == TaskHandler::EXP) {
        picture = pictures_.image(EXP);
    }
    // Any other award keeps its place and shows nothing.
    if (!picture) return;
    kit::place(row, picture, x, y - 4);
    if (award.value) kit::place(row, kit::text("F653", "x" + std::to_string(*award.value)), x + AWARD_SIDE + 4, y);
}

void NewTask::setRight() {
    if (!content_) return;
    countdowns_[0]->setText(countdownText(0));
    countdowns_[1]->setText(countdownText(1));
    content_->removeChildren();
    double y = 0;
    for (const Achievement& task : typeList(type_)) {
        auto row = makeRef<GSprite>();
        row->addChild(pictures_.image(ROW));
        kit::place(*row, kit::text("F644", task.content, 420), 16, 12);
        if (!task.isFinish) {
            Ref<GTextField> progress = kit::text("F661", task.progress);
            kit::place(*row, progress, LIST_W - 20 - progress->textWidth(), 12);
        }
        double x = kit::place(*row, kit::text("F653", "奖励:"), 16, 62, 8);
        for (const TaskAward& award : task.Award) {
            drawAward(*row, award, x, 62);
            x += AWARD_PITCH;
        }
        // The tap handler takes the id and the finished flag by value, since the lists may be
        // refilled while a row stands.
        const int32_t taskId = task.id;
        // Three states: an unfinished task gets the go button, a finished one not yet claimed gets
        // the claim button, and one both finished and claimed gets the stamp.
        if (!task.isFinish || !task.isGet) {
            Ref<GBitmap> button = pictures_.image(task.isFinish ? CLAIM : GO, true);
            kit::place(*row, button, LIST_W - 20 - button->width(), 48);
            const bool finished = task.isFinish;
            // These act at the end of a touch that began on them, also after a drag of the list.
            onListTap(*button, [this, taskId, finished] {
                if (finished) {
                    claim(taskId);
                } else {
                    go(taskId);
                }
            });
        } else {
            Ref<GBitmap> stamp = pictures_.image(STAMP);
            kit::place(*row, stamp, LIST_W - 20 - stamp->width(), 40);
        }
        kit::place(*content_, row, 0, y);
        y += ROW_PITCH;
    }
    rows_ = typeList(type_).size();
    // The scroll height follows the row count: five tasks give 112 * 5 = 560 against a window of
    // 312, and an empty list gives 0.
    scroll_->setScrollContainerH(static_cast<int32_t>(ROW_PITCH * static_cast<double>(rows_)));
}

void NewTask::setRedBit() {
    if (!content_) return;
    for (int i = 0; i < TYPES; ++i)
        if (typeDots_[i]) typeDots_[i]->setVisible(hasClaimable(typeList(i)));
}

void NewTask::selRed() {
    if (!content_) return;
    // Days count from 1 and tabs from 0, so an entry 3 in redArr lights the dot at index 2.
    for (int i = 0; i < DAYS; ++i) {
        if (!dayDots_[i]) continue;
        bool red = false;
        // A day number outside 1 to 7 has no tab and marks none.
        for (int32_t day : redArr) red = red || day == i + 1;
        dayDots_[i]->setVisible(red);
    }
}

void NewTask::selectDay(int index) {
    if (index == day_ || index < 0 || index >= DAYS) return;
    day_ = index;
    for (int i = 0; i < DAYS; ++i) {
        if (!dayTabs_[i]) continue;
        // The selected look is a second picture over the tab, under its label and dot.
        auto& face = *dayTabs_[i];
        Ref<GBitmap> look = pictures_.image(i == day_ ? DAY_ON : DAY_OFF, true);
        // The face must go back to index 0: appended at the end it would cover the label and the
        // dot, and markTab would no longer find the label at index 1.
        face.removeChildAt(0);
        face.addChildAt(look, 0);
        markTab(face, i == day_);
    }
    // The request counts days from 1, so index 0 asks for day 1. The list on screen keeps the old
    // day's rows until setDay delivers the new ones.
    TaskHandler::getInstance().sendQuestWindow(index + 1);
}

void NewTask::selectType(int index) {
    if (index == type_ || index < 0 || index >= TYPES) return;
    type_ = index;
    for (int i = 0; i < TYPES; ++i) {
        if (!typeTabs_[i]) continue;
        typeTabs_[i]->removeChildAt(0);
        typeTabs_[i]->addChildAt(pictures_.image(i == type_ ? TYPE_ON : TYPE_OFF, true), 0);
        markTab(*typeTabs_[i], i == type_);
        typeTabs_[i]->setY(TABS_Y + (i == type_ ? -4 : 0));
    }
    // All three types of the day are already held, so switching needs no request.
    setRight();
}

void NewTask::claim(int32_t taskID) {
    // Nothing changes on screen here; the stamp appears once markClaimed has set the flags.
    TaskHandler::getInstance().sendGetQuestWindow(taskID);
}

void NewTask::go(int32_t taskID) {
    const Achievement* task = find(taskID);
    if (!task || !canHide()) return;
    const int32_t code = task->achSkipTask, stage = task->achSkipStage;
    hide();
    taskGoTo(GoToCaller::SevenDay, code, stage);
}

void NewTask::showOverHandler() {
    for (int i = 0; i < DAYS; ++i) kit::onTap(*dayTabs_[i], [this, i] { selectDay(i); });
    kit::onTap(*closeBtn_, [this] { hide(); });
    initLoadOver();
    HomeView::getInstance().isMoving = false;
}

void NewTask::update() {
    BasePopBoard::update();
    if (scroll_) scroll_->update();
    if (!content_) return;
    int32_t* counters[] = {&timer1, &timer2};
    for (size_t i = 0; i < 2; ++i) {
        sums_[i] += FRAME_MS;
        int32_t& counter = *counters[i];
        // sums_ grows by 25 per update and must pass 1500, so 60 updates reach exactly 1500 and
        // the 61st takes one off the counter.
        if (counter > 0 && sums_[i] > COUNT_STEP_MS) {
            sums_[i] = 0;
            --counter;
            countdowns_[i]->setText(countdownText(static_cast<int>(i)));
        } else if (counter <= 0) {
            countdowns_[i]->setText(countdownText(static_cast<int>(i)));
        }
    }
}

void NewTask::onDispose() {
    const bool built = initState != NO_INIT;
    pictures_.dispose();
    // Assigning a fresh record drops the tabs, dots and list and resets the choice to the first
    // day and type. content_ becomes null, so the next setDay opens the board anew.
    static_cast<NewTaskShowing&>(*this) = {};
    removeChildren();
    if (built) HomeView::getInstance().isMoving = true;
    BasePopBoard::onDispose();
}
