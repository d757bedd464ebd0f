/*
 * Fills the loading screen with one centred column and signals once when it is time to move on.
 * The constructor builds the column, which starts the fade-in, and then starts a one-shot timer.
 * The timer and a mouse press both lead to goToMain(), where m_handedOver lets only the first call
 * emit finished(); the screen does not replace itself but leaves that to whoever is connected.
 * Missing images, an empty organisation name and unreadable optional files each change what the
 * column holds, without holding up the hand-over.
 */
#include "app/splash_screen.h"

#include "services/app_context.h"
#include "controls/asset_image.h"
#include "controls/ui_helpers.h"
#include "data/horse_repository.h"
#include "l10n/texts/shell_texts.h"
#include "theme/colors.h"

#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace sorvane {

namespace {

QLabel *imageLabel(const QPixmap &pixmap, int height, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(scaledToLogicalHeight(pixmap, height, qGuiApp->devicePixelRatio()));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

SplashScreen::SplashScreen(AppContext &context, int handOverMs, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("splashScreen"));
    setProperty("page", true);
    // build() has to come before the timer is started: it creates m_fade, which goToMain() uses
    // without a null check.
    build();

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &SplashScreen::goToMain);
    m_timer->start(handOverMs);
}

// A damaged optional file takes its screens away; said here, once, so that
// the user does not look for them in vain.
void SplashScreen::addOptionalFileNotice(QVBoxLayout *layout, QWidget *column)
{
    const auto &problems = m_context.repository.optionalFileProblems();
    if (problems.empty())
        return;
    // The lambda holds its own copy of the problems, so the text can be composed again after this
    // function has returned. Two problems give two messages with a blank line between them.
    const auto text = [problems](Language language) {
        QStringList lines;
        for (const auto &problem : problems)
            lines << texts::shell::optionalFileUnreadable.in(language, problem.fileName, problem.reason);
        return lines.join(u"\n\n");
    };
    QLabel *notice = ui::label(m_context.env(), text, typography::Role::bodySmall, column);
    notice->setObjectName(QStringLiteral("optionalFileNotice"));
    notice->setAlignment(Qt::AlignCenter);
    notice->setWordWrap(true);
    // File names and reasons are shown literally; with automatic detection, a reason containing
    // something like <b> could be taken for rich text.
    notice->setTextFormat(Qt::PlainText);
    ui::setTextColor(notice, palette::caution);
    notice->setContentsMargins(96, 0, 96, 0);
    layout->addSpacing(12);
    layout->addWidget(notice);
}

// The language is fixed to Spanish and the result is a finished string, so the version line stays
// the same whatever language the user picks.
QString SplashScreen::versionText()
{
    return texts::shell::version.in(Language::es);
}

