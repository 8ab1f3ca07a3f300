// The top bar's life: its files, the build, the display modes, the frame update, the restore and the release.
#include "game/home/title_ui.h"

#include "framework/config/app_config.h"
#include "framework/net/core_manager.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/g_atlass.h"
#include "framework/resources/load_files_group.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/tween/move_and_back_controller.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_frame_clip.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/util.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/home/home_view.h"
#include "game/home/title_lineup.h"
#include "game/home/title_ui_restore.h"
#include "game/login/select_server_ui_view.h"
#include "game/mail/mail_tip.h"
#include "game/tutorial/guide.h"
#include "platform/error.h"

namespace {
// The bar's files by their place in the load group; atlas pictures are cut from TITLE_ATLAS.
struct BarFile {
    // The full path, also for atlas pictures: picture() looks the file up by this path first and
    // then by its bare name within the atlas.
    std::string url;
    // True when the picture is cut from TITLE_ATLAS, false when it is a file of its own.
    bool inAtlas;
};

// Builds the list afresh on each call, as the paths contain the current language folder.
// resourceFiles and loadResource both read it, so a file added here is both preloaded and loaded.
std::vector<BarFile> barFiles() {
    const std::string lan = std::string(AppConfig::getAppLanRes()) + "/game/icons/";
    std::vector<BarFile> files = {{"ui/game/icons/icon24_title.png", true}, {lan + "icon464.png", false},
                                  {"ui/game/icons/icon25_title.png", true}, {lan + "icon600_title.png", true},
                                  {lan + "icon80_title.png", true},         {lan + "icon601_title.png", true},
                                  {lan + "icon602_title.png", true},        {lan + "icon500_title.png", true},
                                  {lan + "icon501_title.png", true}};
    for (int k = 0; k <= 6; ++k) files.push_back({lan + "icon" + std::to_string(k) + "_title.png", true});
    // The prefixes keep the three series apart: icon0 to icon6, then icon000 to icon004, then
    // icon00 to icon03.
    for (int k = 0; k <= 4; ++k) files.push_back({lan + "icon00" + std::to_string(k) + "_title.png", true});
    for (int k = 0; k <= 3; ++k) files.push_back({lan + "icon0" + std::to_string(k) + "_title.png", true});
    for (int id : TitleUI::EFFECT_IDS)
        files.push_back({"effect/mag" + std::to_string(id) + LoadFile::FILE_CCONFIG, false});
    files.push_back({"icon/icon_p" + LoadFile::FILE_ATLAS_PNG_JPG_UBYTES, false});
    files.push_back({"icon/icon2_p" + LoadFile::FILE_ATLAS_PNG_JPG_UBYTES, false});
    return files;
}
}  // namespace

// A second call while the bar is loading or standing does nothing. The state changes before the
// load starts, so isOpen can already tell a bar that is still loading from one that was disposed.
void TitleUI::init() {
    if (initState != NO_INIT) return;
    initState = INITED;
    toInit();
}

void TitleUI::toInit() {
    startLoad(true);
}

std::vector<std::string> TitleUI::resourceFiles() const {
    // The pictures come with their atlas; what the loading screen preloads is the atlas and the single files.
    std::vector<std::string> urls = {TITLE_ATLAS};
    for (const BarFile& file : barFiles()) {
        // Atlas pictures are left out, as TITLE_ATLAS at the head of the list already brings them.
        if (!file.inAtlas) urls.push_back(file.url);
    }
    for (const std::string& url : lineupFiles(data)) urls.push_back(url);
    return urls;
}

// Every file shares one handler. Atlas pictures name the atlas they are cut from, and the others
// pass an empty name.
void TitleUI::loadResource(LoadFilesGroup& group, const LoadHandler& handler) const {
    for (const BarFile& file : barFiles())
        group.addOneLoadFile(file.url, handler, false, file.inAtlas ? TITLE_ATLAS : "");
    loadOwnerHeroResource(group, handler);
}

void TitleUI::loadOwnerHeroResource(LoadFilesGroup& group, const LoadHandler& handler) const {
    // The line-up's icons are kept as pixels.
    for (const std::string& url : lineupFiles(data)) group.addOneLoadFile(url, handler, url.starts_with("icon/"));
}

