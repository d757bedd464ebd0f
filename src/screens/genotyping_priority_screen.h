#pragma once

#include "data/structure_export.h"

#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace sorvane {

struct AppContext;
struct GenotypingPriority;
struct GenotypingPriorityRow;
class ScrollColumn;
class TitleBar;

// The herd animals without a DNA chip, in the order to genotype them, with
// export as a CSV file into the downloads (else documents) folder.
class GenotypingPriorityScreen : public QWidget
{
    Q_OBJECT
public:
    explicit GenotypingPriorityScreen(AppContext &context, FolderLookup exportFolders = StructureExport::platformFolders(),
                                      QWidget *parent = nullptr);
    ~GenotypingPriorityScreen() override;

    bool isExporting() const { return m_exporting; }
    // Writes the CSV file; the outcome arrives as a transient message.
    void exportCsv();

signals:
    void exportFinished(bool ok);

private:
    void refresh();
    QWidget *rowCard(const GenotypingPriorityRow &row);
    void updateExportButton();

    AppContext &m_context;
    FolderLookup m_exportFolders;
    const GenotypingPriority *m_priority = nullptr;
    TitleBar *m_titleBar = nullptr;
    QPushButton *m_exportButton = nullptr;
    ScrollColumn *m_scroll = nullptr;
    bool m_exporting = false;
    // Cleared when the page closes, so a late export result shows no message.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace sorvane
