// Helpers of the pipe tests: a thread that runs one side of an exchange, and
// a connected server and client end.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/windows-pipe-client.hpp"
#include "platform/windows-pipe.hpp"

namespace Pipe_Support {

namespace Pipe = Windows::Pipe;

inline Duration Seconds(double seconds) { return Duration::From_Seconds(seconds); }

// Runs Body on its own thread; Join waits for it and raises what it raised.
class Background {
 public:
  template <class Body>
  explicit Background(Body body)
      : thread_([this, body = std::move(body)]() mutable {
          try {
            body();
          } catch (...) {
            error_ = std::current_exception();
          }
        }) {}
  ~Background() {
    if (thread_.joinable()) thread_.join();
  }
  void Join() {
    thread_.join();
    if (error_) std::rethrow_exception(error_);
  }

 private:
  std::exception_ptr error_;
  std::thread thread_;
};

inline void Send(Pipe::Handle pipe, std::string_view text) { Pipe::Write(pipe, text.data(), text.size()); }

// Reads one message with a buffer of Size bytes (the end's Buffer_Size).
inline std::string Take(Pipe::Handle pipe, std::size_t size, Duration timeout = Duration()) {
  std::string buffer(size, '\0');
  std::size_t last = 0;
  Pipe::Read(pipe, buffer.data(), last, timeout);
  buffer.resize(last);
  return buffer;
}

// A server end of Buffer_Size bytes and a client end connected to it.
struct Pair {
  Pipe::Handle Server = nullptr;
  Pipe::Handle Client = nullptr;
  Pair(std::string_view name, std::size_t buffer_size, Pipe::Direction mode = Pipe::Direction::Duplex) {
    Background server([&] { Pipe::Open(Server, name, true, mode, buffer_size, Seconds(10)); });
    Client = Windows::Pipe::Client::Connect(name, Seconds(10));
    server.Join();
  }
  ~Pair() {
    Pipe::Close(Client);
    Pipe::Close(Server);
  }
  Pair(const Pair&) = delete;
  Pair& operator=(const Pair&) = delete;
};

}  // namespace Pipe_Support
