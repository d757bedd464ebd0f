#pragma once

#include <QObject>

#include <chrono>
#include <vector>

class QWidget;

namespace sorvane {

// Start-up timing for measurement runs. Off unless SORVANE_STARTUP_PROBE is
// set in the environment. When on, the program notes when each start-up phase
// ends (steady clock, page faults and resident memory so far); at the first
// painted frame it skips the loading screen's wait as a tap would, and once the
// navigation shell has painted its first frame it writes the notes to the
// diagnostic output, one line per phase, and quits:
//   startup <phase> <steady clock ns> <minor faults> <major faults> <peak resident KiB> <process CPU ns>
// The steady clock is the system-wide monotonic clock, so a parent process can
// set the figures against the moment it started the program.
class StartupProbe : public QObject
{
    Q_OBJECT
public:
    // The process's probe, or null when measuring is off.
    static StartupProbe *instance();
    // Notes the end of a phase; does nothing when measuring is off.
    static void mark(const char *phase);

    // Follows the window's frames from now on (call before showing it).
    void watch(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    StartupProbe();
    void record(const char *phase);
    void onFramePainted();
    void report();

    struct Mark
    {
        const char *phase;
        std::chrono::steady_clock::time_point at;
        long minorFaults;
        long majorFaults;
        long residentKiB;
        long long cpuNs; // all threads of the process
    };
    std::vector<Mark> m_marks;
    QWidget *m_window = nullptr;
    enum class Stage { waitingForFirstFrame, waitingForShellFrame, done } m_stage = Stage::waitingForFirstFrame;
    bool m_frameQueued = false;
};

} // namespace sorvane
