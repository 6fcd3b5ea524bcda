// Package Command: the program's top. Execute reads the command line and runs
// Serve, the request loop on the client pipe: one client at a time, one
// request message at a time, each answered by reply messages and, for most
// commands, the end marker ".".
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/standard.hpp"
#include "server/server.hpp"

namespace Command {

// The stack of the thread that serves every request (main runs Execute on
// such a thread). The analysis recurses on the source: nested unit loads
// (at most 256 deep) and nested constructs (the parser's nesting limit
// counts them across nested parses), each a chain of rule frames, and the
// reports' walks on top of a load. Only what is touched is ever mapped, so
// the reservation costs address space alone. Programs that run analyses
// outside the server run them on a thread of this stack too.
inline constexpr std::size_t Analysis_Stack_Bytes = std::size_t{512} << 20;

// Raised after N and D, whose single reply message has no end marker.
ADA95_EXCEPTION(Next, "COMMAND.SERVE.NEXT");
// Raised by the sending of a reply when the client has gone.
using Server::Client_Disconnected;

// The command unit's start-up: opens the log, for the server of the pipe
// Pipe_Name (empty when the command line names none; a log file that another
// live server writes leaves this one the file beside it named after the
// pipe). Called once by main, after the platform services and the other
// packages are ready.
void Initialize(std::string_view Pipe_Name);

// Reads the command line (the arguments after the program name: the pipe
// name and an optional buffer size) and serves. Returns the exit status:
// 0 when serving ended ("End", "Timeout", or a termination request, logged
// "Terminated by signal SIGTERM" with the signal's name), 1 when
// the command line is wrong (no name, too many parameters, a SIZE that is no
// integer of 1 .. 2147483647: the reason and a usage line) or an exception
// ended serving, such as a pipe that cannot be made (logged with "Execute",
// and "Cannot serve the pipe "NAME": " and what happened in words, with what
// to do: Windows::Pipe::Words_Of). Each reason goes
// to the log and to standard error. Never raises.
int Execute(std::span<const std::string_view> Arguments);

// What "ada95-server --help" prints: the usage line, what NAME and SIZE
// mean, the exit status. Main prints it and ends, before the log is opened,
// when any argument is "-h" or "--help" (Command_Line::Asks_For_Help).
std::string Help_Text();

// A reason why the program ends with status 1: written to the log and, after
// "ada95-server: ", on standard error (a user without a log sees it too).
void Report_Failure(std::string_view Reason) noexcept;

// The time-out that a request may set (T) and the loop then keeps: exactly
// one second stands for "this client only" (after T 0), and the loop ends
// when that connection closes.
inline constexpr Duration Client_Only_Timeout = Duration::From_Count(Duration::Small_Per_Second);

// The loop's step for one request, callable without a pipe: Message is the
// request as read (at most the loop's SIZE bytes); every reply message goes
// to Replies, in order, and so does every location line a report writes
// (Server::Client_Channel is Replies meanwhile); Timeout is the loop's
// time-out in force, which T changes. Returns whether the connection goes
// on: false after C, after a client that has gone (Replies raised as a pipe
// does) and after an error reply that could not be sent. Never raises:
// every failure of a handler is logged ("Command failed ") and answered.
bool Answer(std::string_view Message, Duration& Timeout, Server::Reply_Channel& Replies);

// Serves clients on the pipe Pipe_Name, one after another, with requests of
// at most Max_Data_Buffer_Size bytes. Returns when the time-out set by a
// client expires or after the connection in which a client set it to zero;
// an exception from creating the pipe propagates. Timeout is the time-out
// in force until a client sets one (the program starts with 0.0, forever;
// tests start shorter; exactly one second stands for "this client only", as
// after T 0). It bounds the wait for a client, for a request and for the
// client to take a reply message: a client that stops reading is
// disconnected as one that vanished once it has passed.
void Serve(std::string_view Pipe_Name, std::int32_t Max_Data_Buffer_Size, Duration Timeout = Duration());

}  // namespace Command
