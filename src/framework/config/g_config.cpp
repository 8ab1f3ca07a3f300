#include "framework/config/g_config.h"

#include "framework/config/app_config.h"

std::string GConfig::endpoint(std::string_view host, int port, std::string_view path) {
    std::string url = "http://";
    url += host;
    // A host that names its own port (a development server) keeps it.
    if (port != 0 && host.find(':') == std::string_view::npos) url += ":" + std::to_string(port);
    url += path;
    return url;
}

void GConfig::apply(const ConfigSettings& settings) {
    std::string login = endpoint(settings.loginHost, SERVICE_PORT, LOGIN_PATH);
    LOGIN_SERVER_URL = {login, login};
    ProtoUrl = endpoint(settings.loginHost, SERVICE_PORT, PROTO_PATH);
    AnnouncementUrl = endpoint(settings.bulletinHost, SERVICE_PORT, ANNOUNCEMENT_PATH);
    ClientVerUrl = endpoint(settings.versionHost, 0, CLIENT_VER_PATH);
}