// The first load and a restore fetch the same files and differ in the handler that finishes them.
void TitleUI::startLoad(bool first) {
    group_ = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
    // The callback holds a handle that it must lock, not a plain pointer, because the load may end
    // after the bar is gone. In that case nobody else would take the result, so the callback
    // disposes it.
    Handle<TitleUI> self(this);
    LoadHandler done = [self, first](const Ref<LoadFile>& result) {
        if (Ref<TitleUI> bar = self.lock()) {
            if (first) {
                bar->loadOverHandler(result);
            } else {
                bar->restoreLoadOverHandler(result);
            }
        } else if (result) {
            result->dispose();
        }
    };
    loadResource(*group_, done);
    group_->startLoad();
}

void TitleUI::loadOverHandler(const Ref<LoadFile>& result) {
    // A dispose while the files loaded drops the result.
    if (isOpen() && !initLoadFinished) {
        loadOverResource();
        NavigateManager::getInstance().setCurrentView(&HomeView::getInstance(), nullptr);
        setUserInfo();
        // Set once the first build is complete. restore() and topBarToRestore() rely on it to know
        // that there is a bar to bring back.
        isInited = true;
        Guide& guide = Guide::getInstance();
        // The guide starts here for a player at exactly level 6 whose first JiZaiRuoYin entry is
        // "1". The list may be empty, so that is tested before the entry is read.
        if (!guide.JiZaiRuoYin.empty() && guide.JiZaiRuoYin[0] == "1" && getMyPlayerLevel() == 6) {
            guide.guideID = Guide::G100001;
            guide.dealGuide();
        }
    }
    overLoadFile(result);
}

// Besides an earlier build, the record must hold an avatar, which is absent until a message has
// written it.
bool topBarToRestore() {
    return TitleUI::isInited && TitleUI::getInstance().data.imageID.has_value();
}

// Ends a restore: it rebuilds the bar and then the screen that was current. No current screen, or
// a fight, leads to home. If isFightView is not set, no screen counts as a fight.
void TitleUI::restoreLoadOverHandler(const Ref<LoadFile>& result) {
    if (isOpen() && !initLoadFinished) {
        NavigateManager& navigator = NavigateManager::getInstance();
        BaseView* current = navigator.getCurrentView();
        const bool toHome = !current || (isFightView && isFightView(current));
        // A screen other than home sets its own mode once rebuilt; until then the bar stands hidden with its menu
        // closed. Built as for home, the menu would still be sliding out when the world map asks to close it, and
        // stay out over the map with the mask that takes every touch there.
        const bool homeAgain = toHome || current == &HomeView::getInstance();
        // Has to be set before loadOverResource, which applies the mode through showType. The
        // dispose in restore() has put it back to SHOW_TYPE0.
        if (!homeAgain) isShowingType = SHOW_TYPE3;
        loadOverResource(homeAgain);
        if (toHome) {
            navigator.setCurrentView(&HomeView::getInstance(), nullptr);
        } else {
            // The restore disposed it: it builds anew.
            navigator.setCurrentView(current, current->preView);
        }
        // The game resumes only after the bar and the current screen have been set up again.
        Scene::getInstance().unPauseGame();
    }
    overLoadFile(result);
}

// A picture may be cached under its own path or sit inside the atlas, where it is known by name
// and type without the folder. When neither has it, the failure is reported and null returned, so
// callers must be ready for a null texture.
Ref<GTexture> TitleUI::picture(const std::string& url) const {
    LoadManager& loader = LoadManager::getInstance();
    if (Ref<GTexture> texture = loader.getObjectByUrlAs<GTexture>(url)) return texture;
    if (Ref<GAtlass> atlas = loader.getObjectByUrlAs<GAtlass>(TITLE_ATLAS)) {
        if (Ref<GTexture> sub =
                atlas->getSubTextureByName(LoadManager::getFileName(url) + LoadManager::getFileType(url)))
            return sub;
    }
    reportError("missing picture: " + url);
    return nullptr;
}

