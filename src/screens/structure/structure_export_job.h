#pragma once

#include "data/export_writer.h"
#include "screens/structure/structure_painter.h"

#include <QFuture>
#include <QString>
#include <QStringList>

#include <optional>

namespace sorvane {

// Everything an export of the structure picture needs, taken at the moment
// the user asks for it.
struct StructureExportRequest
{
    QStringList lines;
    StructurePainter painter; // configured as for the picture
    QString title;
    std::optional<QString> warning;
    QString fileName;
    FolderLookup folders = ExportWriter::platformFolders();
};

// Renders the picture and writes it on a pool thread, so the interface stays
// responsive; the job keeps its own copy of the points it draws, so it
// depends on nothing the screen owns. The future holds the written file's
// path or the error's text, never an exception.
QFuture<DeliveryOutcome> startStructureExport(StructureExportRequest request);

} // namespace sorvane
