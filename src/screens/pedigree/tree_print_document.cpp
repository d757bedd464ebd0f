/*
 * Lays out a pedigree tree page on paper and paints it to a printer or into PDF bytes. Sizes are
 * worked out in points and scaled to the device's dots at the end. A planning pass measures the
 * statistics and spreads the crosses and their closing note over columns: column 0 stands beside
 * the chart on the first page, later columns fill further pages. Painting repeats the same
 * measurements and draws page by page from that plan. Measuring and drawing must therefore keep
 * the same fonts, texts and gaps, or text would overlap or run out of its area.
 */
#include "screens/pedigree/tree_print_document.h"

#include "data/export_writer.h"
#include "l10n/texts/pedigree_texts.h"
#include "l10n/texts/print_texts.h"
#include "models/number_format.h"
#include "models/pedigree_f_scale.h"
#include "models/pedigree_graph.h"
#include "screens/pedigree/blood_card.h"
#include "screens/pedigree/computed_f_note.h"
#include "screens/pedigree/marker.h"
#include "screens/pedigree/pedigree_chart_painter.h"
#include "theme/colors.h"
#include "theme/typography.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace sorvane {

namespace {

// All sizes in points.
constexpr double kMarginMm = 12;
// The title's rule, the top of the statistics and the top of the continued columns are all placed
// from this height.
constexpr double kTitleHeight = 22;
constexpr double kSectionGap = 10;
// The exact width of the column beside the chart, and the width by which the number of columns on
// further pages is chosen.
constexpr double kCrossColumnWidth = 180;
constexpr double kColumnGap = 16;
constexpr double kFooterHeight = 14;
constexpr double kMarkerDiameter = 9;
constexpr double kBarWidth = 52;
constexpr double kBarGap = 10;
constexpr double kStatGap = 18;
// The chart's own text is drawn a little larger against its boxes than on
// screen: on paper the outer columns would otherwise fall under 6 pt.
constexpr double kChartTextScale = 1.2;

QFont font(double points, int weight = QFont::Normal)
{
    // The painter works in points, so a pixel size here is a size in points.
    // Unshaped, so that every glyph in the PDF maps back to its character
    // (the typeface's contextual alternates map to nothing).
    QFont f = typography::font(points, weight, 1.0);
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

double textHeight(const QFont &f, const QString &text, double width)
{
    // The rectangle is far taller than any text here, so the width alone decides the wrapping and
    // the result is the full wrapped height.
    return QFontMetricsF(f).boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
}

} // namespace

// The fonts and positions shared by planning and painting. The constructor sets what follows from
// the page size; statisticsHeight and chartTop depend on the notes and must be filled in by the
// caller before sideArea() is used.
struct TreePrintDocument::Metrics
{
    QSizeF size;
    QFont title = font(15, QFont::Bold);
    QFont subTitle = font(9);
    QFont caption = font(8);
    QFont value = font(10, QFont::Bold);
    QFont body = font(8);
    QFont small = font(7);
    QFont heading = font(7, QFont::Bold);
    QFont crossName = font(8, QFont::Bold);
    QFont crossDetail = font(7);
    double statisticsTop = kTitleHeight + 8;
    double statisticsHeight = 0;
    double chartTop = 0;
    double bodyBottom = 0;
    int columnsPerPage = 1;

