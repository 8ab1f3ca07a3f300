#pragma once
// Desktop stand-ins for the three native services of the phones: the publisher's platform kit, the device services
// and the push service. Each is an extension context: functions called by name, and status events that answer the
// long operations. Events are posted as completions, so they always arrive on a later frame, never inside the call.
// Tests read and set the stand-ins' state to choose any answer.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {
struct Settings;
}

namespace platform::native {

using Value = std::variant<std::monostate, bool, int64_t, double, std::string>;

bool asBool(const Value& value);
int64_t asInt(const Value& value);
std::string asText(const Value& value);

struct StatusEvent {
    std::string code;
    std::string level;
};

struct Call {
    std::string function;
    std::vector<Value> args;
};

enum class Service { Kit, Device, Push };

class ExtensionContext {
  public:
    using Listener = std::function<void(const StatusEvent&)>;

    explicit ExtensionContext(Service service) : service_(service) {}

    // Runs the named function; a name the service does not know is recorded and answers nothing.
    Value call(std::string_view function, const std::vector<Value>& args = {});
    void addStatusListener(Listener listener);

    Service service() const { return service_; }

  private:
    Service service_;
};

// The one context of each service, made on first use.
ExtensionContext& context(Service service);

// Who answers a board: the device services by a status event, or the kit's user centre and the web page themselves.
enum class BoardKind { Device, UserCentre, WebPage };

struct Board {
    uint64_t id = 0;
    std::string text;
    std::vector<std::string> buttons;  // one or two, left first
    std::string eventCode;
    BoardKind kind = BoardKind::Device;
};

struct Alarm {
    std::string title, text, extra;
    int64_t delaySeconds = -1;                     // one-shot alarms
    int hour = -1, minute = -1, dayCategory = -1;  // repeating alarms
};

struct KitState {
    std::string initLevel = "01";
    std::string loginLevel = "0";
    std::string logoutLevel = "0";
    std::string platform = "ad";
    std::string channel = "halvora";
    std::string appChannel = "halvora";
    std::string account = "player";  // the uid a login gives
    bool hasExitView = false;
    bool hasManager = true;
    bool hasLogout = true;
    int authType = 1;  // 2 is a guest
    // The text that an order check answers with; empty gives "paid:" and the order id.
    std::string orderCheckText;
    std::map<std::string, std::string> props = {{"CPID", "1001"}, {"UDID", "desk-udid-0001"}};

    int managerOpened = 0;  // user-centre openings

    bool loggedIn = false;
    std::string session;  // a secret of the account: never logged
    bool floatView = false;
    bool exited = false;
    std::vector<std::pair<std::string, std::string>> userInfo;  // set since the last upload
    std::vector<std::vector<std::pair<std::string, std::string>>> uploads;
    std::vector<std::pair<std::string, std::string>> log;  // tag, text
    std::vector<Call> calls;
};

struct DeviceState {
    int networkState = 1;
    std::string mac = "02:00:4c:4c:00:01";
    std::string model = "desktop";
    std::string release = "1.0";
    std::string imsi = "460000000000001";
    bool rooted = false;
    bool emulator = false;
    std::vector<Board> boards;  // open, oldest first
    int restarts = 0;
    std::vector<std::string> openedPages;
    std::vector<std::string> openedUrls;  // links handed to the system browser
    std::vector<Call> calls;
};

struct PushState {
    bool started = false;
    std::string token = "desk-push-token";
    std::map<std::string, Alarm> alarms;
    std::vector<Call> calls;
};

KitState& kit();
DeviceState& device();
PushState& push();

// The stand-ins' answers that the settings choose: the channel unless it is the flag's default "no".
void configure(const Settings& settings);

// A tap on a board's button: the board goes, and its event arrives later with "L" or "R" (a one-button board's
// level is "L"). The kit's user centre logs out on its right button; the web page only closes. False when no such
// board or button exists.
bool pressBoard(uint64_t id, int button);
// Called whenever a board opens or goes, for whoever draws them.
void onBoardsChanged(std::function<void()> listener);

// Hands a link to the system browser; the desktop stand-in only records it.
void openURL(const std::string& url);

// Tests: an event of the kit's own accord, such as its user-centre update, on its way as the kit would send it.
void postKitEvent(const std::string& code, const std::string& level);

// Tests: every state back to its start; the subscriptions stay and events on their way are dropped.
void resetAll();

}  // namespace platform::native
