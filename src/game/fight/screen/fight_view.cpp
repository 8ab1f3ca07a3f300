/*
 * Runs the battle screen from loading to release. begin stores a set-up and makes this the current
 * view; toInit queues the files, and loadComHandler has buildHud lay pictures, icons and buttons
 * on the scene's layers and start the engine. update then drives the icons and the engine, while a
 * dialogue or a pause can hold the game. One instance serves all fights, so onDispose must put
 * back what a fight changed. Files are queued in a fixed order and read back by position, so the
 * queueing code and buildHud have to change together.
 */
#include "game/fight/screen/fight_view.h"

#include <cmath>
#include <utility>

#include "display/image.h"
#include "display/text_field.h"
#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/net/loading_ui.h"
#include "framework/net/message_hanlder.h"
#include "framework/net/platform_core.h"
#include "framework/net/socket_manager.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/g_bone_part_atlas_manager.h"
#include "framework/resources/g_sheet.h"
#include "framework/resources/load_file.h"
#include "framework/resources/load_files_group.h"
#include "framework/screens/engine.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/shock_screen.h"
#include "framework/screens/system_prompt.h"
#include "framework/sound/sound_manager.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_bitmap_text_field.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/g_texture.h"
#include "framework/widgets/util.h"
#include "game/fight/engine/attack.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_counts_manager.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/move_sign.h"
#include "game/fight/screen/fight_account_view.h"
#include "game/fight/screen/fight_player_element.h"
#include "game/fight/screen/pause_board.h"
#include "game/fight/screen/talk_ui.h"
#include "game/home/title_ui.h"
#include "game/login/login_platform_ui_view.h"
#include "game/login/select_server_ui_view.h"
#include "game/tutorial/guide.h"
#include "platform/timers.h"

namespace {
const std::string ICONS = "ui/game/icons/";
const std::string FIGHT_ATLAS = "ui/game/icons/fightView_p.apj";
constexpr int BACKGROUND_MUSIC = 100;
constexpr int HOME_MUSIC = 101;
constexpr int FIGHT_RATE = 40;
// The fight's own dialogues lie on this layer; the closing dialogue and the tutorial's lie elsewhere.
constexpr int TALK_LAYER = 4;
constexpr int HOME_RATE = 60;
constexpr double BUTTON_SCALE = 1.2;
// The icons stand in one row, 128 apart: the first at x 288, the second at 416, the third at 544.
constexpr double ICON_X0 = 288, ICON_STEP = 128, ICON_Y = 568;
constexpr int DIGIT_CELL = 17;

// The atlas parts, in load order: the wave and timer panel, the four shared ground textures, the hero bar.
const std::vector<std::string> ATLAS_PARTS = {"icon38_fightView.png", "icon3_fightView.png",  "icon2_fightView.png",
                                              "icon1_fightView.png",  "icon42_fightView.png", "icon39_fightView.png"};

// The HUD images and the rectangle of uiTexture each is copied to.
struct HudImage {
    const char* file;
    display::Rect region;
};
// An entry's place in this table is also its place in the load results, and buildUiTexture pairs
// the two by index. The offsets of the chest and the portraits are counted from the table's size,
// so a new entry shifts them by itself.
const std::vector<HudImage> HUD_IMAGES = {
    {"icon72.png", FightView::PAUSE_FACES},  {"icon14.png", FightView::DEAD_MARK},
    {"icon52.png", {0, 409, 92, 32}},        {"icon10.png", {207, 621, 260, 37}},
    {"icon8.png", {251, 296, 260, 37}},      {"icon9.png", {251, 257, 260, 37}},
    {"icon54.png", FightView::TIMER_DIGITS}, {"icon55.png", FightView::WAVE_DIGITS},
    {"icon5.png", {100, 717, 340, 54}},      {"icon6.png", {100, 661, 340, 54}},
    {"icon25t.png", {0, 777, 494, 125}},     {"icon26t.png", {0, 905, 494, 125}},
    {"icon87.png", FightView::AUTO_FACE},    {"icon88.png", FightView::HAND_FACE},
    {"icon91.png", FightView::CD_COVER},     {"icon90.png", FightView::SILENCE_MARK},
    {"iconf0.png", FightView::HOLD_MARK},
};
const std::string CHEST = "ui/game/icons/icon156.png";

std::string sheetUrl(int id) {
    return "effect/mag" + std::to_string(id) + ".cconfig";
}

std::string backgroundUrl(int index) {
    // A negative index falls back to map 0.
    return "map/map" + std::to_string(index < 0 ? 0 : index) + ".jpg";
}

std::string portraitUrl(int iconID) {
    return "icon/" + std::to_string(iconID) + ".png";
}

// Every file a fighter needs: its skeleton and the sheets of its skills and their effects.
void addFighterFiles(const IntelligentPojo& p, std::vector<std::string>& urls) {
    urls.push_back(p.res_url);
    auto sheet = [&](int id) {
        // An id of -1 means there is no sheet, so nothing is queued for it.
        if (id != -1) urls.push_back(sheetUrl(id));
    };
    for (const Ref<SkillPojo>& skill : p.skillList) {
        sheet(skill->attackEffID);
        sheet(skill->attackProcessEffID);
        for (const Ref<EffectPojo>& e : skill->effects) {
            sheet(e->isAttackEffID);
            sheet(e->isEffectID);
            sheet(e->resID);
        }
    }
}

// The result is a borrowed pointer owned by the scene. Callers test it for null before adding to
// it.
display::Container* layer(int n) {
    return Scene::getInstance().layer[static_cast<size_t>(n)].get();
}

template <class T>
void place(display::Container* on, const Ref<T>& node, std::vector<Ref<display::Node>>& registry) {
    // The node is registered even when there is no layer to add it to. releaseRound walks the
    // registry to take the nodes off again, so anything added to a layer by other means has to be
    // registered or removed separately.
    if (on) on->addChild(node);
    registry.push_back(node);
}
}  // namespace

