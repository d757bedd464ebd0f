#include "app/sorvane_app.h"

#include "app/after_first_paint.h"
#include "app/demo_badge.h"
#include "app/keyboard_navigation.h"
#include "app/page_stack.h"
#include "app/startup_probe.h"
#include "controls/bottom_sheet.h"
#include "controls/navigation_bar.h"
#include "controls/transient_message.h"
#include "data/herd_genetics_run.h"
#include "data/horse_repository.h"
#include "l10n/texts/shell_texts.h"
#include "app/main_shell.h"
#include "app/splash_screen.h"
#include "theme/style_sheet.h"

#include <QCoreApplication>
#include <QResizeEvent>

namespace sorvane {

SorvaneApp::SorvaneApp(const HorseRepository &repository, const AssetStore &assets, QWidget *parent)
    : QWidget(parent)
    , m_context(std::make_unique<AppContext>(
          AppContext{repository, assets, m_locale, m_textScale, m_cart, *static_cast<Navigator *>(this)}))
{
    setObjectName(QStringLiteral("sorvaneApp"));
    m_herdGenetics = new HerdGeneticsRun(repository, this);
    m_context->herdGenetics = m_herdGenetics;
    m_pages = new PageStack(this);
    QCoreApplication::setApplicationName(applicationTitle());

    if (repository.appConfig().isDemo)
        m_badge = new DemoBadge(this);

    connect(&m_textScale, &TextScaleService::changed, this, &SorvaneApp::applyTextScale);
    m_toolkitTranslation.apply(m_locale.language());
    connect(&m_locale, &LocaleService::changed, &m_toolkitTranslation, &ToolkitTranslation::apply);
    connect(m_pages, &PageStack::topChanged, this, &SorvaneApp::raiseBadge);

    m_keyboard = new KeyboardNavigation(*this);

    auto *splash = new SplashScreen(*m_context);
    connect(splash, &SplashScreen::finished, this, &SorvaneApp::goToMain);
    m_pages->push(splash);
}

SorvaneApp::~SorvaneApp() = default;

QString SorvaneApp::applicationTitle() const
{
    return texts::shell::applicationTitle.in(m_locale.language(),
                                             m_context->repository.appConfig().organisationShortName);
}

MainShell *SorvaneApp::shell() const
{
    return m_shell.data();
}

void SorvaneApp::goToMain()
{
    if (m_shell)
        return;
    // Built inside the page stack, where it is shown (see PageStack::push).
    m_shell = new MainShell(*m_context, m_pages);
    StartupProbe::mark("shellBuilt");
    // The loading screen leaves the history: going back cannot return to it.
    m_pages->replaceAll(m_shell);
    // The herd's genetic figures, and the name tables that screens would make
    // on their first lookup, start once the shell has painted its first frame,
    // so that they never delay it.
    afterFirstPaint(m_shell, [self = QPointer<SorvaneApp>(this)] {
        if (!self)
            return;
        self->m_herdGenetics->start();
        const HorseRepository &repository = self->m_context->repository;
        self->m_lookupsPrepared = std::async(std::launch::async, [&repository] { repository.prepareLookups(); });
    });
}

void SorvaneApp::pushPage(QWidget *page)
{
    m_pages->push(page);
}

void SorvaneApp::closePage(QWidget *page)
{
    m_pages->close(page);
}

void SorvaneApp::showSheet(BottomSheet *sheet)
{
    sheet->setParent(this);
    sheet->setGeometry(rect());
    sheet->show();
    sheet->raise();
    sheet->setFocus();
    raiseBadge();
}

void SorvaneApp::showMessage(const QString &text)
{
    auto *message = new TransientMessage(text, this);
    message->show();
    message->reposition();
    raiseBadge();
}

void SorvaneApp::raiseBadge()
{
    if (!m_badge)
        return;
    // Above the navigation bar of the page on top, when it has one; the bar's height changes with the text
    // scale and the window, so the badge follows its resizes.
    int strip = 0;
    QWidget *top = m_pages->top();
    if (auto *bar = top ? top->findChild<NavigationBar *>() : nullptr; bar && bar->isVisibleTo(this)) {
        bar->removeEventFilter(this);
        bar->installEventFilter(this);
        strip = height() - bar->mapTo(this, QPoint(0, 0)).y();
    }
    m_badge->reposition(qMax(0, strip));
}

bool SorvaneApp::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::Show) {
        if (qobject_cast<NavigationBar *>(watched))
            raiseBadge();
    }
    return QWidget::eventFilter(watched, event);
}

void SorvaneApp::applyTextScale()
{
    // Widgets with a text role follow the scale themselves; the default font covers the toolkit's own texts.
    theme::applyTextScale(m_textScale.value());
    if (m_badge)
        m_badge->setTextScale(m_textScale.value());
}

void SorvaneApp::resizeEvent(QResizeEvent *)
{
    m_pages->setGeometry(rect());
    for (QObject *child : children()) {
        if (auto *sheet = qobject_cast<BottomSheet *>(child))
            sheet->setGeometry(rect());
        else if (auto *message = qobject_cast<TransientMessage *>(child))
            message->reposition();
    }
    raiseBadge();
}

} // namespace sorvane
