#pragma once

#include "data/export_writer.h"

#include <QWidget>

class QLabel;
class QListView;

namespace sorvane {

struct AppContext;
struct GenotypingPriority;
class ExportAction;
class PriorityListModel;
class TitleBar;

// The herd animals without a DNA chip, in the order to genotype them, with
// export as a CSV file into the downloads (else documents) folder. The list is
// a painted list view, so hundreds of rows open and follow the language at once.
class GenotypingPriorityScreen : public QWidget
{
    Q_OBJECT
public:
    explicit GenotypingPriorityScreen(AppContext &context,
                                      FolderLookup exportFolders = ExportWriter::platformFolders(),
                                      QWidget *parent = nullptr);

    bool isExporting() const;
    // The list of rows, or none when the data set has no priority list.
    QListView *list() const { return m_list; }
    PriorityListModel *model() const { return m_model; }
    // Writes the CSV file; the outcome arrives as a transient message.
    void exportCsv();

signals:
    void exportFinished(bool ok);

private:
    AppContext &m_context;
    FolderLookup m_exportFolders;
    const GenotypingPriority *m_priority = nullptr;
    TitleBar *m_titleBar = nullptr;
    ExportAction *m_export = nullptr;
    QListView *m_list = nullptr;
    PriorityListModel *m_model = nullptr;
};

} // namespace sorvane
