/*
 * These tests check the printable tree document without any screen. A synthetic pedigree with a
 * known number of crosses is turned into a tree model and header, and those into a document, which
 * is rendered to PDF bytes. Page count, paper and wording are then read back from the bytes with
 * the poppler tools, and tests that need them are skipped when the tools give no result. Paper
 * choice and file naming are checked directly on the static functions.
 */
#include "models/pedigree_f_scale.h"
#include "screens/pedigree/pdf_tools.h"
#include "screens/pedigree/tree_print_document.h"
#include "support/pedigree_graph_builder.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

using namespace Qt::StringLiterals;

// A fixed date keeps the footer predictable: the tests look for 2026-03-14 in the printed text.
const QDate kPrintedOn(2026, 3, 14);

// A foal whose sire and dam descend, each through ancestors of its own side,
// from the same 2^depth founders: every founder is a direct common ancestor,
// so the tree lists exactly 2^depth crosses (none for depth 0). With depth
// 6 the founders stand seven generations back, outside the chart.
struct Ladder
{
    PedigreeGraph graph;
    int focal = -1;
};

Ladder ladder(int depth)
{
    test::GraphBuilder b;
    std::vector<int> founders;
    // Sexes alternate so that each neighbouring pair is a male and a female, in sire and dam
    // order. Numbers are padded to two digits, so no founder's name is contained in another's.
    for (int i = 0; i < (1 << depth); ++i)
        founders.push_back(b.add(u"Founder %1"_s.arg(i + 1, 2, 10, QChar(u'0')), -1, -1, i % 2 ? u'F' : u'M'));
    const auto side = [&](const QString &prefix, QChar sex) {
        // Without shared founders the two sides are unrelated roots, which is why depth 0 gives no
        // crosses.
        if (depth == 0)
            return b.add(prefix + u" Root"_s, -1, -1, sex);
        std::vector<int> level = founders;
        int made = 0;
        // The level size is a power of two, so it halves evenly and level[i + 1] is in range on
        // every pass.
        while (level.size() > 1) {
            std::vector<int> next;
            for (std::size_t i = 0; i < level.size(); i += 2) {
                // The last pair produces the sire or dam itself, which takes the requested sex.
                // Earlier levels alternate again so the next pass can pair them.
                const QChar s = level.size() == 2 ? sex : (next.size() % 2 ? u'F' : u'M');
                // The sire came by embryo transfer: its box reads "T/E".
                const int flags = level.size() == 2 && prefix.startsWith(u"Sire") ? 2 : 0;
                next.push_back(b.add(u"%1 %2"_s.arg(prefix).arg(++made), level[i], level[i + 1], s, flags));
            }
            level = next;
        }
        return level.front();
    };
    const int sire = side(u"Sire Line"_s, u'M');
    const int dam = side(u"Dam Line"_s, u'F');
    const int focal = b.add(u"Viento Sur"_s, sire, dam, u'F', 0, 2019);
    // These values reappear in the printed header: 0.0723 as the F percentage, 6.1 as 6.10
    // equivalent generations, and depth + 1 as the maximum generation, so 2 for depth 1.
    b.addRoster(focal, 0.0723, 6.1, u"m9"_s, depth + 1);
    b.setBuild(u"bb-test"_s);
    return {b.build(), focal};
}

TreePrintDocument documentOf(const Ladder &l, Language language)
{
    TreeModel model = TreeModel::build(l.graph, {.focal = l.focal});
    // The header reads the model's completeness, so it must be built before the model is moved
    // into the document.
    TreeHeaderContent header = TreeHeaderContent::forAnimal(l.graph, l.focal, model.completeness());
    return TreePrintDocument(l.graph, std::move(model), std::move(header), language, kPrintedOn);
}

// The area inside the margins, in points, which is what pageCount() is given to lay out against.
QSizeF printablePoints(QPageSize::PageSizeId paper)
{
    return TreePrintDocument::pageLayout(paper).paintRect(QPageLayout::Point).size();
}

TEST(TreePrintDocument, PaperFollowsTheLocalesMeasurementSystem)
{
    // Only the US system gets Letter; the UK imperial system still means A4.
    const struct
    {
        QLocale::MeasurementSystem system;
        QPageSize::PageSizeId paper;
    } cases[] = {
        {QLocale::MetricSystem, QPageSize::A4},
        {QLocale::ImperialUSSystem, QPageSize::Letter},
        {QLocale::ImperialUKSystem, QPageSize::A4},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TreePrintDocument::defaultPaper(c.system), c.paper) << int(c.system);
        const QPageLayout layout = TreePrintDocument::pageLayout(c.paper);
        EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
        const QSizeF page = layout.fullRect(QPageLayout::Point).size();
        EXPECT_GT(page.width(), page.height());
    }
}