// Builds the bar from loaded files, in an order that matters. The textures come before the parts
// that use them, and the parts before initLoadOver. The numbers, dots and display mode follow it,
// because showType does nothing until the loading counts as finished.
void TitleUI::loadOverResource(bool openMenu) {
    LoadManager& loader = LoadManager::getInstance();
    ICON_ATLAS = loader.getObjectByUrlAs<GAtlass>("icon/icon_p" + LoadFile::FILE_ATLAS_PNG_JPG_UBYTES);
    ICON_ATLAS2 = loader.getObjectByUrlAs<GAtlass>("icon/icon2_p" + LoadFile::FILE_ATLAS_PNG_JPG_UBYTES);
    container = CorePool::getInstance().getInstanceFromPool<GSprite>();
    if (display::Container* layer = Scene::getInstance().layer[3].get()) layer->addChild(container);
    const std::string lan = std::string(AppConfig::getAppLanRes()) + "/game/icons/";
    vipStrip_ = picture(lan + "icon464.png");
    tipRedBallTexture = picture(lan + "icon80_title.png");
    openTexture_ = picture(lan + "icon500_title.png");
    closeTexture_ = picture(lan + "icon501_title.png");
    topID = "role/" + std::to_string(data.imageID.value_or(0)) + ".png";
    setUpContent();
    setDownContent();
    setLightContent();
    setRightContent();
    addEffects();
    initLoadOver();
    vipLevel = getMyVipLevel();
    updateAllInfo();
    modelOpen();
    // Applies the mode that was asked for while the files were still loading, or the one a restore
    // has chosen.
    showType(isShowingType);
    setAnnounceNum();
    setTaskTipNum(TaskTipNum);
    setSignInNum(data.SignNum.value_or(0));
    setHightLadderNum();
    setCountryRed();
    setMailTipState(MailTip::getInstance().mailState());
    FightWorldMapView& map = FightWorldMapView::getInstance();
    // The map's reward dot is set only if the map already has its data; otherwise there is nothing
    // to judge it by.
    if (map.data.filled()) setFightWorldMapRewardState(map.isMapRewardNotGet());
    setChatTipNum();
    setHeroNum(data.isHaveSacrificeBall.value_or(false));
    setSupplyRedBall();
    setAchieveTipNum();
    setSocialTipNum();
    setActivityBall();
    setWebShopRedBall();
    setVipTipNum();
    if (openMenu) openDeal();
    addListeners();
}

// Does not go through init(), which would start a first load and with it switch to home and
// possibly start the guide. The dispose resets the state, so it is set to INITED again by hand
// before the load; otherwise the handler would take the bar for closed.
void TitleUI::restore() {
    if (!isInited) return;
    dispose();
    initState = INITED;
    startLoad(false);
}

void TitleUI::showType(int mode) {
    // Remembered even before the bar is built, so an early call is not lost: loadOverResource
    // applies it at the end of the build.
    isShowingType = mode;
    if (!initLoadFinished) return;
    const bool photoTip = SelectServerUIView::getInstance().hasUseCenterTip;
    switch (mode) {
        case SHOW_TYPE0:
            setBtnisShow();
            resetPosion(0);
            placeSupplyShop(mode);
            fitToggle();
            showAll(true);
            if (photoTip_) photoTip_->setVisible(photoTip);
            setColumnsVisible(true);
            break;
        case SHOW_TYPE1:
        case SHOW_TYPE2:
        case SHOW_TYPE4: {
            setBtnDisplay();
            // Everything is shown first and the unwanted parts are hidden afterwards. Calling
            // showAll later would bring the portrait, the VIP badge and the name back.
            showAll(true);
            resetPosion(POS_X);
            placeSupplyShop(mode);
            for (display::Node* node : std::initializer_list<display::Node*>{
                     playerBg_.get(), portraitBox_.get(), vipBadge_.get(), vipBox_.get(), photoTip_.get()}) {
                if (node) node->setVisible(false);
            }
            if (nameText_) nameText_->setVisible(false);
            if (levelText_) levelText_->setVisible(false);
            setColumnsVisible(false);
            // On the world map the toggle stays; the closed menu's controllers keep its buttons hidden.
            fitToggle();
            // Of these three modes, SHOW_TYPE2 alone keeps the toggle and the menu buttons.
            if (toggle_) toggle_->setVisible(mode == SHOW_TYPE2);
            for (const auto& btn : menuBtns_) {
                if (btn) btn->setVisible(mode == SHOW_TYPE2);
            }
            // SHOW_TYPE4 goes further than SHOW_TYPE1 and also hides the supply and shop buttons
            // and the first two effects, while life, money and gold stay.
            if (mode == SHOW_TYPE4) {
                supplyBtn_->setVisible(false);
                shopBtn_->setVisible(false);
                effects_[0]->setVisible(false);
                effects_[1]->setVisible(false);
            }
            break;
        }
        case SHOW_TYPE3:
        // A mode that matches no case gets the same look as SHOW_TYPE3, a hidden bar.
        default:
            resetPosion(0);
            showAll(false);
            if (photoTip_) photoTip_->setVisible(false);
            setColumnsVisible(false);
            break;
    }
}

