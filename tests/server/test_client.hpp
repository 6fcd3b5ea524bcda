// Clients of the server's pipe for the tests: the client of the client tool,
// connected at once, and a raw socket writer for bytes that are no message.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/windows-pipe-client.hpp"

namespace Testing {

class Client {
 public:
  // Connects to the pipe Name, retrying while no instance is free: for up
  // to a minute, as a server started a moment ago on a loaded machine may
  // take seconds to serve its pipe.
  explicit Client(const std::string& Name) : Session_(Name, Patience) { Session_.Connect(); }
  static inline const Duration Patience = Duration::From_Count(60 * Duration::Small_Per_Second);

  // Sends Text as one request message and returns its reply messages.
  std::vector<std::string> Request(std::string_view Text) { return Session_.Ask(Text); }
  // Sends Text as one message without reading a reply.
  void Send(std::string_view Text) { Session_.Send(Text); }
  // True when the server closed the connection (the next read finds it gone).
  bool Closed_By_Server();
  void Close() { Session_.Close(); }

 private:
  Windows::Pipe::Client::Session Session_;
};

// Connects to the socket at Path, asks "T" in the message framing (so the
// server has taken the connection), then writes Bytes as they are and closes.
void Send_Raw(const std::string& Path, const std::string& Bytes);

}  // namespace Testing
