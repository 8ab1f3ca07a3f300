/*
 * Shows the daily tasks as a scrolling list of rows with rewards and a claim or go button. setData
 * stores the list and either starts the opening or redraws; toInit loads the pictures, build lays
 * out the frame and scroller, and drawRows fills them. Taps carry a task id and look the task up
 * again in data, so they act on the latest list rather than on the one that was drawn. onDispose
 * drops what one showing built, while data stays.
 */
#include "game/tasks/task_tips.h"

#include "framework/config/app_config.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/scene.h"
#include "framework/screens/system_prompt.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/campaign/up_level_ui.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/shop/shop_parts.h"
#include "game/tasks/task_go_to.h"
#include "game/tasks/task_handler.h"
#include "game/tutorial/guide.h"

namespace {
const std::string ATLAS = "ui/game/icons/task_p.apj";
const std::string CLOSE = "ui/game/icons/icon458_task.png";
const std::string ROW = "ui/game/icons/icon459_task.png";
const std::string GO = "ui/game/icons/icon27_task.png";
const std::string CLAIM = "ui/game/icons/icon609_task.png";
const std::string GOLD = "ui/game/icons/icon602_task.png";
const std::string DIAMOND = "ui/game/icons/icon460_task.png";
const std::string ENERGY = "ui/game/icons/icon474_task.png";
const std::string EXP = "ui/game/icons/icon50_task.png";
constexpr double LIST_X = 20, LIST_Y = 52, ICON_SIDE = 80, REWARD_SIDE = 30, MARK_RIGHT = 500;
constexpr double TEXT_X = 110, REWARD_X = 170, BUTTON_X = 520;
}  // namespace

TaskTips& TaskTips::getInstance() {
    static Ref<TaskTips> instance = makeRef<TaskTips>();
    return *instance;
}

// Two passes over the input keep the received order within both groups. The result is a copy, so
// data itself keeps its order.
std::vector<DailyTask> TaskTips::shownOrder(const std::vector<DailyTask>& tasks) {
    std::vector<DailyTask> order;
    for (const DailyTask& task : tasks)
        if (task.isFinish) order.push_back(task);
    for (const DailyTask& task : tasks)
        if (!task.isFinish) order.push_back(task);
    return order;
}

void TaskTips::setData(std::vector<DailyTask> list) {
    data = std::move(list);
    if (initState == NO_INIT) return init();
    if (content_) drawRows();
}

// The pointer refers into data and is valid only until setData replaces the list; an id no longer
// present gives null.
const DailyTask* TaskTips::find(int32_t taskID) const {
    for (const DailyTask& task : data)
        if (task.ID == taskID) return &task;
    return nullptr;
}

bool TaskTips::moving() const {
    return scroll_ && scroll_->isMoving();
}

void TaskTips::claim(int32_t taskID) {
    TaskHandler::getInstance().sendRiChangFinish(taskID);
}

void TaskTips::go(int32_t taskID) {
    const DailyTask* task = find(taskID);
    // A tap while the board may not close yet (just after it opened) does nothing.
    if (!task || !hasGoButton(*task) || !canHide()) return;
    // Copied before hide, so that nothing after the close depends on the pointer into data.
    const int32_t code = task->goToID;
    hide();
    taskGoTo(GoToCaller::DailyTask, code);
}

void TaskTips::tapRow(int32_t taskID) {
    const DailyTask* task = find(taskID);
    if (!task) return;
    if (task->isFinish) return claim(taskID);
    SystemPrompt::getInstance().addOneMessage("尚未完成该任务", 1, false);
}

void TaskTips::toInit() {
    addMaskBG(3);
    pictures_.load({CLOSE, ROW, GO, CLAIM, GOLD, DIAMOND, ENERGY, EXP}, ATLAS, [this] {
        // Loading can end after the board was closed; building then would bring a closed board
        // back on screen.
        if (isOpen()) build();
    });
}

void TaskTips::build() {
    id = TASK_ID;
    closeBtn_ = kit::boardFrame(*this, PANEL_W, PANEL_H, "任务", true, pictures_.get(CLOSE)).closeBtn;
    kit::onTap(*closeBtn_, [this] { hide(); });

    content_ = makeRef<GSprite>();
    scroll_ = keep(makeRef<ScrollController>());
    scroll_->isShowBar = false;
    scroll_->init(content_, LIST_W, LIST_H, Scene::getInstance().displayStage);
    scroll_->updateScroll();
    kit::place(*this, scroll_, LIST_X, LIST_Y);
    // Needs both content_ and scroll_, since it fills the one and sets the scroll height of the
    // other.
    drawRows();
    // The position is the top left corner: half the app size less 360 across and 240 down.
    setPosition(AppConfig::AppHALFW - PANEL_W / 2, AppConfig::AppHALFH - PANEL_H / 2);
    addToLayer(3);
    show();
}

