/*
 * Runs a local game server for the client: it holds the accounts and shared tables, starts the
 * game and HTTP servers, and routes each decoded request to the handler of its module. Handlers
 * change the state in the Sandbox and answer through Session::send, which may drop or hold a
 * reply, while Session::push writes at once. Before a request reaches its handler, the day turn,
 * the world boss and the arena are brought up to date; afterwards the accounts are saved to the
 * books. The servers exist between start and stop, and the methods that need them do nothing or
 * return 0 outside that span.
 */
#include "sandbox/sandbox.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/log.h"
#include "sandbox/books.h"
#include "sandbox/day_turn.h"
#include "sandbox/game_server.h"
#include "sandbox/http_services.h"
#include "sandbox/modules.h"

namespace sandbox {

namespace {

const char* AGREEMENT =
    "《末路行者》用户协议\n"
    "欢迎来到末路行者。在开始游戏之前，请仔细阅读本协议。点击“同意”即表示您已阅读并接受以下全部条款。\n"
    "一、账号：您应妥善保管自己的账号与密码，因您自身原因造成的账号丢失或被盗，由您自行承担后果。"
    "请勿将账号出借、转让或出售给他人。\n"
    "二、行为规范：请文明游戏，不得利用游戏漏洞、外挂或其他非正常手段获取利益，不得发布违法、辱骂、"
    "广告或其他不良信息。一经发现，我们有权视情节轻重暂停或终止您的账号。\n"
    "三、虚拟物品：游戏中的钻石、金币、英雄与道具均为虚拟物品，其使用受游戏规则约束，"
    "不得在游戏之外进行交易。\n"
    "四、服务变更：为了给您更好的体验，我们可能对游戏内容进行更新、维护或调整，届时将以公告形式通知。"
    "因维护造成的短暂中断，敬请谅解。\n"
    "五、未成年人：未满十八周岁的玩家应在监护人的陪同下阅读本协议，并合理安排游戏时间，注意休息。\n"
    "六、隐私：我们只收集提供服务所必需的设备信息，并依法保护您的个人信息，不会向无关的第三方透露。\n"
    "七、其他：本协议的解释权归运营方所有。如有疑问，请通过游戏内的客服功能与我们联系。祝您游戏愉快！";

const char* BULLETIN =
    "亲爱的玩家：$欢迎来到末路行者！新服“烈焰”今日开启，登录即可领取新手礼包。$"
    "竞技场每晚9点按排名发放奖励，世界BOSS全服合力讨伐，每晚发放排名奖励。$祝您游戏愉快！";

}  // namespace

// The order matters: the tables are loaded before the goods ask them for icons, and the sample
// accounts are made before the books are read, so that a saved account replaces the sample. A
// sample account that the books do not name stays as built here.
Sandbox::Sandbox(Options options) : options_(std::move(options)), random_(options_.seed) {
    if (!options_.packageDir.empty()) tables.load(options_.packageDir);
    // Goods show the pictures that the client's item table gives them.
    for (ShopGoods& g : shop.goods) g.icon = tables.icon(g.code, g.icon);
    for (ShopReward& r : shop.firstRecharge) r.icon = tables.icon(r.code, r.icon);
    for (ArenaGoods& g : arena.goods) g.icon = tables.icon(g.code, g.icon);
    http_.servers = {{.id = "1", .name = "晨曦", .openState = 3}, {.id = "2", .name = "烈焰", .openState = 2}};
    http_.agreement = AGREEMENT;
    http_.bulletin = BULLETIN;
    http_.downloadLinks = {{"halvora", "http://127.0.0.1/download/lastlane"}};
    // The two accounts that every feature is shown with.
    account("new");
    // Looking up a name creates its account, so the line above is enough to make the new player,
    // who gets nothing beyond the name. The veteran is filled in here as a player who is already
    // past role creation and activation.
    Account& veteran = account("veteran");
    veteran.hasRole = true;
    veteran.roleName = "老兵";
    veteran.activated = true;
    veteran.player = veteranPlayer();
    // The books of an earlier start go on: its accounts stand in for the sample ones of the same name.
    if (!options_.booksFile.empty() && std::filesystem::exists(options_.booksFile)) {
        // Binary mode hands the bytes to readBooks without any newline translation.
        std::ifstream in(options_.booksFile, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        try {
            std::map<std::string, Account> kept = readBooks(text, *this);
            logf("sandbox: going on from the books {} ({} accounts)", options_.booksFile, kept.size());
            for (auto& [name, account] : kept) accounts_[name] = std::move(account);
        } catch (const std::runtime_error& error) {
            // Unreadable books stop the construction instead of being ignored; going on with the
            // sample accounts would let the next save overwrite the file.
            throw std::runtime_error("the books " + options_.booksFile + " are " + error.what() +
                                     "; move the file away, or start afresh");
        }
    }
}

// A runtime_error while saving is logged and goes no further, so the request that led to the save
// still completes and the accounts stay in memory. Without a books file nothing is kept between
// starts.
void Sandbox::saveBooks() {
    if (options_.booksFile.empty()) return;
    try {
        saveBooksFile(options_.booksFile, accounts_, *this);
    } catch (const std::runtime_error& error) {
        logf("sandbox: {}", error.what());
    }
}

Sandbox::~Sandbox() {
    stop();
}

// The cipher is checked before either server is created, so a bad setting throws with nothing
// running.
void Sandbox::start() {
    if (auto why = platform::cipherSettingsProblem(options_.cipher))
        throw std::runtime_error("no usable cipher: " + *why);
    game_ = std::make_unique<GameServer>(*this);
    game_->start();
    services_ = std::make_unique<HttpServices>(*this);
    services_->start();
}

// Both servers are stopped before either is destroyed. The null checks and resets make a second
// call harmless, which the destructor relies on when stop was already called.
void Sandbox::stop() {
    if (services_) services_->stop();
    if (game_) game_->stop();
    services_.reset();
    game_.reset();
}

void Sandbox::poll() {
    if (game_) game_->poll();
}

// The port is 0 before start and after stop, as with the other two ports.
int Sandbox::loginPort() const {
    return services_ ? services_->loginPort() : 0;
}

int Sandbox::updatePort() const {
    return services_ ? services_->updatePort() : 0;
}

int Sandbox::gamePort() const {
    return game_ ? game_->port() : 0;
}

// A set clock_ replaces the system time, so time can be fixed or moved by hand. The result is in
// whole seconds since the epoch.
int64_t Sandbox::now() const {
    if (clock_) return *clock_;
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Creates the account when the name is new, so a lookup here never fails; it cannot be used to
// test whether an account exists. The name is written each time so that a fresh entry carries its
// own key.
Account& Sandbox::account(const std::string& name) {
    Account& a = accounts_[name];
    a.name = name;
    return a;
}

void Sandbox::dropConnections() {
    if (game_) game_->dropConnections();
}

// Holding ends first, so replies sent from now on go straight out. The held ones are moved to a
// local list and written in the order they were held; without a running game server they are
// dropped.
void Sandbox::releaseReplies() {
    holding_ = false;
    std::vector<HeldReply> held = std::move(held_);
    held_.clear();
    if (!game_) return;
    // A reply for a session that has closed since is lost, as it would be on the wire.
    for (HeldReply& reply : held) {
        game_->forEachSession([&](Session& s) {
            if (s.id == reply.session && s.write) s.write(reply.frame);
        });
    }
}

size_t Sandbox::sessionCount() const {
    return game_ ? game_->sessionCount() : 0;
}

// Uses push, not send, so the message reaches the sessions even while replies are silenced or
// held.
void Sandbox::pushToAll(int module, int command, const FieldWriter& fields) {
    if (!game_) return;
    game_->forEachSession([&](Session& s) { s.push(module, command, fields); });
}

void Sandbox::forEachSession(const std::function<void(Session&)>& fn) {
    if (game_) game_->forEachSession(fn);
}

// Reports without throwing, so the caller decides whether to go on; onProblem, when set, hears of
// it after the log.
void Sandbox::problem(const std::string& what) {
    logf("sandbox: {}", what);
    if (onProblem) onProblem(what);
}

// The account comes from the session, so what is recorded in requests_ names the logged-in
// account. The day turn and both settlements run before the handler, which therefore works on
// current state.
void Sandbox::handle(Session& session, Request request) {
    request.account = session.account;
    requests_.push_back(request);
    if (keepDay(*this, session.account)) pushDayTurn(*this, session);
    // During login and registration the settlements still run, but they are told not to push.
    const bool pushes = request.module != wire::LOGIN && request.module != wire::REGISTER;
    settleWorldBoss(*this, session, pushes);
    settleArena(*this, session, pushes);
    FieldReader in(request.fields);
    bool known = false;
    try {
        switch (request.module) {
            case wire::REGISTER:
                known = handleRegisterModule(*this, session, request.command, in);
                break;
            case wire::LOGIN:
                known = handleLoginModule(*this, session, request.command, in);
                break;
            case wire::PLAYER:
                known = handlePlayerModule(*this, session, request.command, in);
                break;
            case wire::PACK:
                known = handlePackModule(*this, session, request.command, in);
                break;
            case wire::HUANLING:
                known = handleHuanLingModule(*this, session, request.command, in);
                break;
            case wire::ACHIEVE:
                known = handleAchieveModule(*this, session, request.command, in);
                break;
            case wire::LIST:
                known = handleListModule(*this, session, request.command, in);
                break;
            case wire::REFINE:
                known = handleRefineModule(*this, session, request.command, in);
                break;
            case wire::ACTION:
                known = handleActionModule(*this, session, request.command, in);
                break;
            case wire::VALUEADD:
                known = handleValueAddModule(*this, session, request.command, in);
                break;
            case wire::PVP:
                known = handleArenaModule(*this, session, request.command, in);
                break;
            case wire::WAR:
                known = handleWarModule(*this, session, request.command, in);
                break;
            case wire::CHARGE:
                known = handleChargeModule(*this, session, request.command, in);
                break;
            case wire::HCHARGE:
                known = handleHChargeModule(*this, session, request.command, in);
                break;
            case wire::SERVICE:
                known = handleServiceModule(*this, session, request.command, in);
                break;
            case wire::MAIL:
                known = handleMailModule(*this, session, request.command, in);
                break;
            case wire::CHAT:
                known = handleChatModule(*this, session, request.command, in);
                break;
            case wire::FRIEND:
                known = handleFriendModule(*this, session, request.command, in);
                break;
            case wire::WORLDBOSS:
                known = handleWorldBossModule(*this, session, request.command, in);
                break;
            case wire::CLEAN:
                known = handleTowerModule(*this, session, request.command, in);
                break;
            case wire::PET:
                known = handleHeroModule(*this, session, request.command, in);
                break;
            case wire::PLAYERBASE:
                known = handlePlayerBaseModule(*this, session, request.command, in);
                break;
            case wire::TEAM:
                known = handleTeamFightModule(*this, session, request.command, in);
                break;
            case wire::JUNGLE:
                known = handleExploreModule(*this, session, request.command, in);
                break;
            default:
                break;
        }
        // A pushed dialog's button may answer on any module, with a command that module does not know.
        if (!known) known = handleDialogReply(*this, session, request.module, request.command, in);
    } catch (const BadRequest& error) {
        // A request that does not decode is reported and gets no further: the unknown-request
        // report and the save below are both skipped.
        problem("request " + std::to_string(request.module) + "/" + std::to_string(request.command) +
                " does not decode: " + error.what());
        return;
    }
    // An unknown request still leads to a save, since the day turn or a settlement above may have
    // changed accounts.
    if (!known) problem("unknown request " + std::to_string(request.module) + "/" + std::to_string(request.command));
    saveBooks();
}

// Silence is tested before holding, so a silenced reply is lost and not kept for later. A held
// reply is stored as a finished frame with the session's id, which releaseReplies uses to find the
// session again.
void Session::send(int module, int command, const FieldWriter& fields) {
    if (owner && owner->silent()) return;
    if (owner && owner->holding()) return owner->hold(id, replyFrame(module, command, fields.bytes()));
    push(module, command, fields);
}

// onSend must see the frame before write, because the frame is moved into write and is not usable
// afterwards. A session without a write function sends nothing, though onSend is still told.
void Session::push(int module, int command, const FieldWriter& fields) {
    std::vector<uint8_t> frame = replyFrame(module, command, fields.bytes());
    if (owner && owner->onSend) owner->onSend(frame);
    if (write) write(std::move(frame));
}

}  // namespace sandbox