    explicit Metrics(QSizeF printable)
        : size(printable)
    {
        bodyBottom = size.height() - kFooterHeight - 4;
        // The last column needs no gap after it, hence the gap added to the width. A4 landscape
        // leaves about 774 points between the margins: (774 + 16) / 196 gives 4 columns. Letter
        // leaves about 724 and gives 3. A narrower page still gets one.
        columnsPerPage = std::max(1, int((size.width() + kColumnGap) / (kCrossColumnWidth + kColumnGap)));
    }
    double width() const { return size.width(); }
    double barsWidth() const { return 4 * kBarWidth + 3 * kBarGap; }
    // The notes under the values wrap short of the completeness bars.
    double notesWidth() const { return width() - barsWidth() - 24; }
    // The 6 points are 1 between the name and the detail line and 5 before the next entry, as
    // paintCrossColumn() draws them.
    double entryHeight() const { return QFontMetricsF(crossName).height() + QFontMetricsF(crossDetail).height() + 6; }
    // The crosses' column beside the chart, and the columns of further pages.
    QRectF sideArea() const
    {
        return {width() - kCrossColumnWidth, chartTop, kCrossColumnWidth, bodyBottom - chartTop};
    }
    // Follows the heading that paintPage() draws on further pages at the title height plus 8, with
    // 8 more points below it.
    double continuedTop() const { return kTitleHeight + 8 + QFontMetricsF(heading).height() + 8; }
    QRectF continuedArea(int indexOnPage) const
    {
        // The columns widen to use up the page: 774 points in 4 columns give (774 - 48) / 4 =
        // 181.5 each.
        const double columnWidth = (width() - (columnsPerPage - 1) * kColumnGap) / columnsPerPage;
        return {indexOnPage * (columnWidth + kColumnGap), continuedTop(), columnWidth, bodyBottom - continuedTop()};
    }
    QRectF columnArea(int column) const
    {
        return column == 0 ? sideArea() : continuedArea((column - 1) % columnsPerPage);
    }
    // Pages count from 0 and the first holds column 0 alone. With 4 columns to a page, columns 1
    // to 4 fall on page 1 and column 5 starts page 2.
    int pageOfColumn(int column) const { return column == 0 ? 0 : 1 + (column - 1) / columnsPerPage; }
};

TreePrintDocument::TreePrintDocument(const PedigreeGraph &graph, TreeModel model, TreeHeaderContent header,
                                     Language language, QDate printedOn)
    : m_graph(graph)
    , m_model(std::move(model))
    , m_header(std::move(header))
    , m_language(language)
    , m_printedOn(printedOn)
{
}

QPageSize::PageSizeId TreePrintDocument::defaultPaper(QLocale::MeasurementSystem system)
{
    // Only the US system selects Letter; the UK imperial system gets A4 like the metric one.
    return system == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
}

QPageLayout TreePrintDocument::pageLayout(QPageSize::PageSizeId paper)
{
    return QPageLayout(QPageSize(paper), QPageLayout::Landscape, QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                       QPageLayout::Millimeter);
}

QPageLayout TreePrintDocument::defaultPageLayout()
{
    return pageLayout(defaultPaper(QLocale::system().measurementSystem()));
}

QString TreePrintDocument::fileName(const QString &animalName)
{
    QString name = ExportWriter::cleanedNamePart(animalName);
    // A name with nothing left after cleaning would give a bare "Pedigri_.pdf", so a fixed word
    // takes its place.
    if (name.isEmpty())
        name = QStringLiteral("animal");
    return QStringLiteral("Pedigri_%1.pdf").arg(name);
}

// The notes are built here for both statisticsHeight() and paintStatistics(), so the lines
// measured are the lines drawn. The order here is the order on paper.
std::vector<TreePrintDocument::NoteLine> TreePrintDocument::notes() const
{
    std::vector<NoteLine> lines{{m_header.note().in(m_language), palette::paperMuted}};
    if (m_header.clone) {
        lines.push_back({m_header.founder ? texts::pedigree::cloneOf.in(m_language, *m_header.founder)
                                          : texts::pedigree::clone.in(m_language),
                         palette::paperClone});
    }
    const std::optional<PedigreeCoefficient> &computed = m_header.computedF;
    // The computed F is printed for a foal without the table's F, and then only if it has a value
    // and its pedigree has no loop. Its basis always follows it as a line of its own.
    if (m_header.prospective && !m_header.f && computed && computed->value && !computed->pedigreeLoop) {
        lines.push_back(
            {texts::pedigree::computedF.in(m_language, PedigreeFScale::fmtPct(*computed->value)), palette::paperInk});
        lines.push_back({computedFNote::basisText(m_language, computed->basis), palette::paperMuted});
    }
    if (m_header.prospective && m_header.eg)
        lines.push_back({texts::pedigree::foalEqGen.in(m_language), palette::paperMuted});
    if (!m_header.mainAncestors.empty())
        lines.push_back({BloodCard::oneLine(m_graph, m_header.mainAncestors, m_language), palette::paperInk});
    return lines;
}

double TreePrintDocument::statisticsHeight(const Metrics &m) const
{
    // The row of values with the notes under it, or the completeness bars
    // beside them when those are taller.
    double height = QFontMetricsF(m.value).height() + 4;
    // These steps mirror paintStatistics(): the value row plus 4, then each wrapped note plus 2. A
    // change in one must be made in the other, or the chart would start at the wrong height.
    for (const NoteLine &line : notes())
        height += textHeight(m.body, line.text, m.notesWidth()) + 2;
    // The 6 points under the small text are the gap of 3 and the bar of 3.
    return std::max(height, QFontMetricsF(m.small).height() + 6);
}

TreePrintDocument::Flow TreePrintDocument::flow(QSizeF printablePoints) const
{
    Metrics m(printablePoints);
    m.statisticsHeight = statisticsHeight(m);
    m.chartTop = m.statisticsTop + m.statisticsHeight + kSectionGap;
    const double headingHeight =
        textHeight(m.heading, texts::pedigree::crossesHeading.in(m_language), kCrossColumnWidth) + 6;
    // The first column gives up the height of its own heading. On further pages the heading lies
    // above the columns and continuedTop() has already allowed for it.
    const auto room = [&](int column) {
        const QRectF area = m.columnArea(column);
        return column == 0 ? area.height() - headingHeight : area.height();
    };

    Flow flow;
    // Entry n is the index of the first cross in column n. A column ends where the next one
    // starts, so no ends are stored.
    flow.columnStarts.push_back(0);
    int column = 0;
    double used = 0;
    const double entry = m.entryHeight();
    const int count = int(m_model.crosses().size());
    for (int i = 0; i < count; ++i) {
        // A column takes at least one entry, so a tiny page still ends.
        if (used > 0 && used + entry > room(column)) {
            ++column;
            flow.columnStarts.push_back(i);
            used = 0;
        }
        used += entry;
    }
    // The same text is composed again in paintCrossColumn(); the two must agree for the height
    // reserved here to fit.
    QString note = texts::pedigree::crossesNote.in(m_language, QString::number(m_model.hiddenCount()));
    if (count == 0)
        note = texts::pedigree::noCrosses.in(m_language) + u'\n' + note;
    const double noteHeight = textHeight(m.small, note, m.columnArea(column).width()) + 6;
    // The note stays whole: if it doesn't fit under the last entry it gets a new column, which
    // starts at the count and so holds no crosses. With no crosses at all nothing is used yet and
    // the note stays in column 0.
    if (used > 0 && used + noteHeight > room(column)) {
        ++column;
        flow.columnStarts.push_back(count);
    }
    flow.noteColumn = column;
    // The page index counts from 0, so the number of pages is one more.
    flow.pages = m.pageOfColumn(column) + 1;
    return flow;
}

int TreePrintDocument::pageCount(QSizeF printablePoints) const
{
    return flow(printablePoints).pages;
}

bool TreePrintDocument::paint(QPagedPaintDevice &device) const
{
    // The printable area is read from the device at this moment, so the page layout must be set
    // before the call.
    const QSizeF printable = device.pageLayout().paintRect(QPageLayout::Point).size();
    Metrics m(printable);
    // The same steps as in flow(): column 0 begins at chartTop, and the plan holds only if both
    // arrive at the same value.
    m.statisticsHeight = statisticsHeight(m);
    m.chartTop = m.statisticsTop + m.statisticsHeight + kSectionGap;
    const Flow f = flow(printable);

    QPainter p;
    if (!p.begin(&device))
        return false;
    // The device counts in its own dots; the page is laid out in points.
    const double dotsPerPoint = device.logicalDpiX() / 72.0;
    for (int page = 0; page < f.pages; ++page) {
        // begin() has already opened the first page, so a new one is asked for from the second
        // onwards.
        if (page > 0 && !device.newPage())
            return false;
        // Saving and restoring around each page keeps the scale from multiplying with that of the
        // page before.
        p.save();
        p.scale(dotsPerPoint, dotsPerPoint);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        paintPage(p, m, f, page);
        p.restore();
    }
    return p.end();
}

QByteArray TreePrintDocument::pdf(const QPageLayout &layout) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The writer works on the buffer, so it lives in an inner block and is gone before the buffer
    // is closed and the bytes are returned.
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        writer.setResolution(600);
        writer.setCreator(texts::print::programName.in(m_language));
        writer.setTitle(m_header.title);
        // A failed paint returns no bytes, even if some were written. TreePrintActions takes an
        // empty result as the failure.
        if (!paint(writer))
            return {};
    }
    buffer.close();
    return bytes;
}

