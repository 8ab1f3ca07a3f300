#pragma once
// Developer log on standard error. Never for secrets (session ids, keys).
#include <fmt/core.h>

#include <string>
#include <string_view>

void logLine(std::string_view line);

template <class... Args>
void logf(fmt::format_string<Args...> format, Args&&... args) {
    logLine(fmt::format(format, std::forward<Args>(args)...));
}

// The body of a call into a feature that is not built yet: logs once per folder and returns.
void notBuiltYet(std::string_view folder);
