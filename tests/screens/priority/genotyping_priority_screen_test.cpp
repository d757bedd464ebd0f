/*
 * Runs the genotyping priority screen against a fixture, from the JSON in the herd's files to the
 * header, the chips of each row, the CSV on disk and the message about it. The tests prepare files
 * and download folder before they build the screen. An export only starts when asked for and ends
 * in the event loop, so the tests create a signal spy first and wait for exportFinished before
 * they read the file or the messages. Row layout, row data and the wording of export outcomes are
 * tested on their own, without a screen.
 */
#include "controls/export_delivery.h"
#include "models/genotyping_priority.h"
#include "screens/priority/genotyping_priority_screen.h"
#include "screens/priority/priority_list_model.h"
#include "screens/priority/priority_row_data.h"
#include "screens/priority/priority_row_layout.h"
#include "support/gtest_qt_printers.h"
#include "support/ui_fixture.h"
#include "theme/focus_ring.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// Answers the downloads location with the given path and any other location with an empty one, so
// a test alone decides where an export can land and no real folder of the user is touched. The
// path is captured by value because the lookup outlives this call.
FolderLookup folderOnly(const QString &downloads)
{
    return [downloads](QStandardPaths::StandardLocation location) {
        return location == QStandardPaths::DownloadLocation ? downloads : QString();
    };
}

TEST(GenotypingPriorityScreen, ShowsHeaderCardsAndChipsInTheCurrentLanguage)
{
    // The list has four entries but only two are objects; 7 and "text" have to be skipped, not
    // counted. The second row lacks sex and birth year and gives its TC count as a string, and
    // recentYears is missing altogether.
    test::UiFixture ui([](test::HerdFixture &herd) {
        herd.files[QStringLiteral("genotyping_priority.json")] = R"({"breeder":"Haras Demo","refYear":2024,
          "rows":[{"rank":1,"name":"Zorzal","sex":"M","born":2001,"n_progeny_pheno":4,"rank_a":2,
                   "n_recent_foals":3,"rank_c":1,"priority_score":1.5,"n_progeny_tc":2},
                  7, "text",
                  {"rank":2,"name":"Aurora","priority_score":2.0,"n_progeny_tc":"3"}]})";
    });
    ui.locale.setLanguage(Language::en);
    GenotypingPriorityScreen screen(ui.context);
    auto *header = screen.findChild<QLabel *>(QStringLiteral("priorityHeader"));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->text(),
              u"2 horses without DNA chip. (a) = offspring with career (PS); (c) = foals in the last "
              u" years (to 2024). Order = average of both positions.")
        << "rows that are not objects do not count; a missing recentYears leaves an empty place";
    PriorityListModel *model = screen.model();
    ASSERT_NE(model, nullptr);
    // The tester checks the model at once and again on the signals it emits. It stays alive to the
    // end of the test, so the change of language below is covered too, and Fatal aborts the run on
    // the first broken rule.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model->rowCount(), 2);
    // Reads the row from the model at each call, so the same lambda shows the new texts after the
    // language changes.
    const auto chips = [&](int row) {
        QStringList texts;
        for (const auto &chip : model->rowAt(row).chips)
            texts << chip.text;
        return texts;
    };
    EXPECT_EQ(model->rowAt(0).name, u"Zorzal");
    EXPECT_EQ(model->rowAt(0).facts, u"M · 2001");
    // A chip joins a count with its position: n_progeny_pheno 4 and rank_a 2 give "4 · #2",
    // n_recent_foals 3 and rank_c 1 give "3 · #1". The TC chip has a count alone.
    EXPECT_EQ(chips(0), (QStringList{"(a) Offspring w/ PS 4 · #2", "(c) Recent foals 3 · #1", "TC 2"}));
    // Two chips remain although the row gives none of the counts or positions for (a) and (c): a
    // missing value there does not remove a chip.
    EXPECT_EQ(chips(1).size(), 2) << "a TC count given as text shows no chip";
    EXPECT_TRUE(model->rowAt(1).facts.isEmpty());
    EXPECT_NE(screen.findChild<QPushButton *>(QStringLiteral("exportCsvButton")), nullptr);

    // A change of language renews the texts in place: same screen, same model.
    ui.locale.setLanguage(Language::es);
    // The model and the header label found before the switch are read again here, so both have to
    // survive it.
    EXPECT_EQ(chips(0).value(0), u"(a) Hijos con PS 4 · #2");
    EXPECT_TRUE(header->text().startsWith(u"2 caballos sin chip de ADN."));
    EXPECT_EQ(screen.findChild<QPushButton *>(QStringLiteral("exportCsvButton"))->text(), u"Exportar CSV");
}

