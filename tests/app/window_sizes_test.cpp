/*
 * Checks that windows, pictures, pages and sheets fit the screen they are shown on. The first
 * tests call the geometry and scaling functions directly with tables of sizes. The later ones run
 * the whole application in a WindowAtSize: a page is opened through a PageCase, settle() lets the
 * layout finish, and the helpers then measure the visible widgets in window coordinates. Measuring
 * before settle() could read sizes from an unfinished layout. clippedOnTheRight() looks for
 * widgets that are cut off, while columnSpan() finds how wide the page's content is and where it
 * lies.
 */
#include "app/main_window.h"
#include "app/page_stack.h"
#include "app/sorvane_app.h"
#include "app/window_geometry.h"
#include "controls/asset_image.h"
#include "controls/bottom_sheet.h"
#include "controls/info_buttons.h"
#include "controls/navigation_bar.h"
#include "controls/title_bar.h"
#include "data/horse_repository.h"
#include "screens/profile/animal_profile_screen.h"
#include "screens/priority/genotyping_priority_screen.h"
#include "app/main_shell.h"
#include "support/gtest_qt_printers.h"
#include "support/ui_fixture.h"
#include "theme/icons.h"
#include "theme/metrics.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace sorvane {
namespace {

TEST(WindowGeometry, OpensAtTheUsualPlaceAndSizeWhereItFitsElseInsideTheFreeArea)
{
    // The usual rectangle is 1280 × 720 at (10, 10); the result is that rectangle, shrunk to the
    // free area where needed and moved just far enough to lie inside. On the laptop with a task
    // bar 10 + 720 would end at 730, past 728, so y becomes 8. Left of the origin x = 10 becomes
    // -1280, which puts the right edge at 0. An empty rectangle leaves the usual one unchanged.
    const struct
    {
        const char *screen;
        QRect available;
        QRect expected;
    } cases[] = {
        {"a full HD monitor", QRect(0, 0, 1920, 1040), QRect(10, 10, 1280, 720)},
        {"exactly the usual rectangle", QRect(10, 10, 1280, 720), QRect(10, 10, 1280, 720)},
        {"a laptop with a task bar", QRect(0, 0, 1366, 728), QRect(10, 8, 1280, 720)},
        {"a narrow screen", QRect(0, 0, 1152, 864), QRect(0, 10, 1152, 720)},
        {"a free area below a menu bar", QRect(0, 25, 1280, 775), QRect(0, 25, 1280, 720)},
        {"a free area left of the origin", QRect(-1920, 0, 1920, 1040), QRect(-1280, 10, 1280, 720)},
        {"a 1366 × 768 laptop at 125 %", QRect(0, 0, 1093, 590), QRect(0, 0, 1093, 590)},
        {"a 1920 × 1080 screen at scale factor 2", QRect(0, 0, 960, 520), QRect(0, 0, 960, 520)},
        {"a screen smaller than the minimum", QRect(0, 0, 640, 480), QRect(0, 0, 640, 480)},
        {"an unknown screen", QRect(), QRect(10, 10, 1280, 720)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(initialWindowGeometry(c.available), c.expected) << c.screen;
    // The user may shrink the window to the minimum, or to the free area where that is smaller.
    EXPECT_EQ(minimumWindowSize(QRect(0, 0, 1920, 1040)), QSize(800, 560));
    EXPECT_EQ(minimumWindowSize(QRect(0, 0, 960, 520)), QSize(800, 520));
    EXPECT_EQ(minimumWindowSize(QRect()), QSize(800, 560));
}

TEST(SharpPictures, APictureKeepsThePixelsADenseScreenCanShowAtItsLogicalSize)
{
    // The expected height in pixels is the source's height, held between the logical 100 and 100 ×
    // ratio. At ratio 2 a source of 150 keeps 150, one of 200 gives the full 200, and one of 50 is
    // enlarged to 100.
    const struct
    {
        const char *what;
        QSize source;
        qreal ratio;
        int pixelHeight;
    } cases[] = {
        {"a normal screen", QSize(400, 200), 1.0, 100},
        {"a screen at 200 %", QSize(400, 200), 2.0, 200},
        {"a screen at 125 %", QSize(400, 200), 1.25, 125},
        {"a source with fewer pixels than the screen could show", QSize(300, 150), 2.0, 150},
        {"a source smaller than the logical size", QSize(100, 50), 2.0, 100},
    };
    for (const auto &c : cases) {
        QPixmap source(c.source);
        source.fill(Qt::red);
        const QPixmap scaled = scaledToLogicalHeight(source, 100, c.ratio);
        EXPECT_EQ(scaled.height(), c.pixelHeight) << c.what;
        // Whatever the pixel count, the picture must take the same room on the screen: 300 × 150
        // pixels count as 200 × 100 when the device pixel ratio is 1.5.
        EXPECT_EQ(scaled.deviceIndependentSize().toSize(), QSize(200, 100)) << c.what << ": the logical size";
        const QPixmap byWidth = scaledToLogicalWidth(source, 200, c.ratio);
        EXPECT_EQ(byWidth.deviceIndependentSize().toSize(), QSize(200, 100)) << c.what << ": by width";
    }
    EXPECT_TRUE(scaledToLogicalHeight(QPixmap(), 100, 2.0).isNull());
}

// How many pixels of the picture are not transparent.
int paintedPixels(const QPixmap &picture)
{
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    int painted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            painted += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
    return painted;
}

TEST(SharpPictures, IconsAreDrawnWithAllThePixelsOfTheDensityTheyAreShownAt)
{
    const QIcon icon = makeIcon(Icon::book, Qt::white, 18);
    const int atNormalDensity = paintedPixels(icon.pixmap(QSize(18, 18), 1.0));
    ASSERT_GT(atNormalDensity, 0);
    // At ratio 2 the shape should cover about 4 times the pixels; the factor 0.7 accepts anything
    // above 2.8 times, which leaves room for edges that fall differently at each density.
    for (const qreal ratio : {1.25, 1.5, 2.0}) {
        const QPixmap picture = icon.pixmap(QSize(18, 18), ratio);
        EXPECT_GE(picture.width(), int(18 * ratio)) << ratio << ": not enlarged from fewer pixels";
        EXPECT_NEAR(picture.deviceIndependentSize().width(), 18, 1) << ratio;
        // The same shape covers about ratio² as many pixels.
        EXPECT_GT(paintedPixels(picture), atNormalDensity * ratio * ratio * 0.7) << ratio;
    }
    EXPECT_NE(icon.pixmap(QSize(18, 18), 1.0, QIcon::Disabled).toImage(), icon.pixmap(QSize(18, 18), 1.0).toImage())
        << "a disabled icon looks disabled";
}

// The whole application, every destination included, in a window of a given size.
struct WindowAtSize
{
    test::UiFixture ui{[](test::HerdFixture &herd) {
        herd.files[QStringLiteral("app_config.json")] =
            R"({"organisationName":"Haras Demo","organisationShortName":"HD","isDemo":true,"hasStructure":true})";
    }};
    MainWindow window;
    SorvaneApp *app = nullptr;

    explicit WindowAtSize(QSize size)
    {
        app = new SorvaneApp(*ui.repository, *ui.assets);
        window.setContent(app);
        window.resize(size);
        window.show();
        app->goToMain();
        test::processEvents();
    }

    // A resize or a new page can post further layout events while the first ones are handled, so a
    // single round may leave sizes unfinished.
    void settle()
    {
        for (int i = 0; i < 3; ++i)
            test::processEvents();
    }

    // Back to the navigation shell, for the next page.
    void closePages()
    {
        while (app->pages().depth() > 1)
            app->closePage(app->pages().top());
        settle();
    }

    // The widget the user sees on top: the current screen of the shell, or a pushed page.
    QWidget *currentPage() const
    {
        QWidget *top = app->pages().top();
        if (top == app->shell())
            return app->shell()->screenAt(app->shell()->selectedIndex());
        return top;
    }
};

// The scroll area whose viewport holds the widget, if any.
const QAbstractScrollArea *scrollAreaAround(const QWidget *widget)
{
    // Walks up from the parent and returns the innermost area whose viewport is on the way. An
    // area's own scroll bars lie outside its viewport, so they are not taken for its content; nor
    // is the viewport itself, because the walk starts above it.
    for (const QWidget *p = widget->parentWidget(); p; p = p->parentWidget()) {
        auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget());
        if (area && area->viewport() == p)
            return area;
    }
    return nullptr;
}

QString describe(const QWidget *w)
{
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

// Visible widgets of the page that reach past the right edge of what shows
// them: the window, or the viewport of a scroll area that cannot scroll
// sideways. A widget in a scroll area that scrolls sideways may be as wide as it likes.
QStringList clippedOnTheRight(const QWidget *page, const QWidget *window)
{
    QStringList clipped;
    for (const QWidget *w : page->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->width() <= 0 || w->isWindow())
            continue;
        int edge = window->width();
        if (const QAbstractScrollArea *area = scrollAreaAround(w)) {
            // With another policy the user can scroll to the hidden part, so the widget does not
            // count as clipped.
            if (area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
                continue;
            edge = area->viewport()->mapTo(window, QPoint(area->viewport()->width(), 0)).x();
        }
        // The right edge is exclusive and one pixel of tolerance is allowed: in a window 800 wide,
        // 801 still passes and 802 is reported.
        const int right = w->mapTo(window, QPoint(w->width(), 0)).x();
        if (right > edge + 1)
            clipped << QStringLiteral("%1 ends at %2, past %3").arg(describe(w)).arg(right).arg(edge);
    }
    return clipped;
}

// The horizontal span of what the page shows in its column: every visible
// widget without visible children, leaving out the title bar and the
// navigation (they run edge to edge by design), scroll bars, and the
// viewports of lists that paint their rows themselves.
std::optional<std::pair<int, int>> columnSpan(const QWidget *page, const QWidget *window)
{
    std::optional<std::pair<int, int>> span;
    for (const QWidget *w : page->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->width() <= 0 || w->isWindow())
            continue;
        // A container can span the whole window even when what it holds is narrow, so just the
        // innermost visible widgets are measured.
        bool hasVisibleChild = false;
        for (const QWidget *child : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            hasVisibleChild = hasVisibleChild || child->isVisible();
        if (hasVisibleChild)
            continue;
        bool chrome = qobject_cast<const QScrollBar *>(w) != nullptr;
        // Looks at the widget and its ancestors up to the page, so a button inside the title bar
        // is left out along with the bar. A viewport is left out only when it is the measured
        // widget itself (p == w); a label inside a viewport still counts.
        for (const QWidget *p = w; p && p != page && !chrome; p = p->parentWidget()) {
            chrome = qobject_cast<const TitleBar *>(p) || qobject_cast<const NavigationBar *>(p)
                || qobject_cast<const QScrollBar *>(p);
            if (auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget()))
                chrome = chrome || (area->viewport() == p && p == w);
        }
        if (chrome)
            continue;
        const int left = w->mapTo(window, QPoint(0, 0)).x();
        const int right = left + w->width();
        // The first widget sets the span and later ones widen it: 900 to 1200 followed by 850 to
        // 1000 gives 850 to 1200. With no widget the result stays empty.
        span = span ? std::pair(std::min(span->first, left), std::max(span->second, right)) : std::pair(left, right);
    }
    return span;
}

struct PageCase
{
    const char *name;
    std::function<void(SorvaneApp &)> open;
    // The widest the page's column may grow; none: the page uses the whole width by design.
    std::optional<int> columnWidth;
};

// Returns void because gtest's ASSERT macros need it. An unknown key gives index -1 and ends this
// function with a failure, before the shell would clamp -1 to 0 and show the wrong destination.
void showDestination(SorvaneApp &app, const QString &key)
{
    MainShell *shell = app.shell();
    const int index = int(MainShell::destinationKeys(app.context()).indexOf(key));
    ASSERT_GE(index, 0) << qPrintable(key);
    shell->setSelectedIndex(index);
}

std::vector<PageCase> pageCases()
{
    // The returned function keeps just the pointer to the key, so the key has to outlive it;
    // string literals do, as they last as long as the program.
    const auto destination = [](const char *key) {
        return [key](SorvaneApp &app) { showDestination(app, QString::fromLatin1(key)); };
    };
    return {
        {"animals", destination("animals"), metrics::contentWidth},
        {"genomicCrosses", destination("genomicCrosses"), metrics::contentWidth},
        {"pedigree", destination("pedigree"), metrics::contentWidth},
        {"rankings", destination("rankings"), metrics::contentWidth},
        // The plot takes all the room the window gives it.
        {"structure", destination("structure"), std::nullopt},
        {"glossary", destination("glossary"), metrics::contentWidth},
        {"profile",
         [](SorvaneApp &app) {
             const HorseRepository &repo = app.context().repository;
             ASSERT_FALSE(repo.allBreedHorses().empty());
             const BreedHorse *horse = repo.allBreedHorses().front();
             app.pushPage(new AnimalProfileScreen(app.context(), {horse, repo.genomicById(horse->id), nullptr},
                                                  horse->isMale()));
         },
         metrics::contentWidth},
        {"genotypingPriority", [](SorvaneApp &app) { app.pushPage(new GenotypingPriorityScreen(app.context())); },
         metrics::contentWidth},
    };
}

TEST(WindowSizes, NoScreenIsClippedOnTheRightFromTheSmallestToALargeWindow)
{
    for (const QSize size : {kMinimumWindowSize, QSize(2560, 1440)}) {
        for (const double textScale : {1.0, 1.3}) {
            // A new window for each pair of size and text scale; the eight pages then share it,
            // and closePages() uncovers the shell before the next one opens.
            WindowAtSize at(size);
            at.app->context().textScale.setValue(textScale);
            for (const PageCase &page : pageCases()) {
                at.closePages();
                page.open(*at.app);
                at.settle();
                const QString where = QStringLiteral("%1 at %2 × %3, text ×%4")
                                          .arg(QString::fromLatin1(page.name))
                                          .arg(size.width())
                                          .arg(size.height())
                                          .arg(textScale);
                ASSERT_NE(at.currentPage(), nullptr) << qPrintable(where);
                EXPECT_EQ(clippedOnTheRight(at.currentPage(), &at.window), QStringList()) << qPrintable(where);
            }
        }
    }
}

TEST(WindowSizes, OnAWideWindowEveryColumnKeepsItsWidthAndStaysCentred)
{
    const QSize wide(2560, 1440);
    // A scroll bar or a button beside a field may sit just outside the column.
    constexpr int slack = 2 * metrics::pagePadding + 24;
    WindowAtSize at(wide);
    for (const PageCase &page : pageCases()) {
        if (!page.columnWidth)
            continue;
        at.closePages();
        page.open(*at.app);
        at.settle();
        const auto span = columnSpan(at.currentPage(), &at.window);
        ASSERT_TRUE(span) << page.name << ": nothing visible";
        EXPECT_LE(span->second - span->first, *page.columnWidth + slack) << page.name << ": stretched";
        const int leftMargin = span->first;
        // The span's right end is exclusive, so a column from 800 to 1760 in the 2560 wide window
        // has a margin of 800 on both sides.
        const int rightMargin = wide.width() - span->second;
        EXPECT_NEAR(leftMargin, rightMargin, slack) << page.name << ": not centred";
    }
}

TEST(WindowSizes, AnOpenSheetFollowsTheWindowFromLargeToSmallAndBack)
{
    WindowAtSize at(QSize(2560, 1440));
    showPhenotypeInfo(at.app->context().env(), *at.app, QStringLiteral("CS"));
    at.settle();
    auto *sheet = at.app->findChild<BottomSheet *>();
    ASSERT_NE(sheet, nullptr);
    auto *panel = sheet->findChild<QWidget *>(QStringLiteral("sheetPanel"));
    ASSERT_NE(panel, nullptr);
    // The sheet opens in the large window and then follows it down, up and down again, so a
    // position left over from the previous size would be noticed.
    for (const QSize size : {kMinimumWindowSize, QSize(2560, 1440), kMinimumWindowSize}) {
        at.window.resize(size);
        at.settle();
        const QRect box(panel->mapTo(&at.window, QPoint(0, 0)), panel->size());
        EXPECT_TRUE(at.window.rect().contains(box)) << size.width() << " × " << size.height();
        // QRect::bottom() and right() are the last row and column inside: at a height of 1440 the
        // panel must end in row 1439, and the right margin below subtracts the same 1.
        EXPECT_EQ(box.bottom(), at.window.height() - 1) << "the sheet rests on the window's bottom edge";
        EXPECT_LE(box.height(), int(size.height() * sheet->maxFraction()) + 1);
        EXPECT_NEAR(box.left(), size.width() - 1 - box.right(), 2) << "centred";
    }
}

} // namespace
} // namespace sorvane
