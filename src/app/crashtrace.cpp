#include "app/crashtrace.h"

#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <unistd.h>

namespace {

constexpr int fatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGILL, SIGFPE};

void writeText(const char *text)
{
    const ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

// Only async-signal-safe calls here: write(), backtrace() (primed at install) and raise().
void onFatalSignal(int signal)
{
    writeText("Fatal signal: ");
    const char *name = "unknown";
    switch (signal) {
    case SIGSEGV: name = "SIGSEGV (segmentation fault)"; break;
    case SIGABRT: name = "SIGABRT (abort)"; break;
    case SIGBUS: name = "SIGBUS (bus error)"; break;
    case SIGILL: name = "SIGILL (illegal instruction)"; break;
    case SIGFPE: name = "SIGFPE (floating-point error)"; break;
    }
    writeText(name);
    writeText("\nCurrent thread stack (most recent call first):\n");
    void *frames[128];
    const int count = backtrace(frames, 128);
    backtrace_symbols_fd(frames, count, STDERR_FILENO);
    // SA_RESETHAND restored the default action: die of the same signal (core dump, exit code).
    ::raise(signal);
}

} // namespace

bool installCrashTrace()
{
    // The first backtrace() loads the unwinder, which allocates: do it now, not in the handler.
    void *frame[1];
    backtrace(frame, 1);

    // A separate stack, so a stack overflow can still be reported.
    static char alternateStack[64 * 1024];
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    bool ok = ::sigaltstack(&stack, nullptr) == 0;

    struct sigaction action{};
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (int signal : fatalSignals)
        ok = ::sigaction(signal, &action, nullptr) == 0 && ok;
    return ok;
}
