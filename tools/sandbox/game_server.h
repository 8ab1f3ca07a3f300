#pragma once
// The TCP game server: deciphers each request frame and hands it to the sandbox, which dispatches by module.
#include <functional>
#include <memory>

namespace sandbox {

class Sandbox;
class Session;

class GameServer {
  public:
    explicit GameServer(Sandbox& sandbox);
    ~GameServer();
    // Listens on a free loopback port.
    void start();
    void stop();
    void poll();
    int port() const;
    void dropConnections();
    size_t sessionCount() const;
    void forEachSession(const std::function<void(Session&)>& fn);

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace sandbox