TEST(PriorityRowLayout, ChipsWrapInsideTheCardAndGrowWithTheTextScale)
{
    // One row is laid out three times. Wide and narrow differ only in width, wide and large only
    // in text scale, so each height comparison has a single cause.
    PriorityRowData row;
    row.rank = QStringLiteral("12");
    row.name = QStringLiteral("Zorzal");
    row.facts = QStringLiteral("M · 2001");
    row.chips = {{QStringLiteral("(a) Offspring w/ PS 40 · #12"), 0},
                 {QStringLiteral("(c) Recent foals 30 · #9"), 0},
                 {QStringLiteral("TC 2"), 0}};
    row.score = QStringLiteral("11.5");
    const PriorityRowLayout wide(row, 900, 1.0);
    const PriorityRowLayout narrow(row, 330, 1.0);
    const PriorityRowLayout large(row, 900, 1.3);
    EXPECT_LT(wide.height(), narrow.height()) << "chips wrap on a narrow card";
    EXPECT_LT(wide.height(), large.height());
    for (const PriorityRowLayout *layout : {&wide, &narrow, &large}) {
        for (const QRect &r : layout->chips()) {
            EXPECT_TRUE(layout->card().contains(r)) << "every chip stays inside its card";
            // QRect::right() is the last column inside the rectangle, so a strict comparison means
            // that chip and score share no column.
            EXPECT_LT(r.right(), layout->score().left()) << "and left of the score";
        }
    }
}

TEST(GenotypingPriorityScreen, WithoutRowsSaysTheListIsNotIncludedAndOffersNoExport)
{
    // Four ways to have no usable rows: rows is an object instead of an array, the array is empty,
    // the top level is an array, and the text is not JSON. All end in the same notice, not in an
    // error or an empty list.
    const char *files[] = {R"({"rows":{"rank":1}})", R"({"rows":[]})", "[1,2]", "{oops"};
    for (const char *content : files) {
        test::UiFixture ui(
            [&](test::HerdFixture &herd) { herd.files[QStringLiteral("genotyping_priority.json")] = content; });
        GenotypingPriorityScreen screen(ui.context);
        auto *none = screen.findChild<QLabel *>(QStringLiteral("priorityNotIncluded"));
        // An assertion, because the label is dereferenced next; the content in the message tells
        // which of the four files failed.
        ASSERT_NE(none, nullptr) << content;
        EXPECT_EQ(none->text(), u"La lista de prioridad de genotipado no esta incluida en esta version de la app.");
        EXPECT_EQ(screen.findChild<QPushButton *>(QStringLiteral("exportCsvButton")), nullptr) << content;
    }
}

