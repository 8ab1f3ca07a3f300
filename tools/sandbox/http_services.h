#pragma once
// The HTTP side of the sandbox: the login service (login, agreement page, bulletin and feedback) on one port and the
// update server (client version files) on another. Each runs on a thread of its own, under the sandbox's lock.
#include <memory>

namespace sandbox {

class Sandbox;

class HttpServices {
  public:
    explicit HttpServices(Sandbox& sandbox);
    ~HttpServices();
    void start();
    void stop();
    int loginPort() const;
    int updatePort() const;

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace sandbox
