/*
 * Writes log lines to standard error and passes reported errors to one replaceable handler, which
 * logs them by default. Replacing the handler returns the previous one, so a caller can restore
 * it.
 */
#include "platform/log.h"

#include <cstdio>

#include "platform/error.h"

void logLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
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
