#pragma once
// The server endpoints. Host names come from the settings; scheme, port, path and query are fixed.
#include <array>
#include <string>
#include <string_view>

namespace platform {
struct Settings;
}

class GConfig {
  public:
    static constexpr std::string_view LOGIN_PATH = "/K7dorsek/servlet/GameServerlet?cmdType=userLogin";
    static constexpr std::string_view PROTO_PATH = "/K7dorsek/announce.html";
    static constexpr std::string_view ANNOUNCEMENT_PATH = "/K7bullent/bullent";
    static constexpr std::string_view CLIENT_VER_PATH = "/halvoraclient/";

    // Two addresses of the login service, configured with the same value.
    static inline std::array<std::string, 2> LOGIN_SERVER_URL;
    static inline std::string ProtoUrl;
    static inline std::string AnnouncementUrl;
    static inline std::string ClientVerUrl;
    static inline std::string VALUE = "0";  // fourth string of the login message

    // The login service, the agreement page and the bulletin servlet share the login host; the version files
    // have the update host.
    static void apply(const platform::Settings& settings);
    // "http://", the host, the port unless it is HTTP's default, then the path.
    static std::string endpoint(std::string_view host, int port, std::string_view path);
};