FightView::FightView() {
    // No hero is selected in the first fight of a run; the release selects the first for every later one.
    curSelectIndex = -1;
    fightPlayerRate = 0;
}

FightView& FightView::getInstance() {
    // The same object lives on from fight to fight, which is why releaseRound resets the fields by
    // hand instead of relying on a new instance.
    static Ref<FightView> instance{new FightView()};
    return *instance;
}

Ref<GTexture> FightView::bgTexture(int index) const {
    // An index outside the list, or any index before buildHud has filled it, gives null.
    return index >= 0 && index < static_cast<int>(bgTextures.size()) ? bgTextures[static_cast<size_t>(index)] : nullptr;
}

// Each call cuts the region anew from uiTexture. The result is null for an unknown region, and
// also before buildUiTexture has run.
Ref<GTexture> FightView::lifeBarTexture(int region) const {
    switch (region) {
        case BAR_BG:
            return cut(LIFE_BAR_BG);
        case BAR_TRAIL:
            return cut(RED_LIFE_BAR);
        case BAR_OWN:
            return cut(OWN_LIFE_BAR);
        case BAR_OTHER:
            return cut(OTHER_LIFE_BAR);
        default:
            return nullptr;
    }
}

bool FightView::isCurrentView() const {
    return NavigateManager::getInstance().getCurrentView() == this;
}

// The optional fields differ in what absence means: a missing point, map or limit leaves the
// present value alone, while missing dialogues clear the old ones through setTalks.
void FightView::setUp(const FightSetup& s) {
    FightManager& fight = FightManager::getInstance();
    isDuplicate = s.isDuplicate;
    duplicateModel = s.duplicateModel;
    curFCounts = s.curFCounts;
    allFCounts = s.allFCounts;
    if (s.curPointID) curPointID = *s.curPointID;
    if (s.curMapUrlIndex) curMapUrlIndex = *s.curMapUrlIndex;
    setTalks(s.talk1, s.talk2);
    if (s.limits) {
        fight.allFTime = s.limits->timeLimit;
        // The limit is stored twice: allFTime is replaced by later waves in takeWave, and this
        // copy is not.
        fight.copyAllFTime = s.limits->timeLimit;
        fight.limitT = s.limits->limitT;
        fightPlayerRate = s.limits->fightPlayerRate;
    }
    showMaskDesp(s.band);
}

void FightView::begin(const FightSetup& setup) {
    // The set-up has to be in place before the view becomes current, because loading picks its
    // files by duplicateModel and curMapUrlIndex.
    setUp(setup);
    NavigateManager::getInstance().setCurrentView(this, nullptr);
}

// Moves on to another wave of the same fight: the counters and, if given, the limits change, while
// kind, map, dialogues and band stay as setUp left them.
void FightView::takeWave(const FightSetup& wave) {
    curFCounts = wave.curFCounts;
    allFCounts = wave.allFCounts;
    if (wave.limits) {
        // The wave's own limit; the one a regroup restores (copyAllFTime) stays the first wave's.
        FightManager::getInstance().allFTime = wave.limits->timeLimit;
        FightManager::getInstance().limitT = wave.limits->limitT;
        fightPlayerRate = wave.limits->fightPlayerRate;
    }
}

