/*
 * These tests drive the print and PDF buttons of the pedigree tree page from the outside. Each
 * builds a fixture and a screen on its context, finds a button by object name, and replaces the
 * export folder lookup or the print dialog through printActions() before triggering it, so no real
 * dialog opens and files land in temporary folders. Results are read back from the pdfSaved and
 * printed signals, the navigator's messages and the written files. The fixture is declared before
 * the screen, so the screen working on its context is destroyed first.
 */
#include "data/horse_repository.h"
#include "screens/pedigree/pdf_tools.h"
#include "screens/pedigree/pedigree_tree_screen.h"
#include "screens/pedigree/tree_print_actions.h"
#include "support/gtest_qt_printers.h"
#include "support/ui_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

using namespace Qt::StringLiterals;

// The path is captured by value, so the lookup stays usable after the argument is gone. Every
// location other than downloads yields an empty string; with an empty argument no location has a
// folder at all, which sets up the failure case.
FolderLookup folderOnly(const QString &downloads)
{
    return [downloads](QStandardPaths::StandardLocation location) {
        return location == QStandardPaths::DownloadLocation ? downloads : QString();
    };
}

// Takes the first roster entry whose name matches exactly, or nullptr when none does. The pointer
// refers to the element in the graph's roster, not to a copy, so use it only while the fixture's
// repository keeps that roster.
const PedigreeRosterEntry *entry(const test::UiFixture &ui, const QString &name)
{
    for (const PedigreeRosterEntry &e : ui.repository->pedigreeGraph().roster()) {
        if (e.name == name)
            return &e;
    }
    return nullptr;
}

// A tree page of the fixture: Pampa Alta's tree, or the prospective foal of
// Tordillo and Pampa Alta.
std::unique_ptr<PedigreeTreeScreen> treePage(test::UiFixture &ui, bool prospective)
{
    auto screen = std::make_unique<PedigreeTreeScreen>(ui.context, prospective);
    if (prospective) {
        screen->pickSire(entry(ui, u"Tordillo"_s));
        screen->pickDam(entry(ui, u"Pampa Alta"_s));
    } else {
        screen->pickAnimal(entry(ui, u"Pampa Alta"_s));
    }
    return screen;
}

TEST(TreePrintActions, AreFocusableButtonsWithTipsShownOnlyWithATree)
{
    test::UiFixture ui;
    PedigreeTreeScreen screen(ui.context, false);
    screen.resize(1100, 900);
    screen.show();
    auto *print = screen.findChild<QPushButton *>(u"printTreeButton"_s);
    auto *pdf = screen.findChild<QPushButton *>(u"savePdfButton"_s);
    ASSERT_TRUE(print && pdf);
    // With no animal picked there is nothing to print, so the button exists but stays hidden and
    // printJob() is empty.
    EXPECT_FALSE(print->isVisible());
    EXPECT_FALSE(screen.printJob(Language::en).has_value());

    screen.pickAnimal(entry(ui, u"Pampa Alta"_s));
    test::processEvents();
    for (QPushButton *button : {print, pdf}) {
        EXPECT_TRUE(button->isVisible());
        EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
        EXPECT_FALSE(button->toolTip().isEmpty());
    }
    EXPECT_EQ(print->text(), u"Imprimir…"_s);
    EXPECT_EQ(pdf->text(), u"Guardar como PDF"_s);
    // The button pointers found earlier are reused, which shows that a language switch relabels
    // the existing buttons in place.
    ui.locale.setLanguage(Language::en);
    EXPECT_EQ(print->text(), u"Print…"_s);
    EXPECT_EQ(pdf->text(), u"Save as PDF"_s);

    // Enter and Space on the focused button open the print dialog.
    int shown = 0;
    // Returning false means the dialog was cancelled, so the counter rises without anything being
    // printed.
    screen.printActions()->setPrintDialog([&](QPrinter &, QWidget *, const QString &) {
        ++shown;
        return false;
    });
    // Focus is set again for each key, so the second press does not depend on where the first one
    // left it.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        print->setFocus();
        QTest::keyClick(print, key);
    }
    EXPECT_EQ(shown, 2);
}

