#pragma once

// Writes a stack trace to standard error when the process dies of a fatal signal (SIGSEGV,
// SIGABRT, SIGBUS, SIGILL, SIGFPE), then lets the signal end the process as usual.
// Returns false when the handlers could not be installed.
bool installCrashTrace();
