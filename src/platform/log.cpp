#include "platform/log.h"

#include <cstdio>
#include <set>

#include "platform/error.h"

void logLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

void notBuiltYet(std::string_view folder) {
    static std::set<std::string, std::less<>> said;
    if (said.contains(folder)) return;
    said.emplace(folder);
    logf("not built yet: {}", folder);
}

namespace {
ErrorHandler& errorHandler() {
    static ErrorHandler handler = [](const std::string& message) { logf("GError: {}", message); };
    return handler;
}
}  // namespace

void reportError(const std::string& message) {
    errorHandler()(message);
}

ErrorHandler setErrorHandler(ErrorHandler handler) {
    ErrorHandler old = std::move(errorHandler());
    errorHandler() = std::move(handler);
    return old;
}
