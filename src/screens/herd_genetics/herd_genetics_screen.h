#pragma once

#include "data/export_writer.h"
#include "models/herd_genetics.h"

#include <QWidget>

#include <memory>

class QGridLayout;
class QLabel;
class QImage;
class QProgressBar;
class QVBoxLayout;

namespace sorvane {

struct AppContext;
class ExportAction;
class FTrendChart;
class HerdGeneticsRun;
class SegmentedSelector;

// The herd's genetic health at a glance: the trend of mean pedigree F and
// equivalent generations by birth year, fe, fa and Ne of a chosen reference
// population with their information sheets, and the table of the main
// ancestors, each opening its profile (or its pedigree tree when the animal
// has no record of its own). While the figures are being computed it shows a
// progress indication and builds itself when they arrive.
class HerdGeneticsScreen : public QWidget
{
    Q_OBJECT
public:
    explicit HerdGeneticsScreen(AppContext &context, FolderLookup exportFolders = ExportWriter::platformFolders(),
                                QWidget *parent = nullptr);
    ~HerdGeneticsScreen() override;

    ReferencePopulation population() const { return m_population; }
    void setPopulation(ReferencePopulation population);
    // 0 all years, 1 the last 50, 2 the last 20.
    void setYearRange(int range);
    FTrendChart *chart() const { return m_chart; }
    // The shown figures, once computed.
    const HerdGenetics *figures() const;

    // The exports, written through the export delivery in the background:
    // the chart as a picture, the trend of the years shown and the table of
    // the chosen population as CSV.
    void exportChart();
    void exportTrend();
    void exportAncestors();
    bool isExporting() const;
    // The chart's picture: 1600 × 900, with the heading and a footer.
    QImage chartImage() const;

signals:
    void exportFinished(bool ok);

private:
    void showFigures();
    void refresh();
    void openAncestor(int node);
    void deliver(QByteArray bytes, const QString &fileName);

    AppContext &m_context;
    FolderLookup m_exportFolders;
    ExportAction *m_export = nullptr;
    std::unique_ptr<HerdGeneticsRun> m_ownRun;
    HerdGeneticsRun *m_run = nullptr;
    ReferencePopulation m_population = ReferencePopulation::recentBreederAnimals;
    int m_yearRange = 0;

    QWidget *m_waiting = nullptr;
    QLabel *m_waitingText = nullptr;
    QProgressBar *m_progress = nullptr;
    QWidget *m_content = nullptr;
    SegmentedSelector *m_populationSwitch = nullptr;
    QLabel *m_populationLine = nullptr;
    QGridLayout *m_figures = nullptr;
    SegmentedSelector *m_rangeSwitch = nullptr;
    FTrendChart *m_chart = nullptr;
    QVBoxLayout *m_ancestors = nullptr;
};

} // namespace sorvane
