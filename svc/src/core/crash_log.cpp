#include "svc_crash_log.h"

#include "base/log.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <string.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace {

const int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Filled before any handler can run: a handler may not allocate.
char g_logPath[4096];
// A stack of its own for the handler: a stack overflow leaves none.
alignas(16) char g_altStack[64 * 1024];

// Only async-signal-safe calls from here to the end of the handler.
void put(int fd, const char* text)
{
    size_t left = strlen(text);
    while (left > 0) {
        const ssize_t n = write(fd, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= size_t(n);
    }
}

void putNumber(int fd, unsigned long long value, unsigned base = 10)
{
    char digits[32];
    int i = sizeof(digits) - 1;
    digits[i] = '\0';
    do {
        const unsigned d = unsigned(value % base);
        digits[--i] = char(d < 10 ? '0' + d : 'a' + d - 10);
        value /= base;
    } while (value != 0 && i > 0);
    put(fd, digits + i);
}

// "2026-12-16 03:12:07" in UTC, the civil date worked out without the
// library's time functions.
void putUtcTime(int fd)
{
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    long long secs = now.tv_sec;
    long long days = secs / 86400;
    long long rest = secs % 86400;
    days += 719468;
    const long long era = days / 146097;
    const long long doe = days - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long day = doy - (153 * mp + 2) / 5 + 1;
    const long long month = mp < 10 ? mp + 3 : mp - 9;
    const long long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    auto two = [fd](long long v) {
        if (v < 10)
            put(fd, "0");
        putNumber(fd, (unsigned long long)v);
    };
    putNumber(fd, (unsigned long long)year);
    put(fd, "-");
    two(month);
    put(fd, "-");
    two(day);
    put(fd, " ");
    two(rest / 3600);
    put(fd, ":");
    two(rest / 60 % 60);
    put(fd, ":");
    two(rest % 60);
    put(fd, " UTC");
}

const char* signalName(int sig)
{
    switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
    }
}

void onFatalSignal(int sig, siginfo_t* info, void*)
{
    const int fd = open(g_logPath, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        putUtcTime(fd);
        put(fd, " ");
        putNumber(fd, (unsigned long long)getpid());
        put(fd, " ");
        putNumber(fd, (unsigned long long)syscall(SYS_gettid));
        put(fd, " L5 svc/crash_log:0 The process ends on ");
        put(fd, signalName(sig));
        put(fd, " (");
        putNumber(fd, (unsigned long long)sig);
        put(fd, ") at address 0x");
        putNumber(fd, (unsigned long long)(info ? (unsigned long)info->si_addr : 0), 16);
        put(fd, "; its stack:\n");
        void* frames[64];
        const int depth = backtrace(frames, 64);
        backtrace_symbols_fd(frames, depth, fd);
        put(fd, "-- end of stack\n");
        fsync(fd);
        close(fd);
    }
    // The handler was reset on entry: the signal again ends the process as
    // it would have, with a core file where allowed. A fault raised by an
    // instruction comes back when the instruction runs again.
    if (info && info->si_code <= 0)
        raise(sig);
}

} // namespace

void SvcCrashLog::Install()
{
    const QByteArray path = QFile::encodeName(svc::logFilePath());
    if (path.size() >= int(sizeof(g_logPath)))
        return;
    memcpy(g_logPath, path.constData(), size_t(path.size()) + 1);
    QDir().mkpath(QFileInfo(svc::logFilePath()).absolutePath());
    // The first backtrace() loads what it needs; a handler may not.
    void* warm[2];
    backtrace(warm, 2);

    stack_t alt;
    memset(&alt, 0, sizeof(alt));
    alt.ss_sp = g_altStack;
    alt.ss_size = sizeof(g_altStack);
    sigaltstack(&alt, nullptr);

    struct sigaction action;
    memset(&action, 0, sizeof(action));
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigset_t unblock;
    sigemptyset(&unblock);
    for (int sig : kFatalSignals) {
        sigaction(sig, &action, nullptr);
        sigaddset(&unblock, sig);
    }
    pthread_sigmask(SIG_UNBLOCK, &unblock, nullptr);
}

void SvcCrashLog::RemoveFatalSignals(void* sigset)
{
    auto* set = static_cast<sigset_t*>(sigset);
    for (int sig : kFatalSignals)
        sigdelset(set, sig);
}
