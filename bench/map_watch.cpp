// map_watch: launch a program on the current X display and report when its
// titled top-level window becomes mapped and viewable.
//
// The X server tells us: we select SubstructureNotify on the root window
// before starting the program, so every MapNotify of a top-level window
// reaches us as an event, and PropertyChange on each new top-level window so
// that a title set after mapping is seen too.  The title matches when either
// _NET_WM_NAME or WM_NAME has it.  No polling and no sleeps are
// involved in detecting the map.
//
// Reported on one line of key=value pairs on stdout:
//   map_ms       monotonic wall time from just before fork() to the MapNotify
//   cpu_ms       the program's CPU time (user+system, all threads) at that
//                moment, read from its process CPU clock (nanosecond
//                resolution; the same kernel accounting as /proc/<pid>/stat)
//   cpu_ticks    utime+stime from /proc/<pid>/stat at that moment, in clock
//                ticks (USER_HZ), as a coarse cross-check
//   idle_cpu_ms  CPU time the program used during the idle period after map
//   hwm_kb       peak resident set (VmHWM) after the idle period
//   rss_kb       resident set (VmRSS) after the idle period
//   pss_kb       proportional set size (smaps_rollup Pss) after the idle period
//   threads      number of threads after the idle period
//
// With --hold the program is left running after the report until our stdin
// reaches end of file, so a script can examine it further; every line written
// to our stdin meanwhile is answered with "cpu_ms=... cpu_ticks=...".  In every case the
// program's process group is terminated before map_watch exits.
//
// Exit status: 0 ok, 1 X or system error, 2 usage, 3 timeout waiting for the
// window, 4 the program exited before its window was mapped, 5 exec failed.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <unordered_set>

