/*
 * Runs two HTTP servers on loopback ports: one for login, agreement text and bulletins, the other
 * for version files, patch lists and patch files. Each listens on its own thread, and the handlers
 * share the HttpState of the sandbox, so each waits in heard() and then takes the sandbox lock.
 * Starting registers the routes and binds both ports before either server listens, because login
 * replies quote the update port. Stopping first releases the requests held in heard(), then stops
 * the servers and joins their threads.
 */
#include "sandbox/http_services.h"

#include <httplib.h>
#include <openssl/evp.h>

#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "sandbox/sandbox.h"

namespace sandbox {

namespace {

const char* LOGIN_PATH = "/K7dorsek/servlet/GameServerlet";
const char* AGREEMENT_PATH = "/K7dorsek/announce.html";
const char* BULLETIN_PATH = "/K7bullent/bullent";
const char* VERSION_FOLDER = "/halvoraclient/";
const char* VERSION_FILES[] = {"AndroidAppVersion.xml", "AndroidAppVersionL.xml", "IOSAppVersion.xml",
                               "IOSAppVersionL.xml"};

std::string base64(const std::string& text) {
    // Base64 needs four characters for each started group of three bytes, and EVP_EncodeBlock adds
    // a terminating zero. Five bytes reserve 4 * 2 + 1 = 9 characters; the call returns 8, and the
    // resize drops the terminator.
    std::string out(4 * ((text.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::string param(const httplib::Request& req, const char* name) {
    // A missing parameter and an empty one look the same to callers.
    return req.has_param(name) ? req.get_param_value(name) : std::string();
}

// Serves element text and attribute values alike. Single quotes pass through, so attributes built
// with it must stand in double quotes. Working byte by byte is fine for UTF-8, whose multi-byte
// characters never contain these ASCII values.
std::string xmlEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

struct HttpServices::Impl {
    Sandbox& sandbox;
    httplib::Server login;
    httplib::Server update;
    // Both ports are 0 until start() has bound them.
    int loginPort = 0;
    int updatePort = 0;
    std::thread loginThread;
    std::thread updateThread;

    // Atomic because stop() sets it without the sandbox lock while request threads read it.
    std::atomic<bool> stopping{false};

    explicit Impl(Sandbox& s) : sandbox(s) {}

    // Holds a request while the services are silent; false when the sandbox stops meanwhile.
    bool heard(httplib::Response& res) {
        while (true) {
            {
                // The lock covers only this look at the flag. Held during the sleep, it would bar
                // the thread that wants to end the silence; for the same reason handlers call
                // heard() before they lock.
                std::lock_guard guard(sandbox.lock());
                if (!sandbox.http().silent) return true;
            }
            // Tested in each round, so a held request notices a stop after about 5 ms.
            if (stopping) {
                res.status = 503;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    void unknown(const httplib::Request& req, httplib::Response& res) {
        sandbox.problem("unknown HTTP request " + req.method + " " + req.path);
        res.status = 404;
    }

    void answerLogin(const httplib::Request& req, httplib::Response& res) {
        if (!heard(res)) return;
        std::lock_guard guard(sandbox.lock());
        HttpState& http = sandbox.http();
        // Counting and recording come before the checks, so malformed, dropped and refused logins
        // are on record too.
        ++http.loginRequests;
        std::map<std::string, std::string> form;
        // If a name occurs more than once in the form, the last value is kept.
        for (const auto& [name, value] : req.params) form[name] = value;
        http.loginForms.push_back(form);
        if (param(req, "cmdType") != "userLogin") {
            sandbox.problem("login request without cmdType=userLogin");
            res.status = 400;
            return;
        }
        // Counts down one per well-formed login: with a value of 2, the next two get status 503
        // and the third is answered. Requests with a wrong cmdType do not use it up.
        if (http.dropLogins > 0) {
            --http.dropLogins;
            res.status = 503;
            return;
        }
        nlohmann::json reply;
        if (http.refuseLogins) {
            // A refusal is an ordinary JSON reply that holds nothing but this code.
            reply["code"] = 1;
        } else {
            std::string user = param(req, "username");
            nlohmann::json list = nlohmann::json::array();
            for (const ServerEntry& entry : http.servers) {
                list.push_back({{"id", entry.id},
                                {"ip", "127.0.0.1"},
                                {"port", entry.port ? entry.port : sandbox.gamePort()},
                                {"name", entry.name},
                                {"client", "1"},
                                {"openState", entry.openState}});
            }
            // The account values are derived from the user name alone, so the same name gets the
            // same reply fields each time: user u1 receives sign-u1, aid-u1 and token-u1. The
            // token sits in a JSON object of its own, which is encoded as base64 text inside
            // message.
            reply = {
                {"code", 0},
                {"list", list},
                {"sign", "sign-" + user},
                {"platfrom", "pf-sandbox"},
                {"result", 0},
                {"aid", "aid-" + user},
                {"userName", user},
                {"buyUserName", user.empty() ? "" : user + "@sandbox"},
                {"needSend", false},
                {"resAddress", "http://127.0.0.1:" + std::to_string(updatePort) + "/res/"},
                {"message", base64(nlohmann::json{{"token", {{"access_token", "token-" + user}}}}.dump())},
            };
        }
        res.set_content(reply.dump(), "application/json; charset=utf-8");
    }

    void answerBulletin(const httplib::Request& req, httplib::Response& res) {
        if (!heard(res)) return;
        std::lock_guard guard(sandbox.lock());
        HttpState& http = sandbox.http();
        std::string kind = param(req, "cmdType");
        if (kind == "view") {
            nlohmann::json reply = {{"cmdType", "view"},
                                    {"maintain", http.bulletinShown ? 1 : 0},
                                    {"bullent", http.bulletin},
                                    {"jump", http.bulletinJump}};
            res.set_content(reply.dump(), "application/json; charset=utf-8");
        } else if (kind == "feedback") {
            // Joins the three values with bars, so player 7, type 2 and text hi are stored as
            // "7|2|hi". A bar inside the text is not escaped.
            http.feedback.push_back(param(req, "playerID") + "|" + param(req, "messageType") + "|" +
                                    param(req, "messageInfo"));
            res.set_content("0", "application/json");
        } else {
            sandbox.problem("bulletin request with cmdType \"" + kind + "\"");
            res.status = 400;
        }
    }

    void answerVersion(httplib::Response& res) {
        if (!heard(res)) return;
        std::lock_guard guard(sandbox.lock());
        HttpState& http = sandbox.http();
        std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<client>\n  <version>" +
                          xmlEscape(http.clientVersion) + "</version>\n";
        // Writes one url element per channel. The values are escaped because a link may well
        // contain an ampersand, which would break the XML.
        for (const auto& [channel, link] : http.downloadLinks)
            xml += "  <url chanel=\"" + xmlEscape(channel) + "\">" + xmlEscape(link) + "</url>\n";
        xml += "</client>\n";
        res.set_content(xml, "application/xml; charset=utf-8");
    }

    // Valid only after start() has bound the update port; the trailing slash lets callers append a
    // relative path.
    std::string updateRoot() const { return "http://127.0.0.1:" + std::to_string(updatePort) + "/"; }

    void answerPatchList(const httplib::Request& req, httplib::Response& res) {
        if (!heard(res)) return;
        std::lock_guard guard(sandbox.lock());
        HttpState& http = sandbox.http();
        // Patch lists and patch files are recorded in the same list, in the order they are asked
        // for.
        http.patchRequests.push_back(req.path);
        std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<patch>\n  <downLoadUrl>" +
                          xmlEscape(updateRoot() + "patch/") + "</downLoadUrl>\n  <version>" +
                          xmlEscape(http.patchVersion) + "</version>\n  <reses>\n";
        // Sizes are listed in kilobytes, and listed is written whole, including a query part if it
        // has one.
        for (const auto& file : http.patchFiles) {
            xml += "    <url size=\"" + std::to_string(file.kilobytes) + "\" v=\"" + xmlEscape(file.tag) + "\">" +
                   xmlEscape(file.listed) + "</url>\n";
        }
        xml += "  </reses>\n</patch>\n";
        res.set_content(xml, "application/xml; charset=utf-8");
    }

    void answerPatchFile(const httplib::Request& req, httplib::Response& res) {
        if (!heard(res)) return;
        std::lock_guard guard(sandbox.lock());
        HttpState& http = sandbox.http();
        // Recorded before the lookup, so requests for files that do not exist appear as well.
        http.patchRequests.push_back(req.path);
        const std::string version = req.matches[1];
        // Group 3 is the rest of the path and may contain slashes. Group 2, the folder between
        // version and res, is not compared with anything.
        const std::string path = req.matches[3];
        for (const auto& file : http.patchFiles) {
            // The request path comes without its query, so the listed name is cut at the question
            // mark: "ui/a.png?v=3" matches "ui/a.png". Without a question mark, find returns npos
            // and substr keeps the whole name.
            if (version == http.patchVersion && file.listed.substr(0, file.listed.find('?')) == path) {
                res.set_content(file.body, "application/octet-stream");
                return;
            }
        }
        res.status = 404;
        res.set_content("no such patch file", "text/plain");
    }

    void routes() {
        // No kept-alive connections, so that stopping never waits for an idle one to time out.
        login.set_keep_alive_max_count(1);
        update.set_keep_alive_max_count(1);
        login.Post(LOGIN_PATH, [this](const httplib::Request& req, httplib::Response& res) { answerLogin(req, res); });
        login.Get(AGREEMENT_PATH, [this](const httplib::Request&, httplib::Response& res) {
            if (!heard(res)) return;
            std::lock_guard guard(sandbox.lock());
            res.set_content(sandbox.http().agreement, "text/plain; charset=utf-8");
        });
        login.Post(BULLETIN_PATH,
                   [this](const httplib::Request& req, httplib::Response& res) { answerBulletin(req, res); });
        // The version files differ only in name; each route gives the same answer.
        for (const char* file : VERSION_FILES) {
            update.Get(std::string(VERSION_FOLDER) + file,
                       [this](const httplib::Request&, httplib::Response& res) { answerVersion(res); });
        }
        // The folder may be any lowercase word, so /res/abc/res.xml gets the same list as any
        // other.
        update.Get(R"(/res/([a-z]+)/res\.xml)",
                   [this](const httplib::Request& req, httplib::Response& res) { answerPatchList(req, res); });
        update.Get(R"(/patch/([^/]+)/([a-z]+)/res/(.+))",
                   [this](const httplib::Request& req, httplib::Response& res) { answerPatchFile(req, res); });
        // httplib calls the error handler for error statuses set by the route handlers too. The
        // test lets their 400 and 503 pass and reports only 404.
        auto fallback = [this](const httplib::Request& req, httplib::Response& res) {
            if (res.status == 404) unknown(req, res);
        };
        login.set_error_handler(fallback);
        update.set_error_handler(fallback);
    }
};

HttpServices::HttpServices(Sandbox& sandbox) : impl_(std::make_unique<Impl>(sandbox)) {}

HttpServices::~HttpServices() {
    stop();
}

void HttpServices::start() {
    impl_->routes();
    // Binding happens before the threads start, so both port numbers are final when the first
    // request arrives.
    impl_->loginPort = impl_->login.bind_to_any_port("127.0.0.1");
    impl_->updatePort = impl_->update.bind_to_any_port("127.0.0.1");
    // A failed bind gives a negative port number, which must not reach the listening threads.
    if (impl_->loginPort <= 0 || impl_->updatePort <= 0) throw std::runtime_error("no free loopback port for HTTP");
    impl_->loginThread = std::thread([this] { impl_->login.listen_after_bind(); });
    impl_->updateThread = std::thread([this] { impl_->update.listen_after_bind(); });
    // stop() only reaches a server that is already listening.
    for (int waited = 0; !impl_->login.is_running() || !impl_->update.is_running(); ++waited) {
        // Each round sleeps at least one millisecond, so the wait gives up after five seconds or a
        // little more.
        if (waited == 5000) throw std::runtime_error("the HTTP services did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void HttpServices::stop() {
    // Set before the servers are stopped, because joining waits for running handlers, and one held
    // by silent would otherwise never return.
    impl_->stopping = true;
    impl_->login.stop();
    impl_->update.stop();
    // The joinable tests let stop() run twice or without a start, as happens when the destructor
    // follows an explicit stop.
    if (impl_->loginThread.joinable()) impl_->loginThread.join();
    if (impl_->updateThread.joinable()) impl_->updateThread.join();
}

int HttpServices::loginPort() const {
    return impl_->loginPort;
}

int HttpServices::updatePort() const {
    return impl_->updatePort;
}

}  // namespace sandbox
