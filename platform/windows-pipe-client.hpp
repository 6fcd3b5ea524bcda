// Package Windows.Pipe.Client: a client of the analysis server's pipe.
//
// Sends requests as single messages and collects each reply as the command
// protocol ends it: most replies end with the message "."; the replies of N
// and D are one message; C is answered with nothing (the server closes the
// connection); the error replies "<Command syntax error" and
// "<Unexpected internal error" end a reply without the marker. Used by the
// ada95-client tool and by the server's integration tests.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/standard.hpp"
#include "platform/windows-pipe.hpp"

namespace Windows::Pipe::Client {

// How the reply to a request ends.
enum class Reply_End { Nothing, One_Message, End_Marker };

// Decided by the request's first byte, in either case; an empty request
// takes the marker.
Reply_End Reply_End_Of(std::string_view Request);

// Whether Message ends a reply that ends with the marker: "." itself or one
// of the two terminal error replies.
bool Ends_Reply(std::string_view Message);

// Replies are not bounded by the server's buffer size; this bounds a message.
inline constexpr std::size_t Reply_Buffer_Size = 64 * 1024;

// Opens a client end of Name, retrying every 50 ms on No_Server and
// Name_In_Use (between two clients there is no instance for a moment) until
// Patience has passed; then the last failure is raised.
Handle Connect(std::string_view Name, Duration Patience);

// A connection that asks requests. The connection is made on the first
// request and again after C, so one session can span several connections.
class Session {
 public:
  explicit Session(std::string_view Name, Duration Patience = Duration::From_Count(5 * 16384));
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Sends Request and returns every message of its reply, the end marker
  // included. After C the connection is closed.
  std::vector<std::string> Ask(std::string_view Request);

  // One message each way, for callers that run the exchange themselves.
  void Send(std::string_view Message);
  std::string Receive();
  // Sends the length of Message and only its first Sent bytes (Sent <
  // Message's length), then closes the connection: a client that breaks off
  // in mid-message.
  void Send_Cut(std::string_view Message, std::size_t Sent);

  // Opens the connection now when it is not open.
  void Connect();
  void Close() noexcept;
  bool Is_Open() const noexcept { return pipe_ != nullptr; }

 private:
  std::string name_;
  Duration patience_;
  Handle pipe_ = nullptr;
  std::unique_ptr<char[]> buffer_;
};

}  // namespace Windows::Pipe::Client