// Keeps each dialogue in two forms: the full record, which TalkUI is given, and a plain list of
// its lines. Both lists are emptied first, so a fight without dialogues does not keep the lines of
// the one before.
void FightView::setTalks(std::optional<TalkRecord> first, std::optional<TalkRecord> last) {
    talkRecord1 = std::move(first);
    talkRecord2 = std::move(last);
    talkData1.clear();
    talkData2.clear();
    if (talkRecord1)
        for (const TalkEntry& line : talkRecord1->talk) talkData1.push_back(line.desp);
    if (talkRecord2)
        for (const TalkEntry& line : talkRecord2->talk) talkData2.push_back(line.desp);
}

void FightView::toast(const std::string& text) {
    SystemPrompt::getInstance().addOneMessage(text, 1, false);
}

// ---- files

namespace {
struct FightFile {
    std::string url;
    bool pixels = false;
    std::string parent;
};

// The order here is the order buildHud reads: atlas parts, HUD pictures, chest, two sheets,
// portraits. Files marked pixels are later read as bitmaps and copied into uiTexture; the atlas
// parts and the chest are read as textures. heroes must not exceed the number of records in pojos.
std::vector<FightFile> hudFiles(int heroes, const std::vector<Ref<IntelligentPojo>>& pojos) {
    std::vector<FightFile> files;
    for (const std::string& part : ATLAS_PARTS) files.push_back({ICONS + part, false, FIGHT_ATLAS});
    for (const HudImage& image : HUD_IMAGES) files.push_back({ICONS + image.file, true, ""});
    files.push_back({CHEST, false, ""});
    files.push_back({sheetUrl(FightView::READY_EFFECT_ID), false, ""});
    files.push_back({sheetUrl(FightView::EFFECT_ID_1), false, ""});
    for (int i = 0; i < heroes; ++i) files.push_back({portraitUrl(pojos[static_cast<size_t>(i)]->urlIconID), true, ""});
    return files;
}
}  // namespace

namespace {
// The fight's effect sheets, released with the screen: the engine's clip list holds only those that played.
std::vector<std::string>& fightSheets() {
    // The list outlives a single fight, so releaseSources has to empty it when it releases the
    // sheets.
    static std::vector<std::string> urls;
    return urls;
}
}  // namespace

void FightView::addLoadFightImg(const Ref<LoadFilesGroup>& group, const LoadHandler& handler) {
    const auto& heroes = FightManager::getInstance().playerPojos;
    // Heroes beyond the number of portrait cells get no portrait. The capped count is stored
    // because buildUiTexture uses it after loading to know how many portraits to read back.
    ownerCounts = static_cast<int>(std::min<size_t>(heroes.size(), PLAYER_ICON_REGION.size()));
    for (const FightFile& f : hudFiles(ownerCounts, heroes)) group->addOneLoadFile(f.url, handler, f.pixels, f.parent);
}

void FightView::loadFightNeedSource(const Ref<LoadFilesGroup>& group, const LoadHandler& handler) {
    // The background goes first, since buildHud reads it at position 0 and counts the HUD files
    // from 1. The fighters' files go last, so their varying number does not shift any position
    // that is read.
    group->addOneLoadFile(backgroundUrl(curMapUrlIndex), handler);
    addLoadFightImg(group, handler);
    std::vector<std::string> urls;
    FightManager& fight = FightManager::getInstance();
    for (const Ref<IntelligentPojo>& p : fight.playerPojos) addFighterFiles(*p, urls);
    // A team fight loads only its first wave with the screen; its later waves load through the engine.
    std::vector<Ref<IntelligentPojo>> monsters;
    if (duplicateModel == FightConfig::TEAM) {
        FightCountsManager::getInstance().getCountMonsterPojos(1, monsters);
    } else {
        monsters = FightCountsManager::getInstance().getPojos();
    }
    for (const Ref<IntelligentPojo>& p : monsters) addFighterFiles(*p, urls);
    for (const Ref<IntelligentPojo>& p : fight.getSummonPojos()) addFighterFiles(*p, urls);
    for (const std::string& url : urls) {
        // Effect sheets are noted for releaseSources, which lets them go one by one; the skeletons
        // are left to the role release there.
        if (url.starts_with("effect/mag")) fightSheets().push_back(url);
        group->addOneLoadFile(url, handler);
    }
}

