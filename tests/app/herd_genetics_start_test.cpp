/*
 * Takes the application from its loading screen to the shell and checks that the herd genetics run
 * waits for the shell's painting, then finishes with a result.
 */
#include "app/sorvane_app.h"
#include "data/herd_genetics_run.h"
#include "support/ui_fixture.h"

#include <QTest>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

TEST(HerdGeneticsStart, WaitsForTheShellsFirstFrameThenComputesOnce)
{
    test::UiFixture ui;
    SorvaneApp app(*ui.repository, *ui.assets);
    app.resize(1000, 700);
    app.show();
    HerdGeneticsRun *run = app.context().herdGenetics;
    ASSERT_TRUE(run);
    test::processEvents();
    EXPECT_FALSE(run->isStarted()) << "not while the loading screen shows";
    app.goToMain();
    // The test processes no events between goToMain and this check.
    EXPECT_FALSE(run->isStarted()) << "not before the shell has painted";
    QTRY_VERIFY(run->isStarted());
    QTRY_VERIFY(run->isFinished());
    ASSERT_TRUE(run->result());
    EXPECT_EQ(run->result()->analysis(ReferencePopulation::recentBreederAnimals).members, 1);
}

} // namespace
} // namespace sorvane