void TreePrintDocument::paintPage(QPainter &p, const Metrics &m, const Flow &flow, int page) const
{
    paintTitle(p, m);
    const int pages = flow.pages;
    const int columns = int(flow.columnStarts.size());
    if (page == 0) {
        paintStatistics(p, m, m.statisticsTop);

        // The chart fills the height left under the statistics, beside the crosses.
        const QFontMetricsF smallFm(m.small);
        // The height leaves room under the chart for the small line naming the build, with its gap
        // of 4.
        const QRectF chartArea(0, m.chartTop, m.width() - kCrossColumnWidth - kColumnGap,
                               m.bodyBottom - m.chartTop - smallFm.height() - 4);
        // The height sets the scale first, and the layout is offered the width in chart units at
        // that scale. If the chart still comes out wider, the scale shrinks to fit. In an area 500
        // wide at a scale of 0.5 the layout is offered 1000 units; a chart 1250 wide would lower
        // the scale to 0.4.
        double scale = chartArea.height() / PedigreeTreeLayout::kChartHeight;
        PedigreeTreeLayout layout(int(chartArea.width() / scale), kChartTextScale);
        // The layout has its own fonts, so shaping is turned off here too, as font() does for the
        // rest of the page.
        layout.setStyleStrategy(QFont::PreferNoShaping);
        scale = std::min(scale, chartArea.width() / layout.chartSize().width());
        p.save();
        p.translate(chartArea.topLeft());
        p.scale(scale, scale);
        PedigreeChartPainter(m_graph, &m_model, m_language).paint(p, layout, PedigreeChartColors::paper());
        p.restore();

        const std::optional<QString> build = m_graph.backboneBuild();
        p.setFont(m.small);
        p.setPen(palette::qt(palette::paperMuted));
        // Placed from the chart's final scaled height, so the line follows the chart up when the
        // width made it smaller.
        const QRectF buildLine(0, m.chartTop + layout.chartSize().height() * scale + 4, chartArea.width(),
                               smallFm.height());
        p.drawText(buildLine, Qt::AlignLeft | Qt::AlignVCenter,
                   smallFm.elidedText(texts::pedigree::footer.in(
                                          m_language, build ? *build : texts::pedigree::unknownBuild.in(m_language)),
                                      Qt::ElideRight, buildLine.width()));

        QRectF side = m.sideArea();
        p.setFont(m.heading);
        p.setPen(palette::qt(palette::paperAccent));
        const QString heading = texts::pedigree::crossesHeading.in(m_language);
        const double headingHeight = textHeight(m.heading, heading, side.width());
        p.drawText(QRectF(side.left(), side.top(), side.width(), headingHeight), Qt::TextWordWrap, heading);
        // The column's entries start below the wrapped heading and 6 points, the same amount
        // flow() takes off the room of column 0.
        side.setTop(side.top() + headingHeight + 6);
        paintCrossColumn(p, m, flow, 0, side);
    } else {
        p.setFont(m.heading);
        p.setPen(palette::qt(palette::paperAccent));
        p.drawText(QRectF(0, kTitleHeight + 8, m.width(), QFontMetricsF(m.heading).height()),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   texts::print::continued.in(m_language, texts::pedigree::crossesHeading.in(m_language)));
        for (int column = 1; column < columns; ++column) {
            // Columns carry their own page number, so this picks the ones planned for the current
            // page and columnArea() places them from the left.
            if (m.pageOfColumn(column) == page)
                paintCrossColumn(p, m, flow, column, m.columnArea(column));
        }
    }
    paintFooter(p, m, page, pages);
}

