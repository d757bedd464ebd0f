/*
 * Builds the services a screen needs over a loaded herd, with a navigator that keeps the pages and
 * sheets it is given and deletes them at the end.
 */
#include "support/ui_fixture.h"

#include "controls/bottom_sheet.h"

#include <QCoreApplication>

namespace sorvane::test {

RecordingNavigator::~RecordingNavigator()
{
    // An entry is null once its widget is gone, and deleting null does nothing.
    for (auto &p : pages)
        delete p.data();
    for (auto &s : sheets)
        delete s.data();
}

void RecordingNavigator::pushPage(QWidget *page)
{
    page->resize(1000, 700);
    pages.emplace_back(page);
}

void RecordingNavigator::closePage(QWidget *page)
{
    for (auto &p : pages) {
        if (p == page) {
            // Deferred, so a page can ask for its own closing from inside one of its handlers.
            p->deleteLater();
            p = nullptr;
        }
    }
}

void RecordingNavigator::showSheet(BottomSheet *sheet)
{
    sheet->resize(1000, 700);
    sheets.emplace_back(sheet);
}

namespace {

std::unique_ptr<HorseRepository> loadAdjusted(HerdFixture &herd, const std::function<void(HerdFixture &)> &adjust)
{
    // Must come before loaded(), which writes the files.
    if (adjust)
        adjust(herd);
    return herd.loaded();
}

} // namespace

UiFixture::UiFixture(const std::function<void(HerdFixture &)> &adjust)
    : repository(loadAdjusted(herd, adjust))
    , assets(herd.assets.store())
    , context{*repository, *assets, locale, textScale, cart, navigator}
{
}

void processEvents()
{
    // Sent explicitly, because processEvents() alone does not carry out deferred deletions.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace sorvane::test
