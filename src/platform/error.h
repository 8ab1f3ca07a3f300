#pragma once
// GError: the program's error type. An unhandled one is reported and the game goes on; under test it fails the test.
#include <functional>
#include <stdexcept>
#include <string>

class GError : public std::runtime_error {
  public:
    explicit GError(const std::string& message) : std::runtime_error(message) {}
};

// Reports an error that nothing handled. The default handler writes it to standard error.
void reportError(const std::string& message);
// Tests install a handler that fails the test; returns the previous one.
using ErrorHandler = std::function<void(const std::string&)>;
ErrorHandler setErrorHandler(ErrorHandler handler);