double TreePrintDocument::paintTitle(QPainter &p, const Metrics &m) const
{
    const QFontMetricsF titleFm(m.title);
    const double baseline = titleFm.ascent();
    p.setFont(m.title);
    p.setPen(palette::qt(palette::paperInk));
    // The title may take 70 % of the width, which keeps room for the sub-line on the same
    // baseline. On 774 points that is at most about 542, leaving some 220 after the gap of 12.
    const QString title = titleFm.elidedText(m_header.title, Qt::ElideRight, m.width() * 0.7);
    p.drawText(QPointF(0, baseline), title);
    if (m_header.subLine) {
        const QFontMetricsF subFm(m.subTitle);
        const double left = titleFm.horizontalAdvance(title) + 12;
        p.setFont(m.subTitle);
        p.setPen(palette::qt(palette::paperMuted));
        p.drawText(QPointF(left, baseline),
                   subFm.elidedText(m_header.subLine->in(m_language), Qt::ElideRight, m.width() - left));
    }
    p.setPen(QPen(palette::qt(palette::paperRule), 0.6));
    p.drawLine(QPointF(0, kTitleHeight + 2), QPointF(m.width(), kTitleHeight + 2));
    return kTitleHeight;
}

double TreePrintDocument::paintStatistics(QPainter &p, const Metrics &m, double top) const
{
    const double barsWidth = m.barsWidth();

    // The values: F with its band, equivalent generations, deepest generation.
    const QFontMetricsF captionFm(m.caption);
    const QFontMetricsF valueFm(m.value);
    const double baseline = top + valueFm.ascent();
    double x = 0;
    // Draws a caption and its value and moves x past them, so the next piece continues from there.
    // Both fonts share one baseline although their sizes differ.
    const auto stat = [&](const Text &caption, const QString &value) {
        p.setFont(m.caption);
        p.setPen(palette::qt(palette::paperMuted));
        p.drawText(QPointF(x, baseline), caption.in(m_language));
        x += captionFm.horizontalAdvance(caption.in(m_language)) + 5;
        p.setFont(m.value);
        p.setPen(palette::qt(palette::paperInk));
        p.drawText(QPointF(x, baseline), value);
        x += valueFm.horizontalAdvance(value);
    };
    const QString none = texts::pedigree::noValue.in(m_language);
    stat(texts::pedigree::fCaption, m_header.f ? PedigreeFScale::fmtPct(*m_header.f) : none);
    if (m_header.f) {
        // The band: a dot in its colour and its word, as on the screen's chip.
        const Band &band = PedigreeFScale::band(*m_header.f);
        const double d = 7;
        x += 7;
        p.setPen(Qt::NoPen);
        p.setBrush(palette::qt(band.color));
        // The dot is centred about half the caption's ascent above the baseline, level with the
        // middle of the letters.
        p.drawEllipse(QRectF(x, baseline - captionFm.ascent() / 2 - d / 2 - 0.5, d, d));
        x += d + 4;
        p.setBrush(Qt::NoBrush);
        p.setFont(m.caption);
        p.setPen(palette::qt(palette::paperInk));
        p.drawText(QPointF(x, baseline), band.label.in(m_language));
        x += captionFm.horizontalAdvance(band.label.in(m_language));
    }
    x += kStatGap;
    stat(texts::pedigree::eqGenCaption, m_header.eg ? fmt::fixed(*m_header.eg, 2) : none);
    if (!m_header.prospective && m_header.maxGen) {
        x += kStatGap;
        stat(texts::pedigree::maxGenCaption, QString::number(*m_header.maxGen));
    }

    // The notes under the values, wrapped to the room left of the bars.
    double y = top + valueFm.height() + 4;
    for (const NoteLine &note : notes()) {
        const double h = textHeight(m.body, note.text, m.notesWidth());
        p.setFont(m.body);
        p.setPen(palette::qt(note.color));
        p.drawText(QRectF(0, y, m.notesWidth(), h), Qt::TextWordWrap, note.text);
        y += h + 2;
    }

    // The completeness of the four generations, at the right.
    const QFontMetricsF smallFm(m.small);
    for (int g = 1; g <= 4; ++g) {
        const double share = std::clamp(m_header.completeness[std::size_t(g - 1)], 0.0, 1.0);
        // The cells are counted from the right edge. On 774 points the first starts at 774 - 238 =
        // 536 and the fourth at 536 + 3 * 62 = 722, ending exactly at the edge.
        const QRectF cell(m.width() - barsWidth + (g - 1) * (kBarWidth + kBarGap), top, kBarWidth, smallFm.height());
        p.setFont(m.small);
        p.setPen(palette::qt(palette::paperMuted));
        p.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, TreeHeaderContent::completenessText(g, share));
        const QRectF track(cell.left(), cell.bottom() + 3, kBarWidth, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(palette::qt(palette::paperTrack));
        p.drawRoundedRect(track, 1.5, 1.5);
        if (share > 0) {
            p.setBrush(palette::qt(palette::paperInk));
            p.drawRoundedRect(QRectF(track.left(), track.top(), track.width() * share, track.height()), 1.5, 1.5);
        }
        p.setBrush(Qt::NoBrush);
    }
    return y - top;
}