// "Save as PDF" writes the page through the delivery step into the folder the
// lookup gives and says where; without a folder it reports the failure.
TEST(TreePrintActions, SaveAsPdfDeliversThroughTheFolderLookup)
{
    // The prospective row names its file after both parents, sire first, joined by an x. The last
    // row has no file because no folder is known.
    const struct
    {
        bool prospective;
        bool folderKnown;
        QString file;
    } cases[] = {
        {false, true, u"Pedigri_Pampa_Alta.pdf"_s},
        {true, true, u"Pedigri_Tordillo_x_Pampa_Alta.pdf"_s},
        {false, false, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        test::UiFixture ui;
        QTemporaryDir downloads;
        auto screen = treePage(ui, c.prospective);
        screen->printActions()->setExportFolders(c.folderKnown ? folderOnly(downloads.path()) : folderOnly(QString()));
        // The spy must exist before the click, since a signal emitted during the click would
        // otherwise be missed.
        QSignalSpy saved(screen->printActions(), &TreePrintActions::pdfSaved);
        screen->findChild<QPushButton *>(u"savePdfButton"_s)->click();
        // wait() reports only signals that arrive after it starts, so a save that already finished
        // is caught by the count first. Otherwise up to ten seconds are allowed.
        ASSERT_TRUE(saved.count() == 1 || saved.wait(10000));
        EXPECT_EQ(saved.at(0).at(0).toBool(), c.folderKnown);
        // An assertion rather than an expectation, because messages[0] is indexed below.
        ASSERT_EQ(ui.navigator.messages.size(), 1);
        if (!c.folderKnown) {
            EXPECT_TRUE(ui.navigator.messages[0].startsWith(u"No se pudo exportar: "_s))
                << ui.navigator.messages[0].toStdString();
            EXPECT_TRUE(QDir(downloads.path()).isEmpty());
            continue;
        }
        const QString path = QDir(downloads.path()).filePath(c.file);
        EXPECT_EQ(ui.navigator.messages[0], u"Guardado: "_s + QDir::toNativeSeparators(path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        // The text checks run only when text could be extracted; the header check above holds
        // either way. The chart prints names in capitals, hence PAMPA ALTA.
        if (const std::optional<QString> text = test::pdfText(pdf)) {
            EXPECT_TRUE(text->contains(u"PAMPA ALTA"_s)) << text->toStdString();
            if (c.prospective) {
                EXPECT_TRUE(text->contains(u"POTRILLO PROSPECTIVO"_s)) << text->toStdString();
            }
        }
    }
}

// "Print…" hands the print dialog a landscape printer on the locale's paper;
// accepted, the pages go to the printer; cancelled, nothing is printed.
TEST(TreePrintActions, PrintGoesThroughTheDialog)
{
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        test::UiFixture ui;
        QTemporaryDir dir;
        const QString path = dir.filePath(u"printed.pdf"_s);
        auto screen = treePage(ui, false);
        int shown = 0;
        screen->printActions()->setPrintDialog([&](QPrinter &printer, QWidget *, const QString &) {
            ++shown;
            EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
            // The expected paper is computed from the same system locale, so the test passes on A4
            // and Letter machines alike.
            EXPECT_EQ(printer.pageLayout().pageSize().id(),
                      TreePrintDocument::defaultPaper(QLocale::system().measurementSystem()));
            // Stands in for a printer: the dialog's choice of a PDF file.
            printer.setOutputFormat(QPrinter::PdfFormat);
            // The output file is set even when the dialog is about to be cancelled, so a missing
            // file afterwards proves that nothing was printed.
            printer.setOutputFileName(path);
            return accept;
        });
        QSignalSpy printed(screen->printActions(), &TreePrintActions::printed);
        screen->findChild<QPushButton *>(u"printTreeButton"_s)->click();
        // No waiting here: the dialog callback and the printed signal are both expected to have
        // run by the time click() returns.
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(printed.count(), accept ? 1 : 0);
        EXPECT_EQ(QFile::exists(path), accept);
        EXPECT_TRUE(ui.navigator.messages.isEmpty());
        if (accept) {
            EXPECT_TRUE(printed.at(0).at(0).toBool());
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            if (const std::optional<QString> text = test::pdfText(file.readAll())) {
                EXPECT_TRUE(text->contains(u"Página 1 de 1"_s)) << text->toStdString();
            }
        }
    }
}

// The print dialog proposes the folder "Save as PDF" writes to: the downloads folder, else the documents folder.
TEST(TreePrintActions, PrintProposesTheFolderThePdfGoesTo)
{
    // The export folder rule: downloads when it exists and takes files, else
    // documents; a missing downloads folder is not proposed.
    QTemporaryDir home;
    const QString downloads = home.filePath(u"Descargas"_s);
    const QString documents = home.filePath(u"Documentos"_s);
    // This path is inside the temporary folder but is not created, unlike the other two.
    const QString missing = home.filePath(u"Falta"_s);
    ASSERT_TRUE(QDir().mkpath(downloads) && QDir().mkpath(documents));
    // The second and third rows differ in why downloads is unusable: a path that does not exist,
    // and no path at all. Both fall through to documents. In the last row neither is usable, so
    // the proposal is empty.
    const struct
    {
        QString downloads, documents, proposed;
    } cases[] = {
        {downloads, documents, downloads},
        {missing, documents, documents},
        {QString(), documents, documents},
        {missing, QString(), QString()},
    };
    for (const auto &c : cases) {
        test::UiFixture ui;
        auto screen = treePage(ui, false);
        screen->printActions()->setExportFolders([c](QStandardPaths::StandardLocation location) {
            return location == QStandardPaths::DownloadLocation ? c.downloads
                : location == QStandardPaths::DocumentsLocation ? c.documents
                                                                : QString();
        });
        // The marker tells a dialog that was not opened from one that proposed an empty folder,
        // which the last row expects.
        QString proposed = u"(not shown)"_s;
        screen->printActions()->setPrintDialog([&](QPrinter &, QWidget *, const QString &folder) {
            proposed = folder;
            return false;
        });
        screen->findChild<QPushButton *>(u"printTreeButton"_s)->click();
        EXPECT_EQ(proposed, c.proposed) << c.downloads.toStdString();
    }
}

// Saving keeps the page where it is: the focus stays with the button instead of moving on to the chart.
TEST(TreePrintActions, SaveAsPdfKeepsTheScrollPositionAndTheFocus)
{
    for (const double scale : {1.0, 1.3}) {
        test::UiFixture ui;
        // The text scale is set before the page is built, so the layout starts out at that size.
        ui.textScale.setValue(scale);
        QTemporaryDir downloads;
        auto screen = treePage(ui, false);
        screen->printActions()->setExportFolders(folderOnly(downloads.path()));
        screen->resize(1000, 500);
        screen->show();
        // A widget receives keyboard focus only in the active window, so the focus check at the
        // end depends on this activation.
        QApplication::setActiveWindow(screen.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        test::processEvents();
        auto *pdf = screen->findChild<QPushButton *>(u"savePdfButton"_s);
        auto *scroll = screen->findChild<QScrollArea *>();
        ASSERT_TRUE(pdf && scroll);
        scroll->ensureWidgetVisible(pdf, 0, 0);
        const int position = scroll->verticalScrollBar()->value();
        // There must be room left to scroll down; at the bottom of the range, a jump towards the
        // chart could not show up as a changed value.
        ASSERT_GT(scroll->verticalScrollBar()->maximum(), position) << "the chart below is out of view";
        QSignalSpy saved(screen->printActions(), &TreePrintActions::pdfSaved);
        QTest::mouseClick(pdf, Qt::LeftButton);
        ASSERT_TRUE(saved.count() == 1 || saved.wait(10000));
        // Pending events are handled first, so a scroll or focus change queued by the save would
        // already be visible to the checks.
        test::processEvents();
        EXPECT_EQ(scroll->verticalScrollBar()->value(), position) << scale;
        EXPECT_EQ(QApplication::focusWidget(), pdf);
    }
}

} // namespace
} // namespace sorvane
