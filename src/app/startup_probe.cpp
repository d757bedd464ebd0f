#include "app/startup_probe.h"

#include "app/main_shell.h"
#include "app/splash_screen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#include <time.h>
#endif

namespace sorvane {

namespace {

bool measuringRequested()
{
    const char *value = std::getenv("SORVANE_STARTUP_PROBE");
    return value && *value && std::string_view(value) != "0";
}

bool insideShell(QObject *object)
{
    for (QObject *o = object; o; o = o->parent()) {
        if (qobject_cast<MainShell *>(o))
            return true;
    }
    return false;
}

} // namespace

StartupProbe *StartupProbe::instance()
{
    // Created on the first call, which main makes before anything else.
    static StartupProbe *const probe = measuringRequested() ? new StartupProbe : nullptr;
    return probe;
}

void StartupProbe::mark(const char *phase)
{
    if (StartupProbe *probe = instance())
        probe->record(phase);
}

StartupProbe::StartupProbe()
{
    m_marks.reserve(16);
}

void StartupProbe::record(const char *phase)
{
    Mark m{phase, std::chrono::steady_clock::now(), -1, -1, -1, -1};
#if defined(Q_OS_UNIX)
    timespec cpu{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu) == 0)
        m.cpuNs = cpu.tv_sec * 1'000'000'000LL + cpu.tv_nsec;
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0) {
        m.minorFaults = usage.ru_minflt;
        m.majorFaults = usage.ru_majflt;
        m.residentKiB = usage.ru_maxrss;
    }
#endif
    m_marks.push_back(m);
}

void StartupProbe::watch(QWidget &window)
{
    m_window = &window;
    // Every widget's paint events: a frame is complete once the paint that
    // produced it has been flushed, which the queued call below waits for.
    QCoreApplication::instance()->installEventFilter(this);
}

bool StartupProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_frameQueued && m_stage != Stage::done) {
        const bool counts = m_stage == Stage::waitingForFirstFrame || insideShell(watched);
        if (counts) {
            m_frameQueued = true;
            QTimer::singleShot(0, this, &StartupProbe::onFramePainted);
        }
    }
    return QObject::eventFilter(watched, event);
}

void StartupProbe::onFramePainted()
{
    m_frameQueued = false;
    if (m_stage == Stage::waitingForFirstFrame) {
        record("firstFrame");
        m_stage = Stage::waitingForShellFrame;
        // The loading screen's wait is a fixed pause, not work: skip it as a tap does.
        if (auto *splash = m_window ? m_window->findChild<SplashScreen *>() : nullptr)
            splash->goToMain();
        else
            report(); // an error page: there is no shell to wait for
        return;
    }
    record("shellFrame");
    report();
}

void StartupProbe::report()
{
    m_stage = Stage::done;
    QCoreApplication::instance()->removeEventFilter(this);
    for (const Mark &m : m_marks) {
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(m.at.time_since_epoch()).count();
        std::fprintf(stderr, "startup %s %lld %ld %ld %ld %lld\n", m.phase, static_cast<long long>(ns), m.minorFaults,
                     m.majorFaults, m.residentKiB, m.cpuNs);
    }
    std::fflush(stderr);
    QCoreApplication::exit(0);
}

} // namespace sorvane