// Sets each part's visibility and also attaches or detaches the whole container. The side columns
// and the photo dot are not included, so showType sets those itself.
void TitleUI::showAll(bool shown) {
    for (display::Node* node : std::initializer_list<display::Node*>{
             playerBg_.get(), vipBadge_.get(), portraitBox_.get(), vipBox_.get(), toggle_.get(), supplyBtn_.get(),
             shopBtn_.get(), lifeBtn_.get(), moneyBtn_.get(), goldBtn_.get(), lifeTimeText.get()}) {
        if (node) node->setVisible(shown);
    }
    for (const Ref<GTextField>& text : {nameText_, levelText_, moneyText_, goldText_, lifeText}) {
        if (text) text->setVisible(shown);
    }
    for (const Ref<GFrameClip>& clip : effects_) clip->setVisible(shown);
    for (const auto& btn : menuBtns_) {
        if (btn) btn->setVisible(shown);
    }
    display::Container* layer = Scene::getInstance().layer[3].get();
    if (!container || !layer) return;
    if (shown) {
        // Index 0 puts the bar at the bottom of the layer, beneath whatever else is there. Merely
        // adding it would place it on top.
        layer->addChildAt(container, 0);
    } else {
        container->removeFromParent();
    }
}

// The buttons are used without a null check, so both columns must be built. showType makes sure of
// that with its early return.
void TitleUI::setColumnsVisible(bool shown) {
    for (const auto& btn : leftBtns_) btn->setVisible(shown);
    for (const auto& btn : rightBtns_) btn->setVisible(shown);
}

void TitleUI::update() {
    if (!initLoadFinished) return;
    if (isShowingType <= SHOW_TYPE3) {
        // The menu, its toggle and its slide controllers advance only in the two modes that show
        // them. The columns also run in SHOW_TYPE1 and SHOW_TYPE3, while a mode above SHOW_TYPE3
        // updates just the effects.
        if (isShowingType == SHOW_TYPE0 || isShowingType == SHOW_TYPE2) {
            for (const auto& btn : menuBtns_) btn->update();
            toggle_->update();
            for (const auto& move : moves_) move->update();
        }
        for (const auto& btn : leftBtns_) btn->update();
        for (const auto& btn : rightBtns_) btn->update();
    }
    for (const Ref<GFrameClip>& clip : effects_) clip->update();
}

void TitleUI::updateAllInfo() {
    setExpLevel();
    setLife();
    setMoneyOr();
}

// Releases the parts first and forgets the handles after, since the toggle and the digits are
// reached through those handles. isInited stays as it is, so a restore is still possible after
// this.
void TitleUI::onDispose() {
    LoadManager::getInstance().disposeByUrl(TITLE_ATLAS);
    Util::disposeObject(group_);
    // A badge load that is under way answers no one now.
    worldMapRewardLoading_ = false;
    buildScope.dispose();
    // Drawn again in place while the bar stands, so not in the scope.
    Util::disposeObject(toggle_);
    // The VIP digits are released by hand like the toggle, as buildScope does not cover them.
    for (const auto& digit : vipDigits_) Util::disposeObject(digit);
    // Every handle is forgotten with its part, so that no setter reaches a released part.
    static_cast<TitleUIParts&>(*this) = {};
    // These handles are cleared one by one because the assignment above resets only what belongs
    // to TitleUIParts.
    lifeText = lifeTimeText = nullptr;
    lifeButton = nullptr;
    tipRedBallTexture = nullptr;
    // The next build starts from the home look unless showType or a restore sets another mode
    // first.
    isShowingType = SHOW_TYPE0;
    BaseSimpleInit::onDispose();
}