void TreePrintDocument::paintCrossColumn(QPainter &p, const Metrics &m, const Flow &flow, int column, QRectF area) const
{
    const std::vector<PedigreeCommonAncestor> &crosses = m_model.crosses();
    const int begin = flow.columnStarts[std::size_t(column)];
    // The last column has no following start and runs to the end of the list. A column made for
    // the note alone begins at that end, so the loop doesn't run and the note is drawn at the top.
    const int end =
        column + 1 < int(flow.columnStarts.size()) ? flow.columnStarts[std::size_t(column) + 1] : int(crosses.size());
    const QFontMetricsF nameFm(m.crossName);
    const QFontMetricsF detailFm(m.crossDetail);
    double y = area.top();
    for (int i = begin; i < end; ++i) {
        const PedigreeCommonAncestor &cross = crosses[std::size_t(i)];
        // A cross without a marker still gets a symbol, in the neutral colour and with the text
        // for unmarked crosses, so the names stay aligned.
        const std::optional<int> marker = m_model.markerOf(cross.node);
        const quint32 accent = marker ? PedigreeMarker::at(*marker).color : palette::markerNeutral;
        const QString letter =
            marker ? QString(PedigreeMarker::at(*marker).letter) : texts::pedigree::unmarkedCross.in(m_language);
        paintMarker(p,
                    QRectF(area.left(), y + (nameFm.height() - kMarkerDiameter) / 2, kMarkerDiameter, kMarkerDiameter),
                    accent, letter);
        const double textLeft = area.left() + kMarkerDiameter + 5;
        const double textWidth = area.right() - textLeft;
        p.setFont(m.crossName);
        p.setPen(palette::qt(palette::paperInk));
        p.drawText(QPointF(textLeft, y + nameFm.ascent()), nameFm.elidedText(cross.name, Qt::ElideRight, textWidth));
        const double detailBaseline = y + nameFm.height() + 1 + detailFm.ascent();
        const QString notation = cross.notation();
        p.setFont(m.crossDetail);
        p.drawText(QPointF(textLeft, detailBaseline), notation);
        // The paths follow the notation on the same line and take what width is left, so a long
        // notation shortens the paths, not itself.
        const double pathsLeft = textLeft + detailFm.horizontalAdvance(notation) + 8;
        const QString paths = (cross.offChart ? texts::pedigree::crossPathsOffChart : texts::pedigree::crossPaths)
                                  .in(m_language, QString::number(fmt::roundHalfAway(cross.paths)));
        p.setPen(palette::qt(palette::paperMuted));
        p.drawText(QPointF(pathsLeft, detailBaseline),
                   detailFm.elidedText(paths, Qt::ElideRight, area.right() - pathsLeft));
        y += m.entryHeight();
    }
    // The note belongs to the column chosen by flow(), which is also the last one, so y already
    // stands below the final entry.
    if (column != flow.noteColumn)
        return;
    QString note = texts::pedigree::crossesNote.in(m_language, QString::number(m_model.hiddenCount()));
    if (crosses.empty())
        note = texts::pedigree::noCrosses.in(m_language) + u'\n' + note;
    p.setFont(m.small);
    p.setPen(palette::qt(palette::paperMuted));
    const double h = textHeight(m.small, note, area.width());
    // Of the 6 points flow() adds to the note's height, 2 lie above the text.
    p.drawText(QRectF(area.left(), y + 2, area.width(), h), Qt::TextWordWrap, note);
}

void TreePrintDocument::paintFooter(QPainter &p, const Metrics &m, int page, int pages) const
{
    const double top = m.size.height() - kFooterHeight;
    p.setPen(QPen(palette::qt(palette::paperRule), 0.6));
    p.drawLine(QPointF(0, top), QPointF(m.width(), top));
    // One band serves the three texts, aligned left, centre and right. They are not elided, so
    // long translations could meet.
    const QRectF band(0, top + 2, m.width(), kFooterHeight - 2);
    p.setFont(m.small);
    p.setPen(palette::qt(palette::paperMuted));
    p.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, texts::print::programName.in(m_language));
    p.drawText(band, Qt::AlignHCenter | Qt::AlignVCenter,
               texts::print::printedOn.in(m_language, m_printedOn.toString(Qt::ISODate)));
    // Pages count from 0 inside and from 1 on paper.
    p.drawText(band, Qt::AlignRight | Qt::AlignVCenter,
               texts::print::pageOf.in(m_language, QString::number(page + 1), QString::number(pages)));
}

} // namespace sorvane
