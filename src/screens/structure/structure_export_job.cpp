/*
 * Prepares a picture export on the calling thread and carries it out on a pool thread. The
 * ExportJob constructor does the work that needs the caller's points; run then renders from the
 * job's own copies and delivers the bytes. The outcome travels through a promise to the future
 * given to the caller.
 */
#include "screens/structure/structure_export_job.h"

#include "models/structure.h"
#include "screens/structure/structure_image.h"

#include <QPromise>
#include <QSize>
#include <QThreadPool>

#include <memory>

namespace sorvane {

namespace {

// The request with the drawn points copied into it and the bounds worked out.
struct ExportJob
{
    StructureExportRequest request;
    std::vector<StructurePoint> points;

    explicit ExportJob(StructureExportRequest r)
        : request(std::move(r))
    {
        StructurePainter &painter = request.painter;
        const QSizeF plot(StructureImage::kSize.width(), StructureImage::kPlotHeight);
        // Worked out before allPoints and drawn are changed below, so the bounds come from the
        // painter as the caller configured it, at the picture's plot size.
        painter.bounds = painter.geometry(plot).bounds();
        painter.allPoints = nullptr;
        painter.names.reset(); // the screen's laid-out names stay on the interface thread
        // All copies are made before any address is taken, because a growing vector moves its
        // elements. The drawn pointers then lead into this object, so a job must not be copied or
        // moved; make_shared builds it in place.
        points.reserve(painter.drawn.size());
        for (const StructurePoint *point : painter.drawn)
            points.push_back(*point);
        painter.drawn.clear();
        for (const StructurePoint &point : points)
            painter.drawn.push_back(&point);
    }

    DeliveryOutcome run() const
    {
        DeliveryOutcome outcome;
        const QByteArray png = StructureImage::render(request.lines, request.painter, request.title, request.warning);
        if (png.isEmpty()) {
            outcome.error = QStringLiteral("The image could not be encoded as PNG.");
            return outcome;
        }
        try {
            outcome.path = ExportWriter::deliver(png, request.fileName, request.folders);
        } catch (const ExportError &e) {
            outcome.error = QString::fromStdString(e.what());
            outcome.cause = e.cause();
        } catch (const std::exception &e) {
            outcome.error = QString::fromStdString(e.what());
        }
        return outcome;
    }
};

} // namespace

QFuture<DeliveryOutcome> startStructureExport(StructureExportRequest request)
{
    auto job = std::make_shared<const ExportJob>(std::move(request));
    auto promise = std::make_shared<QPromise<DeliveryOutcome>>();
    QFuture<DeliveryOutcome> future = promise->future();
    // The task shares ownership of the job and the promise, so both live on after this function
    // returns.
    promise->start();
    // Painting on a QImage, text included, is allowed on any thread.
    QThreadPool::globalInstance()->start([job, promise] {
        promise->addResult(job->run());
        promise->finish();
    });
    return future;
}

} // namespace sorvane
