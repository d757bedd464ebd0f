#pragma once

#include "data/export_writer.h"
#include "screens/structure/structure_export_job.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace sorvane {

struct AppContext;
struct Text;
enum class Icon;
struct Structure;
struct StructurePoint;
class BusyToolButton;
class ExportAction;
class SelectionCard;
class StructurePlot;
class StructureState;
class TitleBar;

// The genetic structure of the herd: the genotyped cohort on two principal
// components, coloured by sex, level or coat, with level chips, per-animal
// hiding, zoom and pan, selection of an animal with a link to its profile, the
// reading guide and export of the chart as a PNG picture. Built once; the
// language and the text size change in place.
class StructureScreen : public QWidget
{
    Q_OBJECT
public:
    // The structure loaded at start-up.
    explicit StructureScreen(AppContext &context, FolderLookup exportFolders = ExportWriter::platformFolders(),
                             QWidget *parent = nullptr);
    // Another structure, which must outlive the screen.
    StructureScreen(AppContext &context, const Structure &structure, FolderLookup exportFolders,
                    QWidget *parent = nullptr);

    // None when the structure has no points.
    StructureState *state() const { return m_state; }
    StructurePlot *plot() const { return m_plot; }

    int xAxis() const { return m_xAxis; }
    int yAxis() const { return m_yAxis; }
    void setAxes(int xAxis, int yAxis);
    bool advancedAxes() const { return m_advancedAxes; }
    void setAdvancedAxes(bool on);

    const StructurePoint *selected() const { return m_selected; }
    void select(const StructurePoint *point);
    // Selects the first animal on the plot whose name starts with the query, else one whose name holds it.
    void findAnimal(const QString &query);
    // Opens the selected animal's profile when it has one.
    void openSelectedProfile();

    void openDisplaySheet();
    void openInfoSheet();

    bool isExporting() const;
    // What an export would draw and write now.
    StructureExportRequest exportRequest() const;
    // Renders and writes the picture; the outcome arrives as a transient message.
    void exportImage();

signals:
    void exportFinished(bool ok);

private:
    void buildNoData();
    void buildTitleActions();
    void buildBody();
    QWidget *buildControls();
    QToolButton *actionButton(Icon icon, const char *name, const Text &tooltip);
    void rebuildChips();
    void refreshLevels();
    void refreshAnimals();
    void refreshDisplay();
    void refreshAxes();
    void refreshCoverage();
    void updateResetZoom();

    AppContext &m_context;
    const Structure &m_structure;
    FolderLookup m_exportFolders;
    ExportAction *m_export = nullptr;
    StructureState *m_state = nullptr;
    TitleBar *m_titleBar = nullptr;
    StructurePlot *m_plot = nullptr;
    QToolButton *m_namesButton = nullptr;
    QToolButton *m_resetZoomButton = nullptr;
    BusyToolButton *m_saveButton = nullptr;
    QComboBox *m_facetBox = nullptr;
    QLineEdit *m_findField = nullptr;
    QPushButton *m_axesButton = nullptr;
    QWidget *m_axisChoosers = nullptr;
    QComboBox *m_xBox = nullptr;
    QComboBox *m_yBox = nullptr;
    QScrollArea *m_chipScroll = nullptr;
    QWidget *m_chipRow = nullptr;
    QString m_chipFacet;
    SelectionCard *m_card = nullptr;
    QLabel *m_coverage = nullptr;

    int m_xAxis = 0;
    int m_yAxis = 1;
    bool m_advancedAxes = false;
    const StructurePoint *m_selected = nullptr;
};

} // namespace sorvane
