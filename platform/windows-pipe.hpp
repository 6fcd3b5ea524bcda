// Package Windows.Pipe: message pipes between two programs of one user.
//
// A pipe end is either the server end (the command loop's channel to its
// client: created, then connected to one client within a time-out; requests
// are read with a time-out) or a client end (connected to another program's
// pipe; its reads wait at most a time-out of their own, or without limit). One
// write is one message, one read returns one message.
//
// On this system a pipe named NAME is a Unix-domain stream socket DIR/name,
// name being NAME in lower case (Latin-1). DIR is $QUILLMOOR_PIPE_DIR when
// set, else $XDG_RUNTIME_DIR/quillmoor-pipe, else /tmp/quillmoor-pipe-UID.
// A message travels as a 4-byte little-endian length and that many bytes.
// One server per name: a server end holds an exclusive lock on the lock file
// DIR/name.LOCK (upper case, so no pipe can be named so) from Open to Close;
// the socket file exists only while the server waits for or serves a client.
// README.md ("Talking to the server") is the full contract for client authors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "platform/standard.hpp"

namespace Windows::Pipe {

ADA95_EXCEPTION(Access_Denied, "WINDOWS.PIPE.ACCESS_DENIED");
ADA95_EXCEPTION(Broken, "WINDOWS.PIPE.BROKEN");
ADA95_EXCEPTION(No_Server, "WINDOWS.PIPE.NO_SERVER");
ADA95_EXCEPTION(Invalid_Name, "WINDOWS.PIPE.INVALID_NAME");
ADA95_EXCEPTION(More_Data, "WINDOWS.PIPE.MORE_DATA");
ADA95_EXCEPTION(No_Data, "WINDOWS.PIPE.NO_DATA");
ADA95_EXCEPTION(Name_In_Use, "WINDOWS.PIPE.NAME_IN_USE");
ADA95_EXCEPTION(Bad_Pipe, "WINDOWS.PIPE.BAD_PIPE");
ADA95_EXCEPTION(Unknown_Error, "WINDOWS.PIPE.UNKNOWN_ERROR");
ADA95_EXCEPTION(No_Handle, "WINDOWS.PIPE.NO_HANDLE");
ADA95_EXCEPTION(Not_Server, "WINDOWS.PIPE.NOT_SERVER");
ADA95_EXCEPTION(Timeout, "WINDOWS.PIPE.TIMEOUT");
ADA95_EXCEPTION(Write_Incomplete, "WINDOWS.PIPE.WRITE_INCOMPLETE");

// Inbound: client to server only; Outbound: server to client only. Using an
// end against its direction raises Access_Denied.
enum class Direction : std::uint8_t { Duplex = 0, Inbound = 1, Outbound = 2 };

// A pipe end; nullptr (none) when no pipe is open. Made by Open, freed by
// Close; every end still open when the program exits is closed then.
struct Object;
using Handle = Object*;

// Accepted for server ends only and never called.
using Callback = void (*)();

// The time-out of the waits in milliseconds: 0.0 gives Infinite; otherwise
// the seconds times 1000 rounded half up (a count of 1 gives 0 ms, the
// largest duration 131072000 ms). A negative duration raises
// Constraint_Error.
inline constexpr std::uint32_t Infinite = 0xFFFFFFFF;
std::uint32_t Milliseconds_Of(Duration Timeout);

// Opens a server end (creates the pipe, waits for one client within Timeout,
// 0.0 = forever) or a client end (connects to the existing pipe; Timeout
// must be 0.0 and Callback none, else Not_Server before anything else).
// Closes Pipe first. An empty Name raises Constraint_Error; a Name holding
// "/" or NUL, "." or "..", or too long for a socket address, Invalid_Name.
// Server: Name_In_Use when a live server holds the name, Access_Denied for
// an unsafe directory, Timeout when no client comes in time (or a
// termination request arrives). Client: No_Server when nobody serves the
// name, Name_In_Use when its server is busy with another client,
// Access_Denied when the directory or the server belongs to another user.
// On any failure Pipe is none and nothing is left behind.
void Open(Handle& Pipe, std::string_view Name, bool Is_Server, Direction Mode,
          std::size_t Buffer_Size, Duration Timeout, Callback Call_Back = nullptr);

// Reads one message into Buffer (room for the end's Buffer_Size bytes); Last
// is its length. Either end waits at most Timeout for the whole message
// (0.0 = forever), else Timeout (a time-out in mid-message leaves the end out
// of step: later reads raise Broken). A longer message is consumed to its
// end, its first Buffer_Size bytes kept (Last = Buffer_Size), and More_Data
// raised. The peer gone: Broken. A termination request: Timeout on a server
// end, Broken on a client end.
void Read(Handle Pipe, void* Buffer, std::size_t& Last, Duration Timeout);

// Writes Buffer's first Count bytes as one message, waiting at most Timeout
// (0.0 = forever) for the reader to make room. The reader gone, or a
// termination request while blocked: No_Data; no room within Timeout:
// Timeout. After a message was cut so, every later Write of the end raises
// No_Data.
void Write(Handle Pipe, const void* Buffer, std::size_t Count, Duration Timeout = Duration());

// Writes the length of a Count-byte message but only its first Sent bytes
// (Sent < Count, else Constraint_Error), waiting for room as long as needed:
// a writer that breaks off in mid-message, as the soak's clients do. Every
// later Write of the end raises No_Data; the peer sees the rest missing
// once the end is closed.
void Write_Cut(Handle Pipe, const void* Buffer, std::size_t Count, std::size_t Sent);

// Closes the end (removing a server's socket file first) and sets Pipe to
// none; nothing for none. Never raises.
void Close(Handle& Pipe) noexcept;

// The directory of the sockets as the current environment names it.
std::string Directory();

// A failure of Open in words for a person, for the failures that the pipe's
// name or folder cause (Access_Denied, Invalid_Name, Unknown_Error, the
// Constraint_Error of an empty name): their messages say what happened and
// what to do ("the pipe folder DIR is a symbolic link: remove the link ...").
// Any other failure: its information (Standard::Information_Of).
std::string Words_Of(const std::exception& Failure);

}  // namespace Windows::Pipe
