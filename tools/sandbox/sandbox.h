#pragma once
// A stand-in for the login, update and game servers: loopback only, free ports, state in memory. It runs inside a
// test process (start, poll, stop) as well as as a program.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/aes_cipher.h"
#include "sandbox/accounts.h"
#include "sandbox/arena_state.h"
#include "sandbox/shop_state.h"
#include "sandbox/tables.h"
#include "sandbox/war_state.h"
#include "sandbox/wire.h"

namespace sandbox {

struct Options {
    std::string packageDir;
    platform::CipherSettings cipher;
    uint32_t seed = 1;
    // Where the accounts are kept between starts; empty keeps them in memory only. A start reads the file when it
    // exists and refuses one that is cut or corrupt; every request handled writes it again.
    std::string booksFile;
};

// One tutorial progress record as the last ROLE_GUIDE carried it.
struct SeenGuideRecord {
    int32_t id = 0;
    std::string name;
    int32_t num = 0, max = 0, beginLevel = 0, endLevel = 0, closed = 0;
};

struct Account {
    std::string name;
    bool hasRole = false;
    std::string roleName;
    bool activated = false;
    std::string hintFlags;
    int guideRecords = 0;
    std::vector<SeenGuideRecord> lastGuideRecords;
    // The hero the introductory set-up puts at bar position 3; another code tries a set-up the script cannot use.
    int32_t introMover = 4003;
    // The fields of the last USER_CONNECT, by name.
    std::map<std::string, std::string> lastConnect;
    // The funnel stamps of the last report, in wire order.
    std::vector<int32_t> funnel;
    // The player's state once the account has a role.
    PlayerState player;
    // The local date (YYYYMMDD) that the account's per-day counters belong to; 0 until its first request.
    int32_t day = 0;
};

struct ServerEntry {
    std::string id;
    std::string name;
    // 0 plain, 1 full, 2 recommended, 3 unimpeded.
    int openState = 3;
    // 0 means the game port; any other port is where the entry points, listening or not.
    int port = 0;
    // USER_CONNECT on this entry is answered SERVER_FULL.
    bool full = false;
};

// One request as the game server received it.
struct Request {
    int session = 0;
    std::string account;
    int module = 0;
    int command = 0;
    uint8_t counter = 0;
    std::vector<uint8_t> fields;
};

class GameServer;
class HttpServices;
class Sandbox;

// One client connection to the game server.
class Session {
  public:
    int id = 0;
    std::string account;
    std::string serverId;
    // Sends a reply unless the sandbox has fallen silent.
    void send(int module, int command, const FieldWriter& fields = {});
    // Sends even while silent: what a test pushes.
    void push(int module, int command, const FieldWriter& fields = {});
    std::function<void(std::vector<uint8_t>)> write;
    Sandbox* owner = nullptr;
};

// What the home modules keep for every account.
struct HomeState {
    std::string servicePage = "kefu-token-0001";
    // Phones that asked for a code, and the ones bound after a check.
    std::vector<std::string> codeRequests;
    std::map<std::string, std::string> boundPhones;
    // The energy offer: diamonds a pack costs, energy it gives, packs a day, and packs bought today by account.
    int32_t energyPackCost = 50, energyPackPoints = 60, energyPacksPerDay = 10;
    std::map<std::string, int32_t> energyPacksBought;
};

// What the HTTP services show: set from tests under the sandbox's lock.
struct HttpState {
    std::vector<ServerEntry> servers;
    // Requests are held unanswered until this is cleared.
    bool silent = false;
    bool refuseLogins = false;
    // The next so many login requests fail as if the connection had dropped.
    int dropLogins = 0;
    // The client version that the version files name.
    std::string clientVersion = "1.0.0";
    std::map<std::string, std::string> downloadLinks;
    // The resource patch: the list names every file in order; a file is served under the patch's version folder.
    struct PatchFile {
        std::string listed;  // the text of its list entry (a path, maybe with "?" and more)
        std::string tag;     // its "v"
        std::string body;
        int kilobytes = 1;
    };
    std::string patchVersion = "p1";
    std::vector<PatchFile> patchFiles;
    std::vector<std::string> patchRequests;  // paths asked for, lists included
    bool bulletinShown = true;
    std::string bulletin;
    int bulletinJump = 0;
    std::vector<std::string> feedback;
    std::string agreement;
    int loginRequests = 0;
    std::vector<std::map<std::string, std::string>> loginForms;
};

class Sandbox {
  public:
    explicit Sandbox(Options options);
    ~Sandbox();