TEST(GenotypingPriorityScreen, ExportWritesTheCsvAndReportsWhereWhileTheButtonIsDisabled)
{
    // The fixture's own list is used here. The export button exists only when there are rows, so
    // the test depends on that list having at least one.
    test::UiFixture ui;
    QTemporaryDir downloads;
    GenotypingPriorityScreen screen(ui.context, folderOnly(downloads.path()));
    auto *button = screen.findChild<QPushButton *>(QStringLiteral("exportCsvButton"));
    QSignalSpy finished(&screen, &GenotypingPriorityScreen::exportFinished);
    // The click must return with the export still under way. That leaves a moment to see the
    // disabled button before wait() runs the event loop and the result comes in.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(screen.isExporting());
    EXPECT_FALSE(button->isEnabled());
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    EXPECT_TRUE(button->isEnabled());
    const QString path = QDir(downloads.path()).filePath(QStringLiteral("A_genotipar_Haras_Demo.csv"));
    ASSERT_EQ(ui.navigator.messages.size(), 1);
    EXPECT_EQ(ui.navigator.messages[0], QStringLiteral("Guardado: ") + QDir::toNativeSeparators(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file opens with the UTF-8 byte order mark and separates its columns with semicolons. The
    // last hex escape ends at the r of rank only because r is no hex digit; a first column
    // starting with a letter from a to f would be swallowed by it.
    EXPECT_TRUE(file.readAll().startsWith("\xEF\xBB\xBFrank;name;sex;born;horse_uid;"));
}

TEST(GenotypingPriorityScreen, AfterExportTheFocusIsBackOnTheButtonAndNoCardWearsTheRing)
{
    focusRing::install();
    test::UiFixture ui;
    QTemporaryDir downloads;
    GenotypingPriorityScreen screen(ui.context, folderOnly(downloads.path()));
    screen.resize(900, 700);
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // screen has to be shown and active before any focus check means something.
    screen.show();
    QApplication::setActiveWindow(&screen);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    auto *button = screen.findChild<QPushButton *>(QStringLiteral("exportCsvButton"));
    QSignalSpy finished(&screen, &GenotypingPriorityScreen::exportFinished);
    // The mouse round comes first, so the keyboard round also has to switch keyboardActive() from
    // false to true.
    for (const bool byKeyboard : {false, true}) {
        if (byKeyboard) {
            // The Tab reason marks the focus as reached by keyboard, and Space then presses the
            // focused button.
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, Qt::Key_Space);
        } else {
            QTest::mouseClick(button, Qt::LeftButton);
        }
        ASSERT_TRUE(screen.isExporting());
        EXPECT_EQ(focusRing::keyboardActive(), byKeyboard) << "a click keeps the ring away";
        // Qt passes the focus of a widget that becomes disabled to the next one in the tab order,
        // which could be the list of cards. The cast gives null for any other widget and also for
        // no focus at all, so both are accepted.
        EXPECT_EQ(qobject_cast<QListView *>(QApplication::focusWidget()), nullptr)
            << "the focus does not jump onto the first card";
        ASSERT_TRUE(finished.wait(5000));
        EXPECT_EQ(QApplication::focusWidget(), button) << (byKeyboard ? "keyboard" : "mouse");
        finished.clear();
    }
}

TEST(PriorityRowData, ANameWithLineBreaksShowsOnOneLine)
{
    // A line break becomes one space, with "\r\n" counting as one break, and a break at the end
    // leaves nothing. U+2028 is Unicode's line separator. The last case keeps its two spaces: only
    // breaks are replaced, runs of spaces are not squeezed.
    const struct
    {
        QString name, shown;
    } cases[] = {
        {QStringLiteral("Zorzal\nde la Loma"), QStringLiteral("Zorzal de la Loma")},
        {QStringLiteral("Zorzal\r\nde la Loma\n"), QStringLiteral("Zorzal de la Loma")},
        {QStringLiteral("Zorzal") + QChar(0x2028) + QStringLiteral("II"), QStringLiteral("Zorzal II")},
        {QStringLiteral("Zorzal  II"), QStringLiteral("Zorzal  II")},
    };
    for (const auto &c : cases) {
        GenotypingPriorityRow row;
        row.texts[std::size_t(PriorityColumn::name)] = c.name;
        EXPECT_EQ(PriorityRowData::make(row, Language::en).name, c.shown) << c.name.toStdString();
    }
}

TEST(GenotypingPriorityScreen, AFolderThatRefusesWritesReportsTheFailure)
{
    test::UiFixture ui;
    ui.locale.setLanguage(Language::en);
    // A "folder" that is a plain file refuses every write, whatever the user's rights.
    QTemporaryDir parent;
    const QString notAFolder = parent.filePath(QStringLiteral("downloads"));
    QFile blocker(notAFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    GenotypingPriorityScreen screen(ui.context, folderOnly(notAFolder));
    QSignalSpy finished(&screen, &GenotypingPriorityScreen::exportFinished);
    // Called directly, without the button. A failure still arrives through exportFinished, now
    // with false, and ends the exporting state like a success.
    screen.exportCsv();
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    EXPECT_FALSE(screen.isExporting());
    ASSERT_EQ(ui.navigator.messages.size(), 1);
    EXPECT_EQ(ui.navigator.messages[0],
              QStringLiteral("Export failed: there is no downloads or documents folder to write to (No usable "
                             "downloads or documents folder: ")
                  + QDir::toNativeSeparators(notAFolder) + u')');
    // Hidden files are listed as well, since a temporary file left behind could have a name that
    // starts with a dot. The only entry allowed is the blocking file itself.
    EXPECT_EQ(QDir(parent.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"downloads"})
        << "no partial file is left";
}

// The common causes read in the user's language; the system's text, in
// English, stays after it for whoever has to look deeper.
TEST(ExportMessages, TheCauseInTheUsersLanguageThenTheSystemsText)
{
    // The outcome is filled in by hand, so no disk has to be full. With a known cause the
    // translated phrase comes first and the system's text follows in brackets.
    DeliveryOutcome full;
    full.error = QStringLiteral("Cannot write /home/x/Downloads/a.csv: No space left on device");
    full.cause = ExportCause::diskFull;
    EXPECT_EQ(deliveryMessage(full, Language::es),
              u"No se pudo exportar: el disco está lleno (Cannot write /home/x/Downloads/a.csv: No space left on "
              u"device)");
    EXPECT_EQ(deliveryMessage(full, Language::en),
              u"Export failed: the disk is full (Cannot write /home/x/Downloads/a.csv: No space left on device)");

    // No cause is set, so the default applies and the error follows the colon directly, without
    // brackets.
    DeliveryOutcome odd;
    odd.error = QStringLiteral("Cannot write /x: Input/output error");
    EXPECT_EQ(deliveryMessage(odd, Language::es), u"No se pudo exportar: Cannot write /x: Input/output error")
        << "an uncommon cause keeps the system's text alone";
}

} // namespace
} // namespace sorvane
