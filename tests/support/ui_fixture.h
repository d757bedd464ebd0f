#pragma once

#include "services/app_context.h"
#include "services/navigator.h"
#include "support/herd_fixture.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace sorvane::test {

// A navigator that records what screens ask of their window; pushed pages and
// sheets are kept alive until the fixture ends.
class RecordingNavigator : public Navigator
{
public:
    ~RecordingNavigator() override;
    void pushPage(QWidget *page) override;
    void closePage(QWidget *page) override;
    void showSheet(BottomSheet *sheet) override;
    void showMessage(const QString &text) override { messages << text; }

    std::vector<QPointer<QWidget>> pages;
    std::vector<QPointer<QWidget>> sheets;
    QStringList messages;
};

// Services, a loaded repository over the small herd, and a recording navigator.
struct UiFixture
{
    // adjust may replace fixture files before they are written and loaded.
    explicit UiFixture(const std::function<void(HerdFixture &)> &adjust = {});

    HerdFixture herd;
    std::unique_ptr<HorseRepository> repository;
    std::shared_ptr<const AssetStore> assets;
    LocaleService locale;
    TextScaleService textScale;
    AnalysisCartService cart;
    RecordingNavigator navigator;
    AppContext context;
};

// Lets queued deletions and layout requests run.
void processEvents();

} // namespace sorvane::test
