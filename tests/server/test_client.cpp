/*
 * Checks whether the server has closed a client's connection, and writes raw bytes to the server's
 * socket. Send_Raw retries connecting every 10 ms for up to 60 seconds. Once connected, it sends a
 * five-byte request ending in "T", waits for a five-byte reply, then writes Bytes unchanged and
 * closes the socket.
 */
#include "test_client.hpp"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace Testing {

// Any message that arrives means the connection is still open; only a broken pipe counts as closed
// by the server.
bool Client::Closed_By_Server() {
  try {
    Session_.Receive();
    return false;
  } catch (const Windows::Pipe::Broken&) {
    return true;
  }
}

void Send_Raw(const std::string& Path, const std::string& Bytes) {
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (;;) {
    const int Socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    std::strncpy(Address.sun_path, Path.c_str(), sizeof(Address.sun_path) - 1);
    if (::connect(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof(Address)) == 0) {
      const std::string Request("\x01\x00\x00\x00T", 5);
      char Reply[5];
      // MSG_NOSIGNAL makes a send to a closed peer fail instead of raising SIGPIPE.
      if (::send(Socket, Request.data(), Request.size(), MSG_NOSIGNAL) == 5) {
        std::size_t Got = 0;
        // The reply's contents are never checked; reading stops early on end of stream or error,
        // and Bytes is still written.
        while (Got < sizeof(Reply)) {
          const ssize_t N = ::recv(Socket, Reply + Got, sizeof(Reply) - Got, 0);
          if (N <= 0) break;
          Got += static_cast<std::size_t>(N);
        }
        [[maybe_unused]] const ssize_t Written =
            ::send(Socket, Bytes.data(), Bytes.size(), MSG_NOSIGNAL);
      }
      ::close(Socket);
      return;
    }
    ::close(Socket);
    // Once the deadline passes it returns without reporting that nothing was sent.
    if (std::chrono::steady_clock::now() > Deadline) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace Testing