namespace {
std::vector<std::string> urlsOf(const std::vector<FightFile>& files) {
    std::vector<std::string> urls;
    for (const FightFile& f : files) {
        const std::string& url = f.parent.empty() ? f.url : f.parent;
        // Files packed in an atlas are listed by the atlas. The six parts stand next to each other
        // and share one parent, so they become a single entry; only neighbours are compared, so
        // equal addresses further apart would both stay.
        if (urls.empty() || urls.back() != url) urls.push_back(url);
    }
    return urls;
}
}  // namespace

std::vector<std::string> FightView::hudFileUrls() {
    const auto& heroes = FightManager::getInstance().playerPojos;
    // Caps the heroes the same way as addLoadFightImg but counts them itself, so the list can be
    // asked for before loading has set ownerCounts.
    return urlsOf(hudFiles(static_cast<int>(std::min<size_t>(heroes.size(), PLAYER_ICON_REGION.size())), heroes));
}

std::vector<std::string> FightView::needFileUrls() {
    std::vector<std::string> urls{backgroundUrl(curMapUrlIndex)};
    for (const std::string& u : hudFileUrls()) urls.push_back(u);
    FightManager& fight = FightManager::getInstance();
    for (const Ref<IntelligentPojo>& p : fight.playerPojos) addFighterFiles(*p, urls);
    for (const Ref<IntelligentPojo>& p : FightCountsManager::getInstance().getPojos()) addFighterFiles(*p, urls);
    for (const Ref<IntelligentPojo>& p : fight.getSummonPojos()) addFighterFiles(*p, urls);
    return urls;
}

// ---- opening

void FightView::toInit() {
    Scene::forcePart40S = false;
    // The pools are emptied before the first new object is taken from them, which happens a few
    // lines below with the load group.
    CorePool::getInstance().disposePool();
    CorePool::getInstance().disposeGFrameClipPool();
    TitleUI::getInstance().showType(TitleUI::SHOW_TYPE3);
    LoadingUI::getInstance().show();
    group_ = keep(CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>());
    Handle<FightView> self(this);
    loadFightNeedSource(group_, LoadFile::boundTo(self, [](FightView& view, const Ref<LoadFile>& result) {
                            view.loadComHandler(result);
                        }));
    group_->startLoad();
}

void FightView::loadComHandler(const Ref<LoadFile>& result) {
    // The files may arrive after the screen has closed. The HUD is then not built, but the load is
    // still finished through overLoadFile.
    if (isOpen()) buildHud(result);
    overLoadFile(result);
}

Ref<GTexture> FightView::cut(const display::Rect& rect) const {
    // Before uiTexture exists there is nothing to cut from, so the result is null; buildHud
    // therefore composes the texture before it makes icons and buttons.
    return uiTexture ? GTexture::fromGTextrueByGTexture(uiTexture, rect) : nullptr;
}

// Composes portraits, HUD pictures and life bar strips into one bitmap and turns that into
// uiTexture, from which cut takes the single parts. hudStart is the position of the first HUD
// picture in the load results.
void FightView::buildUiTexture(const Ref<LoadFile>& result, size_t hudStart) {
    platform::Bitmap hud(UI_TEXTURE_W, UI_TEXTURE_H, 0);
    // The 3 skips the chest and the two effect sheets. With six atlas parts hudStart is 7, and the
    // 17 HUD pictures take 7 to 23, the chest 24 and the sheets 25 and 26, so the first portrait
    // is at 27.
    const size_t portraitStart = hudStart + HUD_IMAGES.size() + 3;
    for (int i = 0; i < ownerCounts; ++i) {
        if (Ref<platform::Bitmap> face = result->result<platform::Bitmap>(portraitStart + static_cast<size_t>(i))) {
            // The cells touch each other; a clear ring of one pixel inside each keeps an icon drawn at another
            // scale from sampling the top row of the portrait below it as a stroke.
            const display::Rect& cell = PLAYER_ICON_REGION[static_cast<size_t>(i)];
            hud.copyRect(*face, 0, 0, static_cast<int>(cell.width) - 2, static_cast<int>(cell.height) - 2,
                         static_cast<int>(cell.x) + 1, static_cast<int>(cell.y) + 1);
        }
    }
    for (size_t i = 0; i < HUD_IMAGES.size(); ++i) {
        const display::Rect& r = HUD_IMAGES[i].region;
        // A picture without a result is passed over; its region keeps the bitmap's zero fill and
        // the other pictures are still copied.
        if (Ref<platform::Bitmap> image = result->result<platform::Bitmap>(hudStart + i)) {
            hud.copyRect(*image, 0, 0, static_cast<int>(r.width), static_cast<int>(r.height), static_cast<int>(r.x),
                         static_cast<int>(r.y));
        }
    }
    // Fills one life bar region. A source picture replaces the flat colour as a whole instead of
    // being laid over it; the colour is used when the source is null or empty.
    auto strip = [&hud](const display::Rect& r, const platform::Bitmap* source, uint32_t fill) {
        platform::Bitmap solid(static_cast<int>(r.width), static_cast<int>(r.height), fill);
        if (source && !source->empty()) {
            platform::Bitmap tiled(static_cast<int>(r.width), static_cast<int>(r.height), 0);
            tiled.copyRect(*source, 0, 0, static_cast<int>(r.width), static_cast<int>(r.height), 0, 0);
            solid = tiled;
        }
        hud.copyRect(solid, 0, 0, static_cast<int>(r.width), static_cast<int>(r.height), static_cast<int>(r.x),
                     static_cast<int>(r.y));
    };
    Frames& frames = Frames::getInstance();
    Ref<platform::Bitmap> own = frames.getOwnerLifeBarImg();
    Ref<platform::Bitmap> other = frames.getOtherLifeBarImg();
    strip(OWN_LIFE_BAR, own.get(), platform::rgba(0x33, 0xDD, 0x44));
    strip(OTHER_LIFE_BAR, other.get(), platform::rgba(0xEE, 0x88, 0x22));
    // The trail and the background have no source picture and are plain colours.
    strip(RED_LIFE_BAR, nullptr, platform::rgba(0xEE, 0x11, 0x44));
    strip(LIFE_BAR_BG, nullptr, platform::rgba(0, 0, 0));
    // Made last, when all regions are filled; from here on cut returns parts instead of null.
    uiTexture = keep(GTexture::fromGTextrueByBitmapData(hud));
}