namespace {

enum ExitCode { kOk = 0, kSysError = 1, kUsage = 2, kTimeout = 3, kChildDied = 4, kExecFailed = 5 };

struct Options {
    std::string title;
    bool contains = false;
    long timeoutMs = 30000;
    long idleMs = 1000;
    bool hold = false;
    std::string log = "/dev/null";
    char** argv = nullptr;
};

void usage(const char* prog)
{
    std::fprintf(stderr,
        "usage: %s (--title TITLE | --title-contains TEXT) [--timeout-ms N] [--idle-ms N]\n"
        "          [--hold] [--log FILE] -- COMMAND [ARGS...]\n",
        prog);
}

double nowMs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// CPU time of every thread of the process, living or exited, in milliseconds.
double processCpuMs(pid_t pid)
{
    clockid_t cid {};
    if (clock_getcpuclockid(pid, &cid) != 0)
        return -1;
    timespec ts {};
    if (clock_gettime(cid, &ts) != 0)
        return -1;
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// utime+stime (fields 14 and 15 of /proc/<pid>/stat), in clock ticks.
long statTicks(pid_t pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
    FILE* f = std::fopen(path, "r");
    if (!f)
        return -1;
    char buf[1024];
    const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = '\0';
    // The command name (field 2) may contain spaces; fields restart after the last ')'.
    const char* p = std::strrchr(buf, ')');
    if (!p)
        return -1;
    unsigned long utime = 0, stime = 0;
    if (std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime)
        != 2)
        return -1;
    return static_cast<long>(utime + stime);
}

// Value in kB of a "Key:   123 kB" line of a /proc file, or -1.
long procKb(const char* path, const char* key)
{
    FILE* f = std::fopen(path, "r");
    if (!f)
        return -1;
    char line[256];
    long value = -1;
    const size_t keyLen = std::strlen(key);
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, key, keyLen) == 0 && line[keyLen] == ':') {
            value = std::strtol(line + keyLen + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return value;
}

long procThreads(pid_t pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/status", static_cast<int>(pid));
    FILE* f = std::fopen(path, "r");
    if (!f)
        return -1;
    char line[256];
    long value = -1;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "Threads:", 8) == 0) {
            value = std::strtol(line + 8, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return value;
}

class TitleReader {
public:
    explicit TitleReader(Display* dpy)
        : dpy_(dpy)
        , netWmName_(XInternAtom(dpy, "_NET_WM_NAME", False))
        , utf8_(XInternAtom(dpy, "UTF8_STRING", False))
    {
    }

    Atom netWmName() const { return netWmName_; }

    // The window's titles: _NET_WM_NAME (UTF-8) and WM_NAME.  They normally
    // agree, but toolkits may decorate one of them (Qt appends the
    // application display name to _NET_WM_NAME only), so either may match.
    std::string netTitle(Window w) const { return property(w, netWmName_, utf8_); }
    std::string icccmTitle(Window w) const { return property(w, XA_WM_NAME, AnyPropertyType); }

private:
    std::string property(Window w, Atom prop, Atom type) const
    {
        Atom actualType = None;
        int actualFormat = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        std::string out;
        if (XGetWindowProperty(dpy_, w, prop, 0, 1024, False, type, &actualType, &actualFormat,
                &items, &after, &data)
                == Success
            && data) {
            if (actualFormat == 8)
                out.assign(reinterpret_cast<const char*>(data), items);
            XFree(data);
        }
        return out;
    }

    Display* dpy_;
    Atom netWmName_;
    Atom utf8_;
};

// Windows can vanish between an event and our request about them; such
// errors are expected and must not abort the watcher.
int ignoreXErrors(Display*, XErrorEvent*)
{
    return 0;
}

int pidfdOpen(pid_t pid)
{
    return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
}

// SIGTERM to the program's process group, SIGKILL if it has not gone after 2 s.
void terminate(pid_t pid, int pidfd)
{
    kill(-pid, SIGTERM);
    kill(pid, SIGTERM);
    if (pidfd >= 0) {
        pollfd p { pidfd, POLLIN, 0 };
        if (poll(&p, 1, 2000) <= 0) {
            kill(-pid, SIGKILL);
            kill(pid, SIGKILL);
        }
    } else {
        kill(-pid, SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
}

bool parse(int argc, char** argv, Options& o)
{
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&](long& v) {
            if (i + 1 >= argc)
                return false;
            v = std::strtol(argv[++i], nullptr, 10);
            return true;
        };
        if (a == "--") {
            ++i;
            break;
        }
        if ((a == "--title" || a == "--title-contains") && i + 1 < argc) {
            o.title = argv[++i];
            o.contains = a == "--title-contains";
        } else if (a == "--timeout-ms") {
            if (!next(o.timeoutMs))
                return false;
        } else if (a == "--idle-ms") {
            if (!next(o.idleMs))
                return false;
        } else if (a == "--hold") {
            o.hold = true;
        } else if (a == "--log" && i + 1 < argc) {
            o.log = argv[++i];
        } else {
            return false;
        }
    }
    if (i >= argc || o.title.empty())
        return false;
    o.argv = argv + i;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Options opt;
    if (!parse(argc, argv, opt)) {
        usage(argv[0]);
        return kUsage;
    }

    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "map_watch: cannot open display\n");
        return kSysError;
    }
    XSetErrorHandler(ignoreXErrors);
    const int xfd = ConnectionNumber(dpy);
    fcntl(xfd, F_SETFD, FD_CLOEXEC);
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    const TitleReader titles(dpy);
    XSync(dpy, False);

    // The child reports an exec failure through this close-on-exec pipe.
    int execPipe[2];
    if (pipe2(execPipe, O_CLOEXEC) != 0) {
        std::perror("map_watch: pipe2");
        return kSysError;
    }

    std::fflush(nullptr);
    const double t0 = nowMs();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("map_watch: fork");
        return kSysError;
    }
    if (pid == 0) {
        setpgid(0, 0);
        const int out = open(opt.log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
            close(out);
        }
        const int in = open("/dev/null", O_RDONLY);
        if (in >= 0) {
            dup2(in, STDIN_FILENO);
            close(in);
        }
        execvp(opt.argv[0], opt.argv);
        const int err = errno;
        [[maybe_unused]] ssize_t w = write(execPipe[1], &err, sizeof err);
        _exit(127);
    }
    setpgid(pid, pid);
    close(execPipe[1]);
    int execErr = 0;
    if (read(execPipe[0], &execErr, sizeof execErr) == static_cast<ssize_t>(sizeof execErr)) {
        std::fprintf(stderr, "map_watch: cannot run %s: %s\n", opt.argv[0], std::strerror(execErr));
        waitpid(pid, nullptr, 0);
        return kExecFailed;
    }
    close(execPipe[0]);

    const int pidfd = pidfdOpen(pid);
    if (pidfd < 0)
        std::perror("map_watch: pidfd_open");

    auto titleMatches = [&](const std::string& t) {
        return opt.contains ? t.find(opt.title) != std::string::npos : t == opt.title;
    };
    auto matches = [&](Window w) {
        if (!titleMatches(titles.netTitle(w)) && !titleMatches(titles.icccmTitle(w)))
            return false;
        XWindowAttributes attrs {};
        return XGetWindowAttributes(dpy, w, &attrs) && attrs.map_state == IsViewable;
    };

    std::unordered_set<Window> mapped;
    Window found = None;
    double mapMs = -1, cpuMs = -1;
    long cpuTicks = -1;
    const double deadline = t0 + static_cast<double>(opt.timeoutMs);
    int result = kOk;

    while (found == None) {
        while (found == None && XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            Window candidate = None;
            switch (ev.type) {
            case CreateNotify:
                if (ev.xcreatewindow.parent == root)
                    XSelectInput(dpy, ev.xcreatewindow.window, PropertyChangeMask);
                break;
            case MapNotify:
                if (ev.xmap.event == root) {
                    mapped.insert(ev.xmap.window);
                    candidate = ev.xmap.window;
                }
                break;
            case UnmapNotify:
                if (ev.xunmap.event == root)
                    mapped.erase(ev.xunmap.window);
                break;
            case DestroyNotify:
                mapped.erase(ev.xdestroywindow.window);
                break;
            case PropertyNotify:
                if ((ev.xproperty.atom == XA_WM_NAME || ev.xproperty.atom == titles.netWmName())
                    && mapped.count(ev.xproperty.window))
                    candidate = ev.xproperty.window;
                break;
            default:
                break;
            }
            if (candidate != None) {
                const double t = nowMs();
                const double cpu = processCpuMs(pid);
                const long ticks = statTicks(pid);
                if (matches(candidate)) {
                    found = candidate;
                    mapMs = t - t0;
                    cpuMs = cpu;
                    cpuTicks = ticks;
                }
            }
        }
        if (found != None)
            break;

        const double left = deadline - nowMs();
        if (left <= 0) {
            result = kTimeout;
            break;
        }
        pollfd fds[2] = { { xfd, POLLIN, 0 }, { pidfd, POLLIN, 0 } };
        const int r = poll(fds, pidfd >= 0 ? 2 : 1, static_cast<int>(left) + 1);
        if (r < 0 && errno != EINTR) {
            std::perror("map_watch: poll");
            result = kSysError;
            break;
        }
        if (pidfd >= 0 && (fds[1].revents & POLLIN)) {
            result = kChildDied;
            break;
        }
    }

    if (result != kOk) {
        if (result == kTimeout)
            std::fprintf(stderr, "map_watch: no viewable window titled \"%s\" within %ld ms\n",
                opt.title.c_str(), opt.timeoutMs);
        else if (result == kChildDied)
            std::fprintf(
                stderr, "map_watch: %s exited before its window was mapped\n", opt.argv[0]);
        std::printf(
            "status=%s pid=%d\n", result == kTimeout ? "timeout" : "died", static_cast<int>(pid));
        terminate(pid, pidfd);
        return result;
    }

    // Let the program settle and idle, then read its memory figures.  This
    // wait is the measured idle period itself; an early exit is detected.
    if (opt.idleMs > 0 && pidfd >= 0) {
        pollfd p { pidfd, POLLIN, 0 };
        if (poll(&p, 1, static_cast<int>(opt.idleMs)) > 0) {
            std::fprintf(stderr, "map_watch: %s exited during the idle period\n", opt.argv[0]);
            std::printf("status=died pid=%d\n", static_cast<int>(pid));
            terminate(pid, pidfd);
            return kChildDied;
        }
    }
    const double idleCpu = processCpuMs(pid) - cpuMs;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/status", static_cast<int>(pid));
    const long hwm = procKb(path, "VmHWM");
    const long rss = procKb(path, "VmRSS");
    std::snprintf(path, sizeof path, "/proc/%d/smaps_rollup", static_cast<int>(pid));
    const long pss = procKb(path, "Pss");

    std::printf(
        "status=ok pid=%d window=0x%lx map_ms=%.3f cpu_ms=%.3f cpu_ticks=%ld idle_cpu_ms=%.3f "
        "hwm_kb=%ld rss_kb=%ld pss_kb=%ld threads=%ld\n",
        static_cast<int>(pid), static_cast<unsigned long>(found), mapMs, cpuMs, cpuTicks, idleCpu,
        hwm, rss, pss, procThreads(pid));
    std::fflush(stdout);

    if (opt.hold) {
        // Keep the program running until whoever reads our report closes our
        // stdin.  Each line received meanwhile is answered with the program's
        // CPU time so far: its process CPU clock counts threads that have
        // already exited too, which per-thread /proc files cannot.
        pollfd fds[2] = { { STDIN_FILENO, POLLIN, 0 }, { pidfd, POLLIN, 0 } };
        for (;;) {
            if (poll(fds, pidfd >= 0 ? 2 : 1, -1) < 0 && errno != EINTR)
                break;
            if (pidfd >= 0 && (fds[1].revents & POLLIN))
                break;
            if (fds[0].revents & (POLLIN | POLLHUP)) {
                char buf[256];
                const ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
                if (n <= 0)
                    break;
                for (ssize_t i = 0; i < n; ++i) {
                    if (buf[i] == '\n')
                        std::printf(
                            "cpu_ms=%.3f cpu_ticks=%ld\n", processCpuMs(pid), statTicks(pid));
                }
                std::fflush(stdout);
            }
        }
    }

    terminate(pid, pidfd);
    XCloseDisplay(dpy);
    return kOk;
}
