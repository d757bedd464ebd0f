#pragma once

#include "l10n/language.h"
#include "models/pedigree_tree_model.h"
#include "screens/pedigree/tree_header_card.h"

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QPageLayout>
#include <QSizeF>

#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace sorvane {

class PedigreeGraph;

// The printed pedigree of a tree page, painted onto any paged device (a
// printer, a PDF writer) in vector form: a title line with the animal's name,
// the header's statistics, the five-column chart with the crosses beside it,
// and a footer with the program's name, the date and "page x of y". Crosses
// that do not fit beside the chart continue in columns on further pages.
// Everything is measured in points, so the pages come out the same on every
// device; the paper is landscape.
class TreePrintDocument
{
public:
    TreePrintDocument(const PedigreeGraph &graph, TreeModel model, TreeHeaderContent header, Language language,
                      QDate printedOn);

    // Letter where the locale measures in US units, A4 elsewhere.
    static QPageSize::PageSizeId defaultPaper(QLocale::MeasurementSystem system);
    // The paper landscape with 12 mm margins.
    static QPageLayout pageLayout(QPageSize::PageSizeId paper);
    // The layout for the system locale's paper.
    static QPageLayout defaultPageLayout();

    // The pages for a printable area of this size in points.
    int pageCount(QSizeF printablePoints) const;
    // Paints every page onto the device at its own page layout; false when
    // the device cannot be painted on (a printer that failed to start).
    bool paint(QPagedPaintDevice &device) const;
    // The document written as a PDF on this paper.
    QByteArray pdf(const QPageLayout &layout) const;

    // "Pedigri_" + the name cleaned like the other export names + ".pdf";
    // "Pedigri_animal.pdf" when nothing of the name is left.
    static QString fileName(const QString &animalName);

    // Where the crosses go: the index of the first cross in every column,
    // column 0 beside the chart on page 1, then a number of columns per
    // further page; and the column that ends with the note.
    struct Flow
    {
        std::vector<int> columnStarts;
        int noteColumn = 0;
        int pages = 1;
    };
    Flow flow(QSizeF printablePoints) const;

private:
    struct Metrics;
    void paintPage(QPainter &p, const Metrics &m, const Flow &flow, int page) const;
    double paintTitle(QPainter &p, const Metrics &m) const;
    double paintStatistics(QPainter &p, const Metrics &m, double top) const;
    void paintCrossColumn(QPainter &p, const Metrics &m, const Flow &flow, int column, QRectF area) const;
    void paintFooter(QPainter &p, const Metrics &m, int page, int pages) const;
    double statisticsHeight(const Metrics &m) const;
    // The notes under the statistics' values, each with its colour.
    struct NoteLine
    {
        QString text;
        quint32 color;
    };
    std::vector<NoteLine> notes() const;

    const PedigreeGraph &m_graph;
    TreeModel m_model;
    TreeHeaderContent m_header;
    Language m_language;
    QDate m_printedOn;
};

} // namespace sorvane
