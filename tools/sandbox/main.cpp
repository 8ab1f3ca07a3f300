// lastlane-sandbox: the login, update and game servers on free loopback ports, until interrupted.
#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "platform/log.h"
#include "sandbox/config_file.h"
#include "sandbox/sandbox.h"

namespace {
// Runs the sandbox as a command-line program: it reads the options and cipher settings, starts the
// servers, publishes their ports and then polls until a signal arrives. A failure before the loop
// prints a message and ends with exit code 1. The signal handler and the main loop share only the
// flag below.
std::atomic<bool> stopping{false};
// Only sets the flag, since little else is allowed inside a signal handler; the shutdown itself
// runs in main.
void onSignal(int) {
    stopping = true;
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App app("lastlane-sandbox: a stand-in for the login, update and game servers");
    std::string package;
    std::string config;
    std::string portsFile;
    std::string books;
    app.add_option("--package", package, "the resource package folder")->check(CLI::ExistingDirectory);
    app.add_option("--config", config, "the settings file with the cipher key and IV")->required();
    app.add_option("--ports-file", portsFile, "where to write the login and update ports once listening");
    app.add_option("--books", books, "the file that keeps the accounts from one start to the next");
    // The macro returns from main by itself on a bad option or on --help.
    CLI11_PARSE(app, argc, argv);

    sandbox::Options options;
    options.packageDir = package;
    options.booksFile = books;
    std::string problem;
    if (!sandbox::readCipherSettings(config, options.cipher, problem)) {
        std::fprintf(stderr, "lastlane-sandbox: %s\n", problem.c_str());
        return 1;
    }

    // Declared outside the try block so that the sandbox outlives it.
    std::unique_ptr<sandbox::Sandbox> running;
    try {
        running = std::make_unique<sandbox::Sandbox>(options);
        running->start();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lastlane-sandbox: %s\n", error.what());
        return 1;
    }
    sandbox::Sandbox& server = *running;
    if (!portsFile.empty()) {
        // Written whole, then renamed, so that a reader never sees half of it.
        std::string temporary = portsFile + ".tmp";
        {
            // The inner block closes the stream, and so writes out its buffer, before the file is
            // renamed.
            std::ofstream out(temporary);
            out << "login-port=" << server.loginPort() << "\nupdate-port=" << server.updatePort() << "\n";
        }
        std::error_code ec;
        std::filesystem::rename(temporary, portsFile, ec);
        if (ec) {
            std::fprintf(stderr, "lastlane-sandbox: cannot write %s: %s\n", portsFile.c_str(), ec.message().c_str());
            return 1;
        }
    }
    logf("sandbox: login port {}, update port {}, game port {}", server.loginPort(), server.updatePort(),
         server.gamePort());

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // A signal is noticed after the current poll and the short sleep, so stop never interrupts a
    // poll halfway.
    while (!stopping) {
        server.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    server.stop();
    return 0;
}