void SplashScreen::build()
{
    const AppConfig &config = m_context.repository.appConfig();
    const UiEnvironment env = m_context.env();
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);

    auto *column = new QWidget;
    column->setObjectName(QStringLiteral("splashColumn"));
    column->setProperty("page", true);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(32, 32, 32, 32);
    layout->setSpacing(14);
    // This stretch and its twin at the end share the spare height equally, which centres the
    // content; when the content is taller than the window, both shrink to nothing and the scroll
    // area takes over.
    layout->addStretch(1);

    // The breeder's logo; if it fails, the product logo; else no image.
    QPixmap logo = loadAssetImage(m_context.assets, config.orgLogoAsset());
    // In this fallback the same product image appears twice on the screen, here 220 high and again
    // 64 high under the divider.
    if (logo.isNull())
        logo = loadAssetImage(m_context.assets, config.sorvaneLogoAsset());
    if (!logo.isNull()) {
        QLabel *image = imageLabel(logo, 220, column);
        image->setObjectName(QStringLiteral("splashLogo"));
        layout->addWidget(image);
    }
    if (!config.organisationName.isEmpty()) {
        QLabel *name = ui::label(env, config.organisationName, typography::Role::display, column);
        name->setObjectName(QStringLiteral("organisationName"));
        name->setAlignment(Qt::AlignCenter);
        name->setWordWrap(true);
        ui::setTextColor(name, palette::white);
        layout->addWidget(name);
    }
    QLabel *subtitle = ui::label(env, texts::shell::geneticDecisionSupport, typography::Role::headline, column);
    subtitle->setObjectName(QStringLiteral("splashSubtitle"));
    subtitle->setAlignment(Qt::AlignCenter);
    ui::setRole(subtitle, env, typography::Role::headline, QFont::Normal);
    ui::setMuted(subtitle);
    layout->addWidget(subtitle);

    auto *rule = ui::divider(column);
    // env is captured by value because the callback outlives this function's local variable.
    live::onTextScale(rule, env, [rule, env] { rule->setFixedWidth(env.scaled(260)); });
    layout->addWidget(rule, 0, Qt::AlignHCenter);

    const QPixmap mark = loadAssetImage(m_context.assets, config.sorvaneLogoAsset());
    if (!mark.isNull()) {
        QLabel *image = imageLabel(mark, 64, column);
        image->setObjectName(QStringLiteral("productLogo"));
        layout->addWidget(image);
    } else {
        QLabel *word =
            ui::coloredLabel(env, texts::shell::productWord, typography::Role::headline, palette::brandGreen, column);
        word->setObjectName(QStringLiteral("productWord"));
        word->setAlignment(Qt::AlignCenter);
        live::onTextScale(word, env, [word, env] {
            // The font is made afresh from the current scale each time, so the letter spacing has
            // to be set again with it.
            QFont f = typography::font(typography::Role::wordmark, env.scale());
            f.setLetterSpacing(QFont::AbsoluteSpacing, 1);
            word->setFont(f);
        });
        layout->addWidget(word);
    }
    QLabel *powered = ui::label(env, texts::shell::poweredBy, typography::Role::subtitle, column);
    powered->setAlignment(Qt::AlignCenter);
    ui::setRole(powered, env, typography::Role::subtitle, QFont::Normal);
    ui::setMuted(powered);
    layout->addWidget(powered);
    QLabel *version = ui::label(env, versionText(), typography::Role::bodySmall, column);
    version->setObjectName(QStringLiteral("versionText"));
    version->setAlignment(Qt::AlignCenter);
    ui::setTextColor(version, palette::darkGrey);
    layout->addWidget(version);
    addOptionalFileNotice(layout, column);
    layout->addStretch(1);
    scroll->setWidget(column);

    // The effect sits on the column, so everything in it fades as one. Opacity starts at 0 before
    // the first paint, so the content does not flash up ahead of the animation. InQuad squares the
    // elapsed fraction: after 400 of the 800 ms the opacity is 0.25, not 0.5.
    auto *effect = new QGraphicsOpacityEffect(column);
    effect->setOpacity(0);
    column->setGraphicsEffect(effect);
    m_fade = new QPropertyAnimation(effect, "opacity", this);
    m_fade->setDuration(kFadeMs);
    m_fade->setStartValue(0.0);
    m_fade->setEndValue(1.0);
    m_fade->setEasingCurve(QEasingCurve::InQuad);
    m_fade->start();
}

// The flag is set before the signal goes out, so a second press, or a call made from within a
// receiver, returns at once. Stopping the timer cancels the pending automatic hand-over. Stopping
// the fade leaves the opacity where it was: a press at 400 ms freezes the column at about 0.25.
void SplashScreen::goToMain()
{
    if (m_handedOver)
        return;
    m_handedOver = true;
    m_timer->stop();
    m_fade->stop();
    emit finished();
}

// Any mouse button counts, and the press may come before the fade has ended.
void SplashScreen::mousePressEvent(QMouseEvent *)
{
    goToMain();
}

} // namespace sorvane