// Builds the screen from the loaded files and starts the fight. The order matters: uiTexture comes
// before the icons, digits and buttons that are cut from it, and these stand before the engine is
// initialised.
void FightView::buildHud(const Ref<LoadFile>& result) {
    FightManager& fight = FightManager::getInstance();
    CorePool::getInstance().initAttackPool<Attack>();
    if (!initedGridPos) {
        initedGridPos = true;
        FightConfig::initGridPos();
    }
    SoundManager::getInstance().playBackGroundSound(BACKGROUND_MUSIC);
    GBonePartAtlasManager::getInstance().generateTextureAtlas();

    // Results in load order: background, atlas parts, HUD pictures, chest, two sheets, portraits, fighters.
    const size_t partStart = 1;
    const size_t hudStart = partStart + ATLAS_PARTS.size();
    const size_t chestAt = hudStart + HUD_IMAGES.size();
    auto part = [&](size_t i) { return result->result<GTexture>(partStart + i); };

    if (Ref<GTexture> bg = result->result<GTexture>(0)) {
        // Behind the field, a copy reaching past the screen's edges as far as a shake moves the field: a shaken
        // screen shows no bare edge, and the field itself keeps its own place and scale over the fighters' lanes.
        const display::Point reach = ShockScreen::reach();
        Ref<GBitmap> margin = GBitmap::getGBitmap(bg);
        margin->setBlend(platform::Blend::Opaque);
        margin->setPosition(AppConfig::AppOFFSETX - reach.x, AppConfig::App_TOP - reach.y);
        // The divisors take the background as 1024 by 512. The margin copy is widened by the reach
        // on both sides and moved back by it once, so it stays centred on the field: a reach of 20
        // makes it 40 wider and starts it 20 further left.
        margin->setScaleX((AppConfig::AppMAXW + 2 * reach.x) / 1024.0);
        margin->setScaleY((640.0 + AppConfig::App_TOP_2 + 2 + 2 * reach.y) / 512.0);
        place(layer(0), margin, hud_);
        // Added after the margin copy and so drawn over it; the margin shows only where a shake
        // uncovers it.
        Ref<GBitmap> image = GBitmap::getGBitmap(bg);
        image->setBlend(platform::Blend::Opaque);
        image->setTouchable(true);
        image->setPosition(AppConfig::AppOFFSETX, AppConfig::App_TOP);
        image->setScaleX(AppConfig::AppMAXW / 1024.0);
        image->setScaleY((640.0 + AppConfig::App_TOP_2 + 2) / 512.0);
        place(layer(0), image, hud_);
    }
    auto addPicture = [&](const Ref<GTexture>& texture, double x, double y) {
        // A missing picture is left out without stopping the rest of the build.
        if (!texture) return;
        Ref<GBitmap> image = GBitmap::getGBitmap(texture);
        image->setPosition(x, y);
        place(layer(0), image, hud_);
    };
    addPicture(part(0), 21, 4);
    addPicture(result->result<GTexture>(chestAt), 200, 0);
    chestTxt =
        keep(Util::getGBitmapTextField(280, 10, FormatConfig::table().get("F35"), Scene::getInstance().layer[0]));
    chestTxt->setText(std::to_string(chestNum));
    addPicture(part(5), 230, 508);

    // Part 0 is the wave and timer panel and part 5 the hero bar, so the four ground textures are
    // parts 1 to 4; bgTexture hands them out as 0 to 3.
    bgTextures = {part(1), part(2), part(3), part(4)};
    readyEffectSheet = sheetUrl(READY_EFFECT_ID);
    buildUiTexture(result, hudStart);

    if (!pvpMaskText.empty()) {
        // Across the screen, and past its sides as far as a shake moves it.
        const double reach = ShockScreen::reach().x;
        pvpBand_ = makeRef<display::Quad>(AppConfig::AppMAXW + 2 * reach, 160, 0x000000);
        pvpBand_->setAlpha(0.6);
        // The band covers y 510 to 670. Its text is centred on y 575, 15 above the band's middle,
        // and lies one layer higher so that the band does not dim it.
        pvpBand_->setPosition(AppConfig::AppOFFSETX - reach, 510);
        place(layer(4), pvpBand_, hud_);
        Ref<GTextField> text =
            Util::getGTextField(0, 0, AppConfig::AppMAXW, 40, FormatConfig::table().get("F35"), layer(5), "center");
        text->setText(pvpMaskText);
        // The field sizes itself to the text, so it is centred by its own width.
        text->setPosition(AppConfig::AppOFFSETX + (AppConfig::AppMAXW - text->width()) / 2,
                          510 + 80 - 15 - text->height() / 2);
        pvpText_ = text;
        // The field was given its layer when it was made, so it is only registered here for
        // releaseRound, not placed a second time.
        hud_.push_back(text);
    }

    // Stops at the smaller of the two counts, so a hero without a portrait cell gets no icon. The
    // loop index becomes the icon's id and also picks its hero, its cell and its place in the row.
    for (size_t i = 0; i < fight.playerPojos.size() && i < PLAYER_ICON_REGION.size(); ++i) {
        Ref<FightPlayerElement> icon = CorePool::getInstance().getInstanceFromPool<FightPlayerElement>();
        icon->id = static_cast<int32_t>(i);
        icon->setOrigitalScale(1, 1);
        icon->setAbleClickScale(pveHandFightState);
        icon->setProperty(fight.playerPojos[i], uiTexture, PLAYER_ICON_REGION[i], bgTextures, readyEffectSheet,
                          isDuplicate == FightConfig::PVE);
        // With this pivot, the position set next is where the icon's point (50, 50) lies, not its
        // top left corner.
        icon->setPivot(50, 50);
        icon->setPosition(ICON_X0 + ICON_STEP * static_cast<double>(i), ICON_Y);
        if (display::Container* bar = layer(3)) bar->addChild(icon);
        icons.push_back(keep(icon));
    }
    setNumCounts();
    buildButtons();
    Engine::getInstance().setFrameRate(FIGHT_RATE);
    // A PVP fight passes false whatever pveHandFightState holds; the other kinds carry that
    // setting over from the view.
    changeAutoFight(isDuplicate == FightConfig::PVP ? false : pveHandFightState);
    applyTouchLayers(true);
    enterFightFlag = true;
    inited = true;
    // The host is set before init, so the engine already has the view when it starts up.
    fight.host = this;
    figures = true;
    // The engine reads the shake and skill-animation flags as it goes: fresh from the file for every fight.
    PauseBoard::getInstance().loadGet();
    fight.init();
    installTouches();
    initLoadOver();
    LoadingUI::getInstance().loadingComplete();
}