void TaskTips::drawReward(GSprite& icons, GSprite& texts, const DailyReward& reward, double x, double y) {
    Ref<GBitmap> picture;
    switch (reward.awardType) {
        case TaskHandler::YIN:
            picture = pictures_.image(GOLD);
            break;
        case TaskHandler::VCOIN:
            picture = pictures_.image(DIAMOND);
            break;
        case TaskHandler::ENERGY:
            picture = pictures_.image(ENERGY);
            break;
        case TaskHandler::EXP:
            picture = pictures_.image(EXP);
            break;
        case TaskHandler::ITEM:
            picture = shop_parts::icon(reward.imageID, REWARD_SIDE);
            break;
        case TaskHandler::PET:
            // A hero reward that names no hero keeps its place and shows nothing.
            if (reward.heroMark != 1) return;
            picture = shop_parts::icon(reward.heroID, REWARD_SIDE);
            break;
        default:
            return;
    }
    // Fits the longer side to 30: a 60 by 40 picture gets scale 0.5. The width test keeps a
    // picture without size out of the division.
    if (picture->width() > 0) picture->setScale(REWARD_SIDE / std::max(picture->width(), picture->height()));
    kit::place(icons, picture, x, y - 4);
    kit::place(texts, kit::text("F653", "X" + std::to_string(reward.count())), x + REWARD_SIDE + 4, y);
}

void TaskTips::drawRows() {
    content_->removeChildren();
    auto backs = makeRef<GSprite>(), buttons = makeRef<GSprite>(), icons = makeRef<GSprite>();
    auto texts = makeRef<GSprite>();
    // The layers span the whole list, so backs lie under buttons, and icons and texts over both.
    // The upper two take no touches; otherwise they would cover the row and button taps.
    for (const Ref<GSprite>& layer : {backs, buttons, icons, texts}) content_->addChild(layer);
    icons->setTouchable(false);
    texts->setTouchable(false);
    const std::vector<DailyTask> order = shownOrder(data);
    double y = 0;
    for (const DailyTask& task : order) {
        const int32_t taskId = task.ID;
        Ref<GBitmap> back = pictures_.image(ROW, true);
        kit::place(*backs, back, 0, y);
        onListTap(*back, [this, taskId] {
            // A touch that is scrolling the list must not count as a tap on the row under it.
            if (!moving()) tapRow(taskId);
        });
        kit::place(*buttons, shop_parts::icon(task.taskImageID, ICON_SIDE), 14, y + 16);
        kit::place(*texts, kit::text("F644", task.name), TEXT_X, y + 12);
        kit::place(*texts, kit::text("F659", task.descrip, 380), TEXT_X, y + 44);
        if (!task.isFinish) {
            Ref<GTextField> mark = kit::text("F661", task.taskMark);
            // Right-aligned: a mark 60 wide starts at 440 and ends at 500.
            kit::place(*texts, mark, MARK_RIGHT - mark->textWidth(), y + 14);
        }
        kit::place(*texts, kit::text("F653", "奖励："), TEXT_X, y + 80);
        double x = REWARD_X;
        for (const DailyReward& reward : task.reward) {
            drawReward(*icons, *texts, reward, x, y + 80);
            // Advances even when drawReward showed nothing, so the rewards keep fixed places at
            // 170, 280, 390 and so on.
            x += REWARD_PITCH;
        }
        // An open task without a go button gets no button at all; tapping its row still gives the
        // message from tapRow.
        if (task.isFinish || hasGoButton(task)) {
            Ref<GBitmap> button = pictures_.image(task.isFinish ? CLAIM : GO, true);
            // Centred in the pitch less 10, which is 112: a button 52 high sits 30 below the top
            // of its row.
            kit::place(*buttons, button, BUTTON_X, y + (ROW_PITCH - 10 - button->height()) / 2);
            const bool finished = task.isFinish;
            onListTap(*button, [this, taskId, finished] {
                if (moving()) return;
                if (finished) {
                    claim(taskId);
                } else {
                    go(taskId);
                }
            });
        }
        y += ROW_PITCH;
    }
    rows_ = order.size();
    // Five rows make 610, more than the 404 of the visible list.
    scroll_->setScrollContainerH(static_cast<int32_t>(ROW_PITCH * static_cast<double>(rows_)));
    // Comes after the loop, when both layers hold their final children.
    icons->flatten();
    texts->flatten();
}

void TaskTips::showOverHandler() {
    initLoadOver();
    HomeView::getInstance().isMoving = false;
    Guide& guide = Guide::getInstance();
    // The flag is set to "0" before sendFuWuQi, so this branch does not run again on the next
    // opening unless something sets it back. The empty test protects the index.
    if (!guide.JiZaiRuoYin.empty() && guide.JiZaiRuoYin[0] == "1") {
        guide.JiZaiRuoYin[0] = "0";
        guide.sendFuWuQi();
        guide.hideFrame();
    }
}

void TaskTips::update() {
    BasePopBoard::update();
    // scroll_ is null until the pictures have loaded and build has run.
    if (scroll_) scroll_->update();
}

void TaskTips::onDispose() {
    // The level-up board that opens here may dispose this board again.
    if (disposing_) return;
    disposing_ = true;
    // Skipped for a board that was never opened. The bar is handed the count it already holds, so
    // the number itself does not change.
    if (initState != NO_INIT) {
        UpLevelUI::getInstance().init();
        TitleUI& bar = TitleUI::getInstance();
        bar.setTaskTipNum(bar.TaskTipNum);
    }
    pictures_.dispose();
    // Assigns a fresh record to the base part alone, which releases the widgets of this showing
    // and leaves data as it was.
    static_cast<TaskTipsShowing&>(*this) = {};
    removeChildren();
    // Reverses what showOverHandler set when the board finished opening.
    HomeView::getInstance().isMoving = true;
    BasePopBoard::onDispose();
    disposing_ = false;
}
