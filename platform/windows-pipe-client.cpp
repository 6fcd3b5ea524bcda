/*
 * Client side of the message pipe. Connect retries opening until the patience runs out, and
 * Session holds one handle, opened on first use, plus a reply buffer. Ask sends through Send, then
 * lets Reply_End_Of decide how many messages Receive collects, testing each with Ends_Reply when a
 * marker ends the reply.
 */
#include "platform/windows-pipe-client.hpp"

#include <chrono>
#include <thread>

namespace Windows::Pipe::Client {

Reply_End Reply_End_Of(std::string_view Request) {
  if (Request.empty()) return Reply_End::End_Marker;
  switch (Request.front()) {
    case 'N':
    case 'n':
    case 'D':
    case 'd':
      return Reply_End::One_Message;
    case 'C':
    case 'c':
      return Reply_End::Nothing;
    default:
      return Reply_End::End_Marker;
  }
}

bool Ends_Reply(std::string_view Message) {
  return Message == "." || Message == "<Command syntax error" || Message == "<Unexpected internal error";
}

Handle Connect(std::string_view Name, Duration Patience) {
  // The deadline is fixed once, before the first attempt. Each No_Server or Name_In_Use failure
  // then sleeps 50 ms and tries again, until the deadline passes and that failure is rethrown.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(Patience.Milliseconds());
  for (;;) {
    Handle pipe = nullptr;
    try {
      Open(pipe, Name, false, Direction::Duplex, Reply_Buffer_Size, Duration());
      return pipe;
    } catch (const No_Server&) {
      if (std::chrono::steady_clock::now() >= end) throw;
    } catch (const Name_In_Use&) {
      if (std::chrono::steady_clock::now() >= end) throw;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

Session::Session(std::string_view Name, Duration Patience)
    : name_(Name), patience_(Patience), buffer_(std::make_unique<char[]>(Reply_Buffer_Size)) {}

Session::~Session() { Close(); }

void Session::Connect() {
  if (pipe_ == nullptr) pipe_ = Client::Connect(name_, patience_);
}

void Session::Close() noexcept { Windows::Pipe::Close(pipe_); }

void Session::Send(std::string_view Message) {
  Connect();
  Write(pipe_, Message.data(), Message.size());
}

void Session::Send_Cut(std::string_view Message, std::size_t Sent) {
  Connect();
  try {
    Write_Cut(pipe_, Message.data(), Message.size(), Sent);
  } catch (...) {
    Close();
    throw;
  }
  // The connection is closed on success too, because after a cut the handle refuses any further
  // write. The next Send must therefore open a fresh connection.
  Close();
}

std::string Session::Receive() {
  std::size_t last = 0;
  // Last becomes the count of bytes kept. A message longer than Reply_Buffer_Size raises More_Data
  // from Read.
  Read(pipe_, buffer_.get(), last, Duration());
  return std::string(buffer_.get(), last);
}

std::vector<std::string> Session::Ask(std::string_view Request) {
  Send(Request);
  std::vector<std::string> reply;
  switch (Reply_End_Of(Request)) {
    case Reply_End::Nothing:
      // Close nulls pipe_, so the next Ask reconnects.
      Close();
      break;
    case Reply_End::One_Message:
      reply.push_back(Receive());
      break;
    case Reply_End::End_Marker:
      do {
        reply.push_back(Receive());
      } while (!Ends_Reply(reply.back()));
      break;
  }
  return reply;
}

}  // namespace Windows::Pipe::Client
