/*
 * Checks that an ExportAction runs one write at a time, keeps its buttons and their text in step
 * with it, and reports where the file went. A test starts the action with a function that returns
 * a future, and completes that future by hand through PendingWrite. The outcome then reaches the
 * action through the event loop, so tests must let events run before they look at the result.
 */
#include "controls/export_action.h"

#include "services/locale_service.h"
#include "services/text_scale_service.h"
#include "support/gtest_qt_printers.h"
#include "support/ui_fixture.h"

#include <QPromise>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace sorvane {
namespace {

// A write that ends when the test says so.
struct PendingWrite
{
    QPromise<DeliveryOutcome> promise;
    int begun = 0;

    // The returned function captures this, so the PendingWrite must stay in place for as long as
    // the function may be called. The count shows whether the action called it at all.
    std::function<QFuture<DeliveryOutcome>()> begin()
    {
        return [this] {
            ++begun;
            promise.start();
            return promise.future();
        };
    }
    void finish(const QString &path)
    {
        // The result has to be added before finish(), because a finished promise takes no more
        // results.
        DeliveryOutcome outcome;
        outcome.path = path;
        promise.addResult(outcome);
        promise.finish();
    }
};

// Declared before the page in each test, so that the services and the navigator outlive the action
// that uses them.
struct ActionFixture
{
    LocaleService locale;
    TextScaleService textScale;
    test::RecordingNavigator navigator;
};

TEST(ExportAction, OneWriteAtATimeAndTheButtonsComeBackOnlyWhenThereIsSomethingToExport)
{
    ActionFixture f;
    QWidget page;
    auto *action = new ExportAction(UiEnvironment(f.locale, f.textScale), f.navigator, &page);
    auto *other = new QPushButton(&page);
    action->addButton(other);
    QPushButton *csv = action->addCsvButton(&page);
    QSignalSpy running(action, &ExportAction::runningChanged);
    QSignalSpy finished(action, &ExportAction::finished);
    EXPECT_EQ(csv->text(), u"Exportar CSV");

    PendingWrite first, second;
    action->start(first.begin());
    action->start(second.begin());
    EXPECT_EQ(first.begun, 1);
    // The second function is not even called, so no second file is begun whose result would then
    // be dropped.
    EXPECT_EQ(second.begun, 0) << "a request while a file is written is ignored";
    EXPECT_TRUE(action->isRunning());
    EXPECT_FALSE(other->isEnabled());
    EXPECT_FALSE(csv->isEnabled());
    EXPECT_EQ(csv->text(), u"Exportando…");

    // The page loses what it could export while the file is written (a new plan is being worked out).
    action->setAvailable(false);
    first.finish(QStringLiteral("/x/a.csv"));
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    EXPECT_EQ(f.navigator.messages, QStringList{QStringLiteral("Guardado: /x/a.csv")});
    // Two changes: one when the first write began and one when it ended. The ignored request added
    // none.
    EXPECT_EQ(running.size(), 2);
    EXPECT_FALSE(action->isRunning());
    EXPECT_EQ(csv->text(), u"Exportar CSV");
    // The end of a write does not enable the buttons by itself: they also need setAvailable(true).
    EXPECT_FALSE(other->isEnabled()) << "nothing to export yet";
    EXPECT_FALSE(csv->isEnabled());
    action->setAvailable(true);
    EXPECT_TRUE(other->isEnabled());
    EXPECT_TRUE(csv->isEnabled());

    f.locale.setLanguage(Language::en);
    EXPECT_EQ(csv->text(), u"Export CSV");
}

TEST(ExportAction, APageClosedBeforeItsFileIsWrittenHearsNothing)
{
    ActionFixture f;
    auto page = std::make_unique<QWidget>();
    auto *action = new ExportAction(UiEnvironment(f.locale, f.textScale), f.navigator, page.get());
    PendingWrite write;
    action->start(write.begin());
    // The action is a child of the page and is deleted with it while the write is still pending.
    page.reset();
    write.finish(QStringLiteral("/x/a.csv"));
    // Gives a late result its chance to be delivered; without this the empty message list would
    // prove nothing.
    test::processEvents();
    EXPECT_TRUE(f.navigator.messages.isEmpty());
}

} // namespace
} // namespace sorvane
