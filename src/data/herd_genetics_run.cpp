/*
 * Computes a herd's genetic figures on a pool thread and hands them to the owning object. start()
 * gives the job a promise and the watcher its future; the watcher's finished signal calls take(),
 * and waitForResult() calls take() itself after blocking. Whichever comes first stores the result
 * and emits ready(), and m_finished makes the other do nothing. A failed computation delivers a
 * null pointer, so the run still finishes.
 */
#include "data/herd_genetics_run.h"

#include "data/horse_repository.h"
#include "models/pedigree_graph.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QPromise>
#include <QThreadPool>

namespace sorvane {

namespace {

QStringList genotypedNamesOf(const HorseRepository &repository)
{
    QStringList names;
    for (const Horse &horse : repository.horses())
        names.push_back(horse.name);
    return names;
}

} // namespace

HerdGeneticsRun::HerdGeneticsRun(const PedigreeGraph &graph, QStringList genotypedNames, QObject *parent)
    : QObject(parent)
    , m_graph(graph)
    , m_genotypedNames(std::move(genotypedNames))
{
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &HerdGeneticsRun::take);
}

HerdGeneticsRun::HerdGeneticsRun(const HorseRepository &repository, QObject *parent)
    : HerdGeneticsRun(repository.pedigreeGraph(), genotypedNamesOf(repository), parent)
{
}

HerdGeneticsRun::~HerdGeneticsRun()
{
    // Before start() the future is default-constructed and counts as finished, so this returns at
    // once.
    m_future.waitForFinished();
}

void HerdGeneticsRun::start()
{
    if (m_started)
        return;
    m_started = true;
    auto promise = std::make_shared<QPromise<std::shared_ptr<const HerdGenetics>>>();
    m_future = promise->future();
    promise->start();
    // The job has its own copy of the names but only a reference to the graph, which must stay
    // alive until the job ends.
    QThreadPool::globalInstance()->start([promise, &graph = m_graph, names = m_genotypedNames]() {
        QElapsedTimer clock;
        clock.start();
        std::shared_ptr<const HerdGenetics> figures;
        try {
            figures = std::make_shared<const HerdGenetics>(graph, names);
            qInfo().noquote()
                << QStringLiteral("[herd_genetics] %1 animals in %2 ms").arg(graph.n()).arg(clock.elapsed());
        } catch (const std::exception &e) {
            qWarning().noquote()
                << QStringLiteral("[herd_genetics] not available: %1").arg(QString::fromLocal8Bit(e.what()));
        }
        // Added on failure too: take() ignores a future without a result, and ready() would then
        // never come.
        promise->addResult(std::move(figures));
        promise->finish();
    });
    m_watcher.setFuture(m_future);
}

const HerdGenetics &HerdGeneticsRun::waitForResult()
{
    start();
    m_future.waitForFinished();
    take();
    return m_result ? *m_result : empty();
}

void HerdGeneticsRun::take()
{
    if (m_finished || !m_future.isFinished() || m_future.resultCount() == 0)
        return;
    m_finished = true;
    m_result = m_future.result();
    emit ready();
}

const HerdGenetics &HerdGeneticsRun::empty()
{
    static const HerdGenetics none(PedigreeGraph::empty(), {});
    return none;
}

} // namespace sorvane