void FightView::buildButtons() {
    // Builds one button from a region of uiTexture. twoFaces picks the widget class: GSimpleButton
    // for the pause button, GBitmapSimpleButton for the other two.
    auto button = [this](const display::Rect& region, double x, double y, bool twoFaces) {
        Ref<PressButton> b;
        if (twoFaces) {
            b = CorePool::getInstance().getInstanceFromPool<GSimpleButton>();
        } else {
            b = CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>();
        }
        b->init2(cut(region));
        b->setPosition(x, y);
        b->setScale(BUTTON_SCALE);
        if (display::Container* top = layer(4)) top->addChild(b);
        return keep(b);
    };
    // Both buttons share one spot, so only one should show at a time; the auto face starts hidden.
    // In PVP both refuse clicks.
    autoFightBtn = button(AUTO_FACE, 682, 14, false);
    handFightBtn = button(HAND_FACE, 682, 14, false);
    autoFightBtn->setVisible(false);
    if (isDuplicate == FightConfig::PVP) {
        autoFightBtn->forbiddenClick = true;
        handFightBtn->forbiddenClick = true;
    }
    // Added last, so that it lies over the blank right end of the auto/manual cell and takes the taps there.
    pauseBtn = button(PAUSE_FACES, 776, 14, true);
    const int kind = duplicateModel;
    // Team, world boss and country fights hide the pause button; it is still built, so code that
    // uses pauseBtn finds it in every kind.
    pauseBtn->setVisible(kind != FightConfig::TEAM && kind != FightConfig::WORLD_BOSS &&
                         kind != FightConfig::COUNTRYFIGHT);
}

