// Package Termination: requests to end the program, and the files that must
// not outlive it.
//
// Install (called once from main) records SIGINT, SIGTERM and SIGHUP instead
// of letting them end the process at once: the program notices the request
// at its next wait (the pipe layer turns it into a time-out of the wait for a
// client or a request) and ends as after a time-out, closing what it holds.
// A request stays recorded; a wait that begins after it ends at once.
//
// Install also makes the abnormal ends (abort, a fault, any other signal
// whose default action ends the process and that nobody handles or ignores)
// remove the files registered with Remove_At_End before the signal takes
// effect, so that no socket file is left behind by a crash. SIGXFSZ, at its
// default, is ignored instead: a write past the file-size limit then fails
// with EFBIG, which the writer handles (the log stops, the program runs on).
#pragma once

#include <string_view>

#include "platform/standard.hpp"

namespace Termination {

// The wake-up descriptor cannot be made (no descriptor or memory left).
ADA95_EXCEPTION(No_Wake_Up, "TERMINATION.NO_WAKE_UP");

// Installs the handlers and the wake-up descriptor. A second call does
// nothing. Not thread-safe against itself: call it from main before any
// other thread is started. No_Wake_Up, with nothing installed, when the
// descriptor cannot be made: the program must not run without it, since a
// request would then be lost.
void Install();

// True once SIGINT, SIGTERM or SIGHUP has arrived after Install.
bool Requested() noexcept;

// The signal of the first request, 0 while there is none.
int Signal_Of_Request() noexcept;

// The name of that signal ("SIGTERM", "SIGINT", "SIGHUP"; "a signal" for
// another one that Request recorded), "" while there is none.
std::string_view Name_Of_Request() noexcept;

// A descriptor that becomes readable when a request arrives and stays so;
// -1 before Install. Waits poll it beside their own descriptor.
int Wake_Up_Descriptor() noexcept;

// Records a request as if a signal had arrived (a test or an orderly stop
// from inside the program).
void Request(int Signal) noexcept;

// Forgets the recorded request. For tests that go on after a request.
void Clear() noexcept;

// Files removed when the program ends abnormally while they are registered.
// Register returns a slot, or -1 when the path is too long or every slot is
// taken (the file is then only removed by an orderly close). Release frees a
// slot; -1 is ignored.
int Remove_At_End(std::string_view Path) noexcept;
void Release(int Slot) noexcept;

}  // namespace Termination
