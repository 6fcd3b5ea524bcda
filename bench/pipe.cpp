// Request/reply round trips on one pipe connection (messages of 1 byte and
// of 1 KiB, echoed by a server end on another thread), beside the same loop
// over a plain socketpair moving the bytes without framing, so that the pipe
// layer's own cost shows. Reported as round trips per second.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <thread>

#include <sys/socket.h>
#include <unistd.h>

#include "platform/windows-pipe-client.hpp"
#include "platform/windows-pipe.hpp"

namespace {

namespace Pipe = Windows::Pipe;

// Reports the iteration count as a rate, so each benchmark shows round trips per second, measured
// over wall time because both are registered with UseRealTime.
void Count_Round_Trips(benchmark::State& state) {
  state.counters["round_trips_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Pipe_Round_Trip(benchmark::State& state) {
  const auto size = static_cast<std::size_t>(state.range(0));
  // mkdtemp replaces the trailing XXXXXX in place, so the string's own buffer must be writable and
  // keep exactly that suffix.
  std::string folder = (std::filesystem::temp_directory_path() / "ada95-bench-pipe-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary directory");
    return;
  }
  ::setenv("QUILLMOOR_PIPE_DIR", folder.c_str(), 1);

  // The echo end sends back the same number of bytes it read, and leaves its loop only when
  // Pipe::Broken is thrown.
  std::thread echo([size] {
    Pipe::Handle server = nullptr;
    Pipe::Open(server, "bench", true, Pipe::Direction::Duplex, size, Duration::From_Seconds(10));
    std::string buffer(size, '\0');
    try {
      for (;;) {
        std::size_t last = 0;
        Pipe::Read(server, buffer.data(), last, Duration());
        Pipe::Write(server, buffer.data(), last);
      }
    } catch (const Pipe::Broken&) {
    }
    Pipe::Close(server);
  });
  Pipe::Handle client = Pipe::Client::Connect("bench", Duration::From_Seconds(10));
  std::string request(size, 'q');
  // The reply buffer takes the client's reply buffer size, not the message size.
  std::string reply(Pipe::Client::Reply_Buffer_Size, '\0');
  for (auto _ : state) {
    std::size_t last = 0;
    Pipe::Write(client, request.data(), request.size());
    Pipe::Read(client, reply.data(), last, Duration());
    benchmark::DoNotOptimize(last);
  }
  // The client is closed before the join because the echo thread ends only through Pipe::Broken.
  Pipe::Close(client);
  echo.join();
  std::filesystem::remove_all(folder);
  Count_Round_Trips(state);
}

// Repeats partial reads or writes until all bytes move: a 1024-byte write returning 600 continues
// with 424. A result of 0 or below, such as end of stream after the peer's shutdown, returns
// false.
bool Move(int fd, char* data, std::size_t size, bool out) {
  while (size > 0) {
    const ssize_t done = out ? ::write(fd, data, size) : ::read(fd, data, size);
    if (done <= 0) return false;
    data += done;
    size -= static_cast<std::size_t>(done);
  }
  return true;
}

void BM_Socketpair_Round_Trip(benchmark::State& state) {
  const auto size = static_cast<std::size_t>(state.range(0));
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    state.SkipWithError("no socketpair");
    return;
  }
  std::thread echo([size, fd = ends[1]] {
    std::string buffer(size, '\0');
    while (Move(fd, buffer.data(), size, false) && Move(fd, buffer.data(), size, true)) {
    }
  });
  std::string message(size, 'q');
  for (auto _ : state) {
    // The reply overwrites the request buffer in place, since the echo returns the same bytes.
    Move(ends[0], message.data(), size, true);
    Move(ends[0], message.data(), size, false);
  }
  ::shutdown(ends[0], SHUT_RDWR);
  // The shutdown just above ends the stream, so the echo's next read returns 0 and its loop stops,
  // letting this join return.
  echo.join();
  ::close(ends[0]);
  ::close(ends[1]);
  Count_Round_Trips(state);
}

}  // namespace

// Both runs use 1-byte and 1024-byte messages, so the pipe's framing cost can be compared at each
// size.
BENCHMARK(BM_Pipe_Round_Trip)->Arg(1)->Arg(1024)->UseRealTime();
BENCHMARK(BM_Socketpair_Round_Trip)->Arg(1)->Arg(1024)->UseRealTime();
