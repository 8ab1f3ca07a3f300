/*
 * Stands in for the native kit, device and push services on the desktop, with all state in one
 * Registry. A call made through an ExtensionContext is recorded, then dispatched by function name
 * to kitCall, deviceCall or pushCall, which change the state and return a value at once. Status
 * events go through the completion queue and reach the listeners later. Popups are boards in the
 * device state: opening or pressing one tells the board listeners directly. resetAll restores the
 * default state but keeps the subscriptions.
 */
#include "platform/native/native_services.h"

#include <utility>

#include "platform/completions.h"
#include "platform/numbers.h"
#include "platform/settings.h"

namespace platform::native {

namespace {

struct Registry {
    KitState kit;
    DeviceState device;
    PushState push;
    std::map<Service, std::vector<ExtensionContext::Listener>> listeners;
    std::vector<std::function<void()>> boardListeners;
    uint64_t nextBoard = 1;
    uint64_t generation = 1;  // drops events posted before a reset
};

// Made on first use and never replaced, so references from kit(), device() and push() stay valid
// across resetAll, which assigns in place.
Registry& registry() {
    static Registry r;
    return r;
}

// Listeners are looked up at delivery, not at posting: one that subscribes in between still gets
// the event, and with none subscribed it is lost.
void postEvent(Service service, std::string code, std::string level) {
    // The number at posting time travels with the event. Posted under 1 and delivered after a
    // reset made it 2, the event is dropped.
    const uint64_t generation = registry().generation;
    postCompletion([service, generation, event = StatusEvent{std::move(code), std::move(level)}] {
        if (generation != registry().generation) return;
        // A copy: a listener may subscribe another.
        auto listeners = registry().listeners[service];
        for (auto& listener : listeners) listener(event);
    });
}

// Runs at once, inside the call that changed the boards, so the list must already be up to date.
// The copy lets a listener add another while this loop runs.
void boardsChanged() {
    auto listeners = registry().boardListeners;
    for (auto& listener : listeners) listener();
}

void openBoard(Board board) {
    // The id given by the caller is overwritten here; ids count up from 1.
    board.id = registry().nextBoard++;
    registry().device.boards.push_back(std::move(board));
    boardsChanged();
}

// The kit's logout, whether asked for by the game or from its own user centre.
void kitLogout() {
    KitState& k = registry().kit;
    // Level "0" is success. Any other level leaves the player logged in, and the event still
    // carries it to the listeners.
    if (k.logoutLevel == "0") {
        k.loggedIn = false;
        k.session.clear();
    }
    postEvent(Service::Kit, "LOGOUT_EVENT", k.logoutLevel);
}

// A missing argument reads as a default-made value, so a short argument list is never indexed past
// its end. The result may refer into args and must not outlive it.
const Value& arg(const std::vector<Value>& args, size_t i) {
    static const Value none;
    return i < args.size() ? args[i] : none;
}

// State changes take effect before the return, while the matching event arrives on a later pump.
// Names that are not listed, and calls without a result, return an empty value.
Value kitCall(std::string_view f, const std::vector<Value>& a) {
    KitState& k = registry().kit;
    if (f == "initSDK") {
        postEvent(Service::Kit, "INIT_EVENT", k.initLevel);
    } else if (f == "loginSDK") {
        // Only level "0" logs in. With account "7" the session becomes "desk-session-7"; with
        // another level the state stays as it was and just the event goes out.
        if (k.loginLevel == "0") {
            k.loggedIn = true;
            k.session = "desk-session-" + k.account;
        }
        postEvent(Service::Kit, "LOGIN_EVENT", k.loginLevel);
    } else if (f == "hasLoginSDK") {
        return k.loggedIn;
    } else if (f == "hasLogOutSDK") {
        return k.hasLogout;
    } else if (f == "logoutSDK") {
        kitLogout();
    } else if (f == "getDevid") {
        return std::string("desk-device-0001");
    } else if (f == "getSession") {
        // The session and the account are given out only while logged in; otherwise the text is
        // empty.
        return k.loggedIn ? k.session : std::string();
    } else if (f == "getUid") {
        return k.loggedIn ? k.account : std::string();
    } else if (f == "hasManager") {
        return k.hasManager;
    } else if (f == "openManager") {
        // The desktop user centre: the account, and the logout that the publisher's channel keeps there.
        if (!k.hasManager) return {};
        ++k.managerOpened;
        // The button order is fixed by pressBoard, where index 1 logs out and index 0 just closes.
        openBoard({.id = 0,
                   .text = "用户中心\n账号: " + (k.loggedIn ? k.account : std::string("未登录")),
                   .buttons = {"返回", "注销"},
                   .eventCode = "",
                   .kind = BoardKind::UserCentre});
    } else if (f == "checkOrder") {
        // A configured text replaces the default answer, which repeats the second argument: "17"
        // gives "paid:17".
        postEvent(Service::Kit, "ORDERCHECK_EVENT",
                  k.orderCheckText.empty() ? "paid:" + asText(arg(a, 1)) : k.orderCheckText);
    } else if (f == "exit") {
        k.exited = true;
    } else if (f == "log") {
        k.log.emplace_back(asText(arg(a, 0)), asText(arg(a, 1)));
    } else if (f == "setSdkFloatView") {
        k.floatView = asBool(arg(a, 0));
    } else if (f == "getSdkChannel") {
        return k.channel;
    } else if (f == "getSdkAppChannel") {
        return k.appChannel;
    } else if (f == "sdkGetPropStr") {
        auto it = k.props.find(asText(arg(a, 0)));
        return it == k.props.end() ? std::string() : it->second;
    } else if (f == "sdkGetPropInt") {
        // Properties are stored as text whichever setter wrote them, so the number is parsed on
        // reading. An unknown key gives 0.
        auto it = k.props.find(asText(arg(a, 0)));
        return it == k.props.end() ? int64_t{0} : parseInt64(it->second);
    } else if (f == "setPropStr" || f == "setPropInt") {
        k.props[asText(arg(a, 0))] = asText(arg(a, 1));
    } else if (f == "sdkGetSdkVersion") {
        return std::string("1.0.0");
    } else if (f == "getSdkPlatform") {
        return k.platform;
    } else if (f == "hasExitView") {
        return k.hasExitView;
    } else if (f == "openExitView") {
        if (k.hasExitView) postEvent(Service::Kit, "EXIT_EVENT", "");
    } else if (f == "setUserInfo") {
        k.userInfo.emplace_back(asText(arg(a, 0)), asText(arg(a, 1)));
    } else if (f == "upLoadUserInfo") {
        // The pairs gathered by setUserInfo become one upload, and the exchange leaves the list
        // empty for the next.
        k.uploads.push_back(std::exchange(k.userInfo, {}));
    } else if (f == "getUserID") {
        return k.loggedIn ? k.account : std::string();
    } else if (f == "getPayChannel") {
        return std::string("desk");
    } else if (f == "sdkGetHalvAuthType") {
        return int64_t{k.authType};
    }
    return {};
}

Value deviceCall(std::string_view f, const std::vector<Value>& a) {
    DeviceState& d = registry().device;
    if (f == "isSupported" || f == "initNativeCode") return true;
    // The explicit int64_t selects the integer alternative of Value, the one asInt reads first.
    if (f == "GetNetworkState") return int64_t{d.networkState};
    if (f == "getMacAddressFunction") return d.mac;
    if (f == "getPhoneModel") return d.model;
    if (f == "getAndroidReleaseFunction") return d.release;
    if (f == "getIMSI") return d.imsi;
    if (f == "isEmulator") return d.emulator;
    if (f == "hasRoot") return d.rooted;
    // Both forms begin with the text and the first button. The event code is argument 3 after a
    // second button, and argument 2 without one.
    if (f == "CreatePopBoard" || f == "CreateOneButtonPopBoard") {
        Board board;
        board.text = asText(arg(a, 0));
        board.buttons.push_back(asText(arg(a, 1)));
        if (f == "CreatePopBoard") {
            board.buttons.push_back(asText(arg(a, 2)));
            board.eventCode = asText(arg(a, 3));
        } else {
            board.eventCode = asText(arg(a, 2));
        }
        openBoard(std::move(board));
        return {};
    }
    if (f == "startInerWebPage" || f == "gmBridgeOpenSite") {
        // No web view on the desktop: a board stands for the page until the player closes it. A plain page shows
        // its address; the service site's argument is the account's token, a secret that is never shown.
        const bool serviceSite = f == "gmBridgeOpenSite";
        const std::string address = asText(arg(a, serviceSite ? 1 : 0));
        d.openedPages.push_back(address);
        openBoard({.id = 0,
                   .text = serviceSite ? std::string("客服专区\n客服页面已打开") : address,
                   .buttons = {"关闭"},
                   .eventCode = "",
                   .kind = BoardKind::WebPage});
        return {};
    }
    // Nothing is restarted; the request is only counted.
    if (f == "reStartApp") ++d.restarts;
    return {};
}

// Alarms are only stored under the key in argument 0, and nothing here makes them fire. Scheduling
// the same key again replaces the earlier alarm.
Value pushCall(std::string_view f, const std::vector<Value>& a) {
    PushState& p = registry().push;
    if (f == "startHalvoraPush") {
        p.started = true;
    } else if (f == "halvoraGetDevId") {
        return p.token;
    } else if (f == "halvoraNativePushOnceLater") {
        // A one-time alarm uses a delay in seconds; the repeating ones below use an hour and a
        // minute.
        Alarm alarm;
        alarm.title = asText(arg(a, 1));
        alarm.text = asText(arg(a, 2));
        alarm.extra = asText(arg(a, 3));
        alarm.delaySeconds = asInt(arg(a, 4));
        p.alarms[asText(arg(a, 0))] = alarm;
    } else if (f == "halvoraNativePushRepeatWeek" || f == "halvoraNativePushRepeatDayOfWeek") {
        Alarm alarm;
        alarm.title = asText(arg(a, 1));
        alarm.text = asText(arg(a, 2));
        alarm.extra = asText(arg(a, 3));
        alarm.hour = static_cast<int>(asInt(arg(a, 4)));
        alarm.minute = static_cast<int>(asInt(arg(a, 5)));
        // Only this variant passes a seventh argument; for the other the field keeps its default.
        if (f == "halvoraNativePushRepeatDayOfWeek") alarm.dayCategory = static_cast<int>(asInt(arg(a, 6)));
        p.alarms[asText(arg(a, 0))] = alarm;
    } else if (f == "halvoraNativePushStopOne") {
        p.alarms.erase(asText(arg(a, 0)));
    } else if (f == "halvoraStopService") {
        // Stored alarms stay; they are removed one by one by key.
        p.started = false;
    }
    return {};
}

}  // namespace

// Of the texts only "true" and "1" count as true, so "TRUE" and "2" read as false.
bool asBool(const Value& value) {
    if (auto* b = std::get_if<bool>(&value)) return *b;
    if (auto* i = std::get_if<int64_t>(&value)) return *i != 0;
    if (auto* s = std::get_if<std::string>(&value)) return *s == "true" || *s == "1";
    return false;
}

// Text goes through parseInt64, and a value of no listed type gives 0.
int64_t asInt(const Value& value) {
    if (auto* i = std::get_if<int64_t>(&value)) return *i;
    if (auto* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
    if (auto* d = std::get_if<double>(&value)) return toInt32(*d);
    if (auto* s = std::get_if<std::string>(&value)) return parseInt64(*s);
    return 0;
}

// The integer 7 gives "7", while the double 1.5 gives "1.500000", as std::to_string writes six
// decimals.
std::string asText(const Value& value) {
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    if (auto* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
    if (auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (auto* d = std::get_if<double>(&value)) return std::to_string(*d);
    return {};
}

Value ExtensionContext::call(std::string_view function, const std::vector<Value>& args) {
    // Recorded before the dispatch, so names that no service handles show up in the list as well.
    // The arguments are copied, and the handler still reads the caller's.
    Call record{std::string(function), args};
    switch (service_) {
        case Service::Kit:
            registry().kit.calls.push_back(std::move(record));
            return kitCall(function, args);
        case Service::Device:
            registry().device.calls.push_back(std::move(record));
            return deviceCall(function, args);
        case Service::Push:
            registry().push.calls.push_back(std::move(record));
            return pushCall(function, args);
    }
    return {};
}

void ExtensionContext::addStatusListener(Listener listener) {
    registry().listeners[service_].push_back(std::move(listener));
}

// One context per service for the whole run, so callers may keep the reference.
ExtensionContext& context(Service service) {
    static ExtensionContext kitContext(Service::Kit), deviceContext(Service::Device), pushContext(Service::Push);
    switch (service) {
        case Service::Kit:
            return kitContext;
        case Service::Device:
            return deviceContext;
        case Service::Push:
            break;
    }
    return pushContext;
}

KitState& kit() {
    return registry().kit;
}
DeviceState& device() {
    return registry().device;
}
PushState& push() {
    return registry().push;
}

// The channel "no" and an empty account mean not set and leave the current values. resetAll undoes
// what is set here, so configure has to run again after it.
void configure(const Settings& settings) {
    if (settings.channel != "no") {
        registry().kit.channel = settings.channel;
        registry().kit.appChannel = settings.channel;
    }
    if (!settings.account.empty()) registry().kit.account = settings.account;
}

// An unknown id or a button out of range returns false and leaves the board open.
bool pressBoard(uint64_t id, int button) {
    auto& boards = registry().device.boards;
    for (size_t i = 0; i < boards.size(); ++i) {
        if (boards[i].id != id) continue;
        if (button < 0 || button >= static_cast<int>(boards[i].buttons.size())) return false;
        // Code and kind are copied first, because the erase destroys the board.
        const std::string code = boards[i].eventCode;
        const BoardKind kind = boards[i].kind;
        boards.erase(boards.begin() + static_cast<std::ptrdiff_t>(i));
        // The first button answers "L" and any other "R", so a one-button board can only answer
        // "L".
        if (kind == BoardKind::Device) postEvent(Service::Device, code, button == 0 ? "L" : "R");
        if (kind == BoardKind::UserCentre && button == 1) kitLogout();
        // Called last, when the board is gone. A listener may open or press other boards and so
        // change the list, which is why the loop is left right after.
        boardsChanged();
        return true;
    }
    return false;
}

void onBoardsChanged(std::function<void()> listener) {
    registry().boardListeners.push_back(std::move(listener));
}

// No browser is started; the address is only recorded.
void openURL(const std::string& url) {
    registry().device.openedUrls.push_back(url);
}

void postKitEvent(const std::string& code, const std::string& level) {
    postEvent(Service::Kit, code, level);
}

void resetAll() {
    Registry& r = registry();
    // The subscriptions stay, as the contexts do; events still on their way are dropped.
    r.kit = KitState{};
    r.device = DeviceState{};
    r.push = PushState{};
    // Ids can start over because the open boards went with the old device state.
    r.nextBoard = 1;
    // Counted up, never set back to 1: otherwise an event posted before the reset could match
    // again.
    ++r.generation;
}

}  // namespace platform::native
