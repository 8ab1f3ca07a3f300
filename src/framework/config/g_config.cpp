/*
 * Builds the endpoint strings from the hosts and ports in the settings; they stay empty until
 * apply has run.
 */
#include "framework/config/g_config.h"

#include "platform/settings.h"

namespace {
constexpr int HTTP_PORT = 80;
}  // namespace

std::string GConfig::endpoint(std::string_view host, int port, std::string_view path) {
    std::string url = "http://";
    url += host;
    // Port 80 is left out, while 8080 puts ":8080" between host and path.
    if (port != HTTP_PORT) url += ":" + std::to_string(port);
    url += path;
    return url;
}

void GConfig::apply(const platform::Settings& settings) {
    std::string login = endpoint(settings.loginHost, settings.loginPort, LOGIN_PATH);
    LOGIN_SERVER_URL = {login, login};
    ProtoUrl = endpoint(settings.loginHost, settings.loginPort, PROTO_PATH);
    AnnouncementUrl = endpoint(settings.loginHost, settings.loginPort, ANNOUNCEMENT_PATH);
    ClientVerUrl = endpoint(settings.updateHost, settings.updatePort, CLIENT_VER_PATH);
}
