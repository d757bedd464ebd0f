#pragma once

#include "services/app_context.h"
#include "services/navigator.h"
#include "services/toolkit_translation.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <future>
#include <memory>

namespace sorvane {

class DemoBadge;
class HerdGeneticsRun;
class KeyboardNavigation;
class MainShell;
class PageStack;

// The application's root: it owns the three process-wide services, the page
// stack (loading screen, then the navigation shell, with pages pushed on top),
// the bottom sheets, the transient messages and the demo badge over them all.
class SorvaneApp
    : public QWidget
    , public Navigator
{
    Q_OBJECT
public:
    SorvaneApp(const HorseRepository &repository, const AssetStore &assets, QWidget *parent = nullptr);
    ~SorvaneApp() override;

    AppContext &context() { return *m_context; }
    PageStack &pages() { return *m_pages; }
    // "organisationShortName · Sorvane".
    QString applicationTitle() const;
    // Replaces the loading screen by the navigation shell (once).
    void goToMain();
    MainShell *shell() const;
    DemoBadge *demoBadge() const { return m_badge; }
    KeyboardNavigation &keyboard() const { return *m_keyboard; }

    void pushPage(QWidget *page) override;
    void closePage(QWidget *page) override;
    void showSheet(BottomSheet *sheet) override;
    void showMessage(const QString &text) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void raiseBadge();
    void applyTextScale();

    LocaleService m_locale;
    TextScaleService m_textScale;
    AnalysisCartService m_cart;
    ToolkitTranslation m_toolkitTranslation;
    std::unique_ptr<AppContext> m_context;
    PageStack *m_pages = nullptr;
    QPointer<MainShell> m_shell;
    DemoBadge *m_badge = nullptr;
    KeyboardNavigation *m_keyboard = nullptr;
    HerdGeneticsRun *m_herdGenetics = nullptr;
    // The repository's name tables, made on a worker after the first frame;
    // the destructor waits for it.
    std::future<void> m_lookupsPrepared;
};

} // namespace sorvane