// ---- running

void FightView::update() {
    // Guards against a frame that arrives before loading is done, when the icons and the engine
    // are not ready yet.
    if (!initLoadFinished) return;
    for (size_t i = 0; i < icons.size(); ++i) icons[i]->update();
    // A guide stop halts the engine and the move signs, but the icons have already been updated
    // and go on showing the present state.
    if (guideStop) return;
    FightManager::getInstance().update();
    MoveSignHandler::getInstance().update();
}

// Resumes a paused fight, but only if nothing else still wants the pause: an open dialogue, the
// pause button, a tutorial's own pause or the engine's guide. Each of those leaves the game
// paused.
void FightView::activeFight() {
    if (!isCurrentView()) return;
    Scene& scene = Scene::getInstance();
    if (!scene.getPauseGame()) return;
    const bool talking = TalkUI::getInstance().initLoadFinished;
    if (talking || isPauseBtn_) return;
    // A running tutorial holds the pause only through a pause of its own; the engine's connection board holds it too.
    const Guide& guide = Guide::getInstance();
    if (guide.isGuding && guide.isGuidePause) return;
    if (FightManager::getInstance().isGuding()) return;
    scene.unPauseGame();
}

void FightView::deactiveFight() {
    if (!isCurrentView()) return;
    Scene& scene = Scene::getInstance();
    // Pauses only a running game, so a pause that is already in force is not applied a second
    // time.
    if (!scene.getPauseGame()) scene.pauseGame();
}

// Replaces the glyphs in digits with new ones for text. x0 is the left edge of the first glyph and
// step the distance between glyphs; step should be the cell width times scale if they are to
// touch.
void FightView::drawDigits(std::vector<Ref<display::Node>>& digits, const std::string& text, const display::Rect& strip,
                           int cellH, double x0, double step, double y, double scale) {
    for (const Ref<display::Node>& d : digits) d->removeFromParent();
    digits.clear();
    if (!uiTexture) return;
    for (size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        // The strip holds the digits in cells 0 to 9, then the slash and the colon: "3/10" uses
        // cells 3, 10, 1 and 0. Text with other characters has no cell here.
        const int cell = c == '/' ? 10 : (c == ':' ? 11 : c - '0');
        Ref<GBitmap> glyph = GBitmap::getGBitmap(
            cut({strip.x + DIGIT_CELL * cell, strip.y, static_cast<double>(DIGIT_CELL), static_cast<double>(cellH)}));
        glyph->setScale(scale);
        glyph->setPosition(x0 + step * static_cast<double>(k), y);
        if (display::Container* hudLayer = layer(3)) hudLayer->addChild(glyph);
        digits.push_back(glyph);
    }
}

void FightView::setNumCounts() {
    const std::string text = std::to_string(curFCounts) + "/" + std::to_string(allFCounts);
    const double n = static_cast<double>(text.size());
    // Centres the text on x 110 by stepping back half a cell, 8.5, for each character: "1/3" is 51
    // wide and runs from 84.5 to 135.5.
    drawDigits(waveDigits_, text, WAVE_DIGITS, 25, 110 - 8.5 * n, 17, 13, 1);
}

std::string FightView::timerText(int seconds) {
    return Util::formatDate3(seconds);
}

void FightView::setFBackTime(int seconds) {
    const std::string text = timerText(seconds);
    const double n = static_cast<double>(text.size());
    // At scale 0.8 a cell is 13.6 wide and half of it 6.8, so the time is centred on x 110 like
    // the wave count: five characters start at 76 and end at 144.
    drawDigits(timerDigits_, text, TIMER_DIGITS, 24, 110 - 6.8 * n, 13.6, 51, 0.8);
}

void FightView::showMessage(const std::string& text) {
    toast(text);
}

