// Linked into a Qt program for the start-up benchmark: when the program's first main window has
// been painted, writes the time since the launch (VOVIDA_LAUNCH_NS, CLOCK_MONOTONIC nanoseconds set
// by the benchmark just before it started the program) as milliseconds to standard output and ends
// the program at once. After it, on the same line, the milliseconds the main thread ran on a CPU
// and those it waited for one (from /proc/self/schedstat): on a busy machine the wait is most of
// the difference between runs; last the size of the window in pixels. Installed when the program makes its QApplication, so the
// program's own main runs unchanged.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <unistd.h>

namespace {

double MillisecondsSinceLaunch() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  const char* launch = std::getenv("VOVIDA_LAUNCH_NS");
  const long long start = launch ? std::atoll(launch) : 0;
  const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
  return static_cast<double>(ns - start) / 1e6;
}

class FirstWindowProbe : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!done_ && event->type() == QEvent::Paint) {
      auto* window = qobject_cast<QMainWindow*>(watched);
      if (window && window->isWindow()) {
        done_ = true;
        // After this paint has been delivered and put on the screen.
        const QSize size = window->size();
        QTimer::singleShot(0, [size] {
          const double ms = MillisecondsSinceLaunch();
          unsigned long long run = 0, wait = 0;
          if (std::FILE* f = std::fopen("/proc/self/schedstat", "r")) {
            if (std::fscanf(f, "%llu %llu", &run, &wait) != 2) run = wait = 0;
            std::fclose(f);
          }
          std::printf("%.3f %.3f %.3f %dx%d\n", ms, static_cast<double>(run) / 1e6, static_cast<double>(wait) / 1e6,
                      size.width(), size.height());
          std::fflush(stdout);
          ::_exit(0);
        });
      }
    }
    return false;
  }

 private:
  bool done_ = false;
};

void InstallFirstWindowProbe() { qApp->installEventFilter(new FirstWindowProbe); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstWindowProbe)
