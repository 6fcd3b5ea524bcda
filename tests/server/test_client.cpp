#include "test_client.hpp"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace Testing {

bool Client::Closed_By_Server() {
  try {
    Session_.Receive();
    return false;
  } catch (const Windows::Pipe::Broken&) {
    return true;
  }
}

void Send_Raw(const std::string& Path, const std::string& Bytes) {
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  for (;;) {
    const int Socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    std::strncpy(Address.sun_path, Path.c_str(), sizeof(Address.sun_path) - 1);
    if (::connect(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof(Address)) == 0) {
      [[maybe_unused]] const ssize_t Written = ::send(Socket, Bytes.data(), Bytes.size(), MSG_NOSIGNAL);
      ::close(Socket);
      return;
    }
    ::close(Socket);
    if (std::chrono::steady_clock::now() > Deadline) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace Testing