// The dialogue is recognised by the address of pages, not by its text, so the caller has to pass
// the view's own list; a copy of talkData1 would open the second record. Without lines to show,
// onEnd runs at once and the game is not paused.
void FightView::showTalk(const std::vector<std::string>& pages, std::function<void()> onEnd) {
    // The controller asks by the pages it was given: the first dialogue's, or the last wave's.
    const std::optional<TalkRecord>& record = &pages == &talkData1 ? talkRecord1 : talkRecord2;
    if (!record || record->talk.empty()) return onEnd();
    Scene::getInstance().pauseGame();
    TalkUI& talk = TalkUI::getInstance();
    talk.layer = TALK_LAYER;
    // When the dialogue ends, the flag is lowered and the game resumed before onEnd runs, so the
    // follow-up starts from an unpaused game.
    talk.jumpBackCall = [this, onEnd](int32_t) {
        fightTalk_ = false;
        Scene::getInstance().unPauseGame();
        if (onEnd) onEnd();
    };
    // Raised before the dialogue opens, so that onDispose knows it belongs to this fight and can
    // close it.
    fightTalk_ = true;
    talk.initData(*record);
}

// ---- release

// The release goes step by step, each in the order the engine, the pool and the sheets need; what one fight built
// and held goes in releaseRound.
void FightView::onDispose() {
    removeTouches();
    hideMaskDesp();
    // A fight given up from the pause board while its dialogue shows takes the dialogue with it.
    TalkUI& talk = TalkUI::getInstance();
    // All three conditions are needed: the fight opened a dialogue, TalkUI is still in use, and it
    // lies on the fight's layer. A dialogue on another layer is left alone.
    if (fightTalk_ && talk.initState != 0 && talk.layer == TALK_LAYER) talk.dispose();
    // The engine, move signs and wave manager end first, while the icons and textures still exist;
    // releaseRound lets those go afterwards.
    FightManager::getInstance().dispose();
    MoveSignHandler::getInstance().dispose();
    FightCountsManager::getInstance().dispose();
    releaseRound();
    allCountsSkillResIDs.clear();
    allCountsRoleResIDs.clear();
    // Puts the touch settings of layers 0 to 3 back, as the layers belong to the scene and outlive
    // the fight.
    for (int n = 0; n < 4; ++n) {
        if (display::Container* l = layer(n)) {
            l->setTouchable(true);
            l->setTouchGroup(false);
        }
    }
    Engine::getInstance().setFrameRate(HOME_RATE);
    Scene::forcePart40S = true;
    Scene::getInstance().unPauseGame();
    releaseSources();
    BaseView::onDispose();
    // Emptied once more at the end, after releaseRound and the base class have let go of what they
    // held.
    CorePool::getInstance().disposePool();
    CorePool::getInstance().disposeGFrameClipPool();
    SoundManager::getInstance().playBackGroundSound(HOME_MUSIC);
}

void FightView::releaseSources() {
    CorePool& pool = CorePool::getInstance();
    pool.disposeAttack();
    pool.disposeEffect(true);
    // The exchange takes the list and leaves an empty one behind, so the next fight does not
    // release these sheets again.
    for (const std::string& url : std::exchange(fightSheets(), {})) pool.disposeOneSourceByFilter(url, true);
    pool.disposeRoleSource(true);
    pool.disposePngRoleSource(true);
    GSheetFactory::getInstance().clearAll();
}

// Lets go of what one fight built, in three steps: nodes leave the layers, buildScope ends the
// kept objects, and the record is reset. The reset comes last because the first step still reads
// the icon and button lists from it.
void FightView::releaseRound() {
    // The layers stay with the scene: what the fight put there comes off before it ends.
    for (const std::vector<Ref<display::Node>>* nodes : {&hud_, &waveDigits_, &timerDigits_})
        for (const Ref<display::Node>& node : *nodes) node->removeFromParent();
    for (const Ref<FightPlayerElement>& icon : icons) icon->removeFromParent();
    // The buttons can be null when the screen closes before buildHud has made them.
    for (const Ref<PressButton>& button : {pauseBtn, autoFightBtn, handFightBtn})
        if (button) button->removeFromParent();
    // Ended before the pools and sheets are let go.
    buildScope.dispose();
    // Assigning a fresh FightRound to the base returns all its fields to their defaults; the
    // fields below lie outside that reset or need a set value, and are written one by one.
    static_cast<FightRound&>(*this) = FightRound{};
    // The controller's counters, at the values a released screen gives the next fight.
    curFCounts = 1;
    allFCounts = 0;
    fightPlayerRate = 0;
    curSelectIndex = 0;
    handMode = true;
    inited = false;
    talkData1.clear();
    talkData2.clear();
}
