// Measures the real program's window under an X server (Xvfb): the time from
// start to the first screen, from a key to the first changed pixel, and the
// process's memory, processor time and wake-ups. Built and run by
// scripts/measure-window.sh; needs libX11 and libXtst.
//
//   window_probe startup  CMD ARGS...      time from exec to a screen in the window
//   window_probe keys PID KEYS Y0 Y1       for each key: press it, then time the
//                                          first change in window rows Y0-Y1
//   window_probe usage PID SECONDS         RSS, CPU and context switches over SECONDS
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern "C" int XTestFakeKeyEvent(Display*, unsigned int, Bool, unsigned long);

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

Window findWindow(Display* d, Window w, const char* name) {
    char* wname = nullptr;
    if (XFetchName(d, w, &wname) && wname) {
        bool match = std::strcmp(wname, name) == 0;
        XFree(wname);
        if (match) return w;
    }
    Window root, parent, *children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &n)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < n && !found; ++i) found = findWindow(d, children[i], name);
    if (children) XFree(children);
    return found;
}

// The rows y0..y1 of the window as bytes, or empty when it cannot be read.
std::string grab(Display* d, Window w, int y0, int y1) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) return {};
    y1 = std::min(y1, a.height - 1);
    if (y1 < y0) return {};
    XImage* img = XGetImage(d, w, 0, y0, static_cast<unsigned>(a.width), static_cast<unsigned>(y1 - y0 + 1), AllPlanes,
                            ZPixmap);
    if (!img) return {};
    std::string bytes(img->data, static_cast<std::size_t>(img->bytes_per_line) * img->height);
    XDestroyImage(img);
    return bytes;
}

bool anyLit(const std::string& bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return c != 0; });
}

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

int startup(Display* d, char** argv) {
    const auto t0 = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        // Not the probe's output: whoever reads it (a pipe) must not wait for the program to end.
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) dup2(devNull, STDOUT_FILENO);
        execvp(argv[0], argv);
        _exit(127);
    }
    Window w = 0;
    while (msSince(t0) < 10000) {
        // Looked for afresh each time: the name may come before the window is shown.
        w = findWindow(d, DefaultRootWindow(d), "Tolimbo");
        if (w && anyLit(grab(d, w, 0, 4000))) {
            std::printf("first screen %.1f ms after exec (pid %d)\n", msSince(t0), pid);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    std::printf("no screen within 10 s\n");
    return 1;
}

int keys(Display* d, const char* keysText, int y0, int y1) {
    Window w = findWindow(d, DefaultRootWindow(d), "Tolimbo");
    if (!w) {
        std::printf("no Tolimbo window\n");
        return 1;
    }
    std::vector<double> times, looks;
    for (const char* k = keysText; *k; ++k) {
        char name[2] = {*k, 0};
        KeyCode code = XKeysymToKeycode(d, XStringToKeysym(name));
        const auto lookStart = Clock::now();
        std::string before = grab(d, w, y0, y1);
        looks.push_back(msSince(lookStart));
        const auto t0 = Clock::now();
        XTestFakeKeyEvent(d, code, True, CurrentTime);
        XTestFakeKeyEvent(d, code, False, CurrentTime);
        XFlush(d);
        double ms = -1;
        while (msSince(t0) < 2000) {
            if (grab(d, w, y0, y1) != before) {
                ms = msSince(t0);
                break;
            }
        }
        times.push_back(ms);
        std::printf("%c %.2f ms\n", *k, ms);
        std::this_thread::sleep_for(std::chrono::milliseconds(700));  // the drawing ends, a child's pace
    }
    // Each figure is late by up to one look at the window.
    std::printf("median %.2f ms over %zu keys (one look at the rows takes %.2f ms)\n", median(times), times.size(),
                median(looks));
    return 0;
}

struct Sample {
    long rssKb = 0;
    double cpuSeconds = 0;
    std::map<std::string, long> switches;  // by thread
};

long field(const std::string& path, const char* name) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(name, 0) == 0) return std::atol(line.c_str() + std::strlen(name));
    return 0;
}

Sample sample(int pid) {
    Sample s;
    const std::string base = "/proc/" + std::to_string(pid);
    s.rssKb = field(base + "/status", "VmRSS:");
    std::ifstream stat(base + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string f;
    long utime = 0, stime = 0;
    for (int i = 3; fields >> f; ++i) {
        if (i == 14) utime = std::atol(f.c_str());
        if (i == 15) {
            stime = std::atol(f.c_str());
            break;
        }
    }
    s.cpuSeconds = static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
    if (DIR* dir = opendir((base + "/task").c_str())) {
        while (dirent* e = readdir(dir)) {
            if (e->d_name[0] == '.') continue;
            const std::string st = base + "/task/" + e->d_name + "/status";
            s.switches[e->d_name] = field(st, "voluntary_ctxt_switches:") + field(st, "nonvoluntary_ctxt_switches:");
        }
        closedir(dir);
    }
    return s;
}

int usage(int pid, double seconds) {
    const Sample a = sample(pid);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const Sample b = sample(pid);
    // Threads alive at the end, each from its count at the start (or from 0,
    // started meanwhile); a thread that ended meanwhile is not counted.
    long switches = 0;
    for (const auto& [tid, n] : b.switches) {
        const auto before = a.switches.find(tid);
        switches += n - (before == a.switches.end() ? 0 : before->second);
    }
    std::printf("rss %.1f MB, cpu %.2f %% of a core, %.1f wake-ups/s over %.0f s\n", b.rssKb / 1024.0,
                100.0 * (b.cpuSeconds - a.cpuSeconds) / seconds, switches / seconds, seconds);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_probe startup CMD... | keys PID KEYS Y0 Y1 | usage PID SECONDS\n");
        return 2;
    }
    const std::string what = argv[1];
    if (what == "usage") return usage(std::atoi(argv[2]), argc > 3 ? std::atof(argv[3]) : 10);
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "window_probe: no display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    if (what == "startup") return startup(d, argv + 2);
    if (what == "keys" && argc == 6) return keys(d, argv[3], std::atoi(argv[4]), std::atoi(argv[5]));
    return 2;
}
