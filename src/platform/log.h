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
