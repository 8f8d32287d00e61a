// Measures, from outside the program, what a user waits for after one key:
// presses the key (XTest), watches the window's damage (XDamage) until the
// window has been quiet for a while, and reads the program's CPU time from
// /proc before the key and after the last paint.
//
//   paint_probe PID WINDOW KEYSYM [QUIET_MS] [TIMEOUT_MS]
//
// Prints one line: "wall_ms=… cpu_ms=… paints=… frames=… frame_cpu_ms=a/b/…
// frame_kpx=a/b/…", where wall_ms runs from the key press to the end of the
// last paint it caused. The caret's blinking (narrow damage) does not count
// as a paint. Damage that comes within 4 ms of the one before belongs to the
// same frame; a frame's CPU is the process's CPU time from the start of the
// frame before it (or the key) to the end of this one, and its size the
// damaged area in thousands of pixels.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <dirent.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// CPU time of every thread of the process, in nanoseconds (schedstat's
// first field: exact, unlike the tick-counted times of /proc/PID/stat).
long long ProcessCpuNs(int pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* dir = opendir(tasks.c_str());
  if (!dir) return -1;
  long long total = 0;
  while (dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
    long long ns = 0;
    if (stat >> ns) total += ns;
  }
  closedir(dir);
  return total;
}

// A caret is a few pixels wide; anything wider is the program painting.
bool IsPaint(const XDamageNotifyEvent& e) { return e.area.width > 12 || e.area.height > 24; }

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct TFrame {
  long long CpuEndNs = 0;
  long long Pixels = 0;
};

// Waits for damage until quiet_ms pass without a paint or timeout_ms pass
// in all; returns the time of the last paint (start when there was none).
// With pid, the paints are grouped into frames.
Clock::time_point WatchPaints(Display* dpy, int damageEvent, Clock::time_point start, int quietMs, int timeoutMs,
                              int& paints, int pid = 0, std::vector<TFrame>* frames = nullptr) {
  Clock::time_point last = start;
  paints = 0;
  pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
  for (;;) {
    while (XPending(dpy) > 0) {
      XEvent e;
      XNextEvent(dpy, &e);
      if (e.type != damageEvent + XDamageNotify) continue;
      const auto& damage = reinterpret_cast<XDamageNotifyEvent&>(e);
      if (std::getenv("GV_PROBE_VERBOSE"))
        std::fprintf(stderr, "%.1f ms: %dx%d+%d+%d\n", Ms(Clock::now() - start), damage.area.width, damage.area.height,
                     damage.area.x, damage.area.y);
      if (IsPaint(damage)) {
        const Clock::time_point now = Clock::now();
        if (frames && (paints == 0 || Ms(now - last) > 4.0)) frames->push_back({});
        if (frames) {
          frames->back().CpuEndNs = ProcessCpuNs(pid);
          frames->back().Pixels += static_cast<long long>(damage.area.width) * damage.area.height;
        }
        last = now;
        ++paints;
      }
    }
    const Clock::time_point now = Clock::now();
    if (Ms(now - start) > timeoutMs) return last;
    const double sinceLast = Ms(now - (paints > 0 ? last : start));
    if (paints > 0 && sinceLast >= quietMs) return last;
    poll(&fd, 1, 5);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s PID WINDOW KEYSYM [QUIET_MS] [TIMEOUT_MS]\n", argv[0]);
    return 2;
  }
  const int pid = std::atoi(argv[1]);
  const Window window = std::strtoul(argv[2], nullptr, 0);
  const KeySym keysym = XStringToKeysym(argv[3]);
  const int quietMs = argc > 4 ? std::atoi(argv[4]) : 300;
  const int timeoutMs = argc > 5 ? std::atoi(argv[5]) : 10000;
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) return std::fprintf(stderr, "no display\n"), 1;
  int damageEvent = 0, damageError = 0, xtestEvent = 0, xtestError = 0, major = 0, minor = 0;
  if (!XDamageQueryExtension(dpy, &damageEvent, &damageError) ||
      !XTestQueryExtension(dpy, &xtestEvent, &xtestError, &major, &minor))
    return std::fprintf(stderr, "no XDamage or XTest\n"), 1;
  if (keysym == NoSymbol) return std::fprintf(stderr, "unknown key %s\n", argv[3]), 1;
  XDamageCreate(dpy, window, XDamageReportRawRectangles);
  XSync(dpy, False);
  // Let what is still being painted finish first.
  int settling = 0;
  WatchPaints(dpy, damageEvent, Clock::now(), quietMs, 2 * quietMs, settling);

  const KeyCode code = XKeysymToKeycode(dpy, keysym);
  const long long cpuBefore = ProcessCpuNs(pid);
  const Clock::time_point start = Clock::now();
  XTestFakeKeyEvent(dpy, code, True, CurrentTime);
  XTestFakeKeyEvent(dpy, code, False, CurrentTime);
  XFlush(dpy);
  int paints = 0;
  std::vector<TFrame> frames;
  const Clock::time_point last = WatchPaints(dpy, damageEvent, start, quietMs, timeoutMs, paints, pid, &frames);
  const long long cpuAfter = ProcessCpuNs(pid);
  XCloseDisplay(dpy);
  if (cpuBefore < 0 || cpuAfter < 0) return std::fprintf(stderr, "no process %d\n", pid), 1;
  std::string frameCpu, framePixels;
  long long from = cpuBefore;
  for (const TFrame& f : frames) {
    char one[64];
    std::snprintf(one, sizeof one, "%s%.1f", frameCpu.empty() ? "" : "/", (f.CpuEndNs - from) / 1e6);
    frameCpu += one;
    std::snprintf(one, sizeof one, "%s%lld", framePixels.empty() ? "" : "/", f.Pixels / 1000);
    framePixels += one;
    from = f.CpuEndNs;
  }
  std::printf("wall_ms=%.1f cpu_ms=%.1f paints=%d frames=%zu frame_cpu_ms=%s frame_kpx=%s\n", Ms(last - start),
              (cpuAfter - cpuBefore) / 1e6, paints, frames.size(), frameCpu.c_str(), framePixels.c_str());
  return paints > 0 ? 0 : 3;
}