    // Listens on free loopback ports; throws std::runtime_error when it cannot.
    void start();
    void stop();
    // Runs the game server's ready work on the calling thread.
    void poll();

    int loginPort() const;
    int updatePort() const;
    int gamePort() const;

    // The sandbox's own clock, in epoch seconds; real time until set.
    int64_t now() const;
    void setClock(int64_t epochSeconds) { clock_ = epochSeconds; }
    std::mt19937& random() { return random_; }

    Account& account(const std::string& name);
    bool hasAccount(const std::string& name) const { return accounts_.contains(name); }
    const std::map<std::string, Account>& accounts() const { return accounts_; }

    // The HTTP side runs on threads: read and change its state under this lock.
    std::mutex& lock() { return lock_; }
    HttpState& http() { return http_; }
    HomeState home;
    ShopState shop;
    ArenaState arena;
    WarState war;
    // The package's tables; empty when no package was named.
    Tables tables;

    // Test hooks.
    void fallSilent(bool silent) { silent_ = silent; }
    bool silent() const { return silent_; }
    // Late replies: while held, replies wait in order; release writes them to the sessions still open.
    void holdReplies(bool hold) { holding_ = hold; }
    bool holding() const { return holding_; }
    void hold(int session, std::vector<uint8_t> frame) { held_.push_back({session, std::move(frame)}); }
    void releaseReplies();
    size_t heldReplies() const { return held_.size(); }
    void dropConnections();
    void pushToAll(int module, int command, const FieldWriter& fields = {});
    // Each open session, for what one account's action gives another.
    void forEachSession(const std::function<void(Session&)>& fn);
    const std::vector<Request>& requests() const { return requests_; }
    size_t sessionCount() const;
    // Reply codes of the dialogs pushed so far, with the count of 32-bit parameters their replies carry.
    struct DialogReply {
        int32_t code;
        int parameters;
    };
    std::vector<DialogReply> dialogReplies;
    // Every reply frame as it is written, for tests that record a session's replies.
    std::function<void(const std::vector<uint8_t>&)> onSend;
    // An unknown or undecodable request, a bad frame: logged, and passed here (tests fail on it).
    std::function<void(const std::string&)> onProblem;

    // Bytes of the game connections, since the start: a test driver compares them with the client's.
    uint64_t bytesReceived() const { return bytesReceived_; }
    uint64_t bytesSent() const { return bytesSent_; }
    void countReceived(size_t n) { bytesReceived_ += n; }
    void countSent(size_t n) { bytesSent_ += n; }

    // Called by the game server for each request.
    void handle(Session& session, Request request);
    void problem(const std::string& what);

    const Options& options() const { return options_; }
    // Writes the books file now; nothing without one.
    void saveBooks();

  private:
    Options options_;
    std::optional<int64_t> clock_;
    std::mt19937 random_;
    std::map<std::string, Account> accounts_;
    std::vector<Request> requests_;
    bool silent_ = false;
    bool holding_ = false;
    struct HeldReply {
        int session;
        std::vector<uint8_t> frame;
    };
    std::vector<HeldReply> held_;
    uint64_t bytesReceived_ = 0;
    uint64_t bytesSent_ = 0;
    std::mutex lock_;
    HttpState http_;
    std::unique_ptr<GameServer> game_;
    std::unique_ptr<HttpServices> services_;
};

}  // namespace sandbox
