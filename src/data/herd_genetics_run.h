#pragma once

#include "models/herd_genetics.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QStringList>

#include <memory>

namespace sorvane {

class HorseRepository;
class PedigreeGraph;

// The herd's genetic figures computed once per process on a worker thread,
// started after the window's first frame so that start-up does not wait for
// them. The graph is immutable and outlives the run; the finished figures are
// handed to the interface thread, which announces them with ready().
class HerdGeneticsRun : public QObject
{
    Q_OBJECT

public:
    // genotypedNames: the genotyped animals, one of the reference populations.
    HerdGeneticsRun(const PedigreeGraph &graph, QStringList genotypedNames, QObject *parent = nullptr);
    // The figures of the repository's pedigree graph and genotyped herd.
    explicit HerdGeneticsRun(const HorseRepository &repository, QObject *parent = nullptr);
    // Waits for a computation still running: it reads the graph.
    ~HerdGeneticsRun() override;

    // Starts the computation on the worker, once; later calls do nothing.
    void start();
    bool isStarted() const { return m_started; }
    // The computation has ended; result() is then null only when it failed
    // (the log says why).
    bool isFinished() const { return m_finished; }
    // The figures once computed, else null.
    const HerdGenetics *result() const { return m_result.get(); }
    // Blocks until the figures are in (start() first when not started), for
    // the tour and tests; the figures of an empty graph when it failed.
    const HerdGenetics &waitForResult();

signals:
    void ready();

private:
    void take();
    static const HerdGenetics &empty();

    const PedigreeGraph &m_graph;
    QStringList m_genotypedNames;
    bool m_started = false;
    bool m_finished = false;
    QFuture<std::shared_ptr<const HerdGenetics>> m_future;
    QFutureWatcher<std::shared_ptr<const HerdGenetics>> m_watcher;
    std::shared_ptr<const HerdGenetics> m_result;
};

} // namespace sorvane