// The written PDF has the paper asked for, turned sideways, and as many pages
// as the document counts: one while the crosses fit beside the chart, more
// when they continue in columns; and every cross is printed exactly once.
TEST(TreePrintDocument, CrossesBesideTheChartContinueOnFurtherPages)
{
    // Depth 1 gives 2 crosses, which fit beside the chart; depth 6 gives 64, which need a second
    // page on either paper.
    const struct
    {
        int depth;
        QPageSize::PageSizeId paper;
        QString paperName;
        int pages;
    } cases[] = {
        {0, QPageSize::A4, u"A4"_s, 1},         {1, QPageSize::A4, u"A4"_s, 1},         {6, QPageSize::A4, u"A4"_s, 2},
        {1, QPageSize::Letter, u"letter"_s, 1}, {6, QPageSize::Letter, u"letter"_s, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.depth);
        SCOPED_TRACE(c.paperName.toStdString());
        const Ladder l = ladder(c.depth);
        const TreePrintDocument document = documentOf(l, Language::en);
        // Confirms the ladder yields the intended number of crosses, so a wrong page count below
        // points to the layout and not to the test data.
        ASSERT_EQ(TreeModel::build(l.graph, {.focal = l.focal}).crosses().size(),
                  std::size_t(c.depth ? 1 << c.depth : 0));
        EXPECT_EQ(document.pageCount(printablePoints(c.paper)), c.pages);

        const QByteArray pdf = document.pdf(TreePrintDocument::pageLayout(c.paper));
        ASSERT_TRUE(pdf.startsWith("%PDF-"));
        const std::optional<QString> info = test::pdfInfo(pdf);
        const std::optional<QString> text = test::pdfText(pdf);
        // Skipping leaves the whole test, not just this case.
        if (!info || !text)
            GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext) is not installed";
        const QRegularExpressionMatch pages = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(*info);
        EXPECT_EQ(pages.captured(1).toInt(), c.pages) << info->toStdString();
        const QRegularExpressionMatch size =
            QRegularExpression(u"Page size:\\s+([\\d.]+) x ([\\d.]+) pts \\((\\w+)\\)"_s).match(*info);
        ASSERT_TRUE(size.hasMatch()) << info->toStdString();
        EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble());
        EXPECT_EQ(size.captured(3), c.paperName);

        // The count is case-sensitive. The chart prints names in capitals, so only the mixed-case
        // entries of the cross list are counted, even when a founder is also in the chart.
        for (int i = 1; i <= (c.depth ? 1 << c.depth : 0); ++i) {
            const QString name = u"Founder %1"_s.arg(i, 2, 10, QChar(u'0'));
            EXPECT_EQ(text->count(name), 1) << name.toStdString();
        }
        // Both %1 markers take the page count, so this looks for the last page's footer, for
        // example Page 2 of 2.
        EXPECT_TRUE(text->contains(u"Page %1 of %1"_s.arg(c.pages))) << text->toStdString();
        if (c.pages > 1) {
            EXPECT_TRUE(text->contains(u"(continued)"_s));
        }
    }
}

// The page is text a reader can select and search, not a picture: the title,
// the statistics, the chart's names, the crosses and the footer, in the
// language asked for.
TEST(TreePrintDocument, PdfHoldsRealTextInTheLanguageAsked)
{
    const struct
    {
        Language language;
        QStringList expected;
    } cases[] = {
        {Language::en,
         {u"VIENTO SUR"_s, u"Eq. Gen. 6.10"_s, u"Max gen. 2"_s, u"Pedigree F (pedigree_pipeline.R)."_s,
          u"SIRE LINE 1"_s, u"T/E"_s, u"DAM LINE 1"_s, u"FOUNDER 01"_s, u"CROSSES (first appearance, up to 12 gen.)"_s,
          u"Founder 02"_s, u"Pedigree: bb-test"_s, u"Printed on 2026-03-14"_s, u"Page 1 of 1"_s}},
        {Language::es,
         {u"VIENTO SUR"_s, u"Gen. Eq. 6.10"_s, u"Máx. gen. 2"_s, u"F de pedigrí (pedigree_pipeline.R)."_s,
          u"CRUCES (primera aparición, hasta 12 gen.)"_s, u"Pedigrí: bb-test"_s, u"Impreso el 2026-03-14"_s,
          u"Página 1 de 1"_s}},
    };
    const Ladder l = ladder(1);
    // The notation is taken from a model built the same way, so the test follows its spelling
    // instead of repeating it.
    const QString notation = TreeModel::build(l.graph, {.focal = l.focal}).crosses().at(0).notation();
    for (const auto &c : cases) {
        const QByteArray pdf = documentOf(l, c.language).pdf(TreePrintDocument::pageLayout(QPageSize::A4));
        const std::optional<QString> text = test::pdfText(pdf);
        if (!text)
            GTEST_SKIP() << "poppler-utils (pdftotext) is not installed";
        EXPECT_TRUE(text->contains(PedigreeFScale::fmtPct(0.0723))) << text->toStdString();
        EXPECT_TRUE(text->contains(notation)) << notation.toStdString() << "\nin: " << text->toStdString();
        for (const QString &expected : c.expected)
            EXPECT_TRUE(text->contains(expected)) << expected.toStdString() << "\nin: " << text->toStdString();
    }
}

TEST(TreePrintDocument, FileNameKeepsWhatEveryFileSystemTakes)
{
    // Runs of spaces become one underscore and the ends are trimmed. Accented letters, dots and
    // slashes are dropped, so Ñandú leaves "and" and a path cannot lead into another folder. When
    // nothing is left, the name falls back to "animal".
    const struct
    {
        QString name;
        QString file;
    } cases[] = {
        {u"Pampa Alta"_s, u"Pedigri_Pampa_Alta.pdf"_s},
        {u"  Sol   x Luna "_s, u"Pedigri_Sol_x_Luna.pdf"_s},
        {u"Ñandú del Sur"_s, u"Pedigri_and_del_Sur.pdf"_s},
        {u"../Viento/Sur"_s, u"Pedigri_VientoSur.pdf"_s},
        {u"¿?"_s, u"Pedigri_animal.pdf"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TreePrintDocument::fileName(c.name), c.file) << c.name.toStdString();
}

} // namespace
} // namespace sorvane
