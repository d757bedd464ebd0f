/*
 * Builds a page that shows a fixed title and, below it, the text passed in. An outer layout holds
 * a scroll area that fills the page, and the scrolled body holds both labels, so a text longer
 * than the window can still be read.
 */
#include "app/error_page.h"

#include "l10n/texts/shell_texts.h"
#include "theme/colors.h"
#include "theme/typography.h"

#include <QFontDatabase>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace sorvane {

ErrorPage::ErrorPage(const QString &text, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("errorPage"));
    setProperty("page", true);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    // The body takes the width of the view, which lets the wrapped text reflow when the window is
    // resized.
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);

    auto *body = new QWidget;
    body->setProperty("page", true);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(40, 40, 40, 40);
    layout->setSpacing(16);
    // Shown before the language and text-size services exist: both languages at once, at scale 1.
    auto *title = new QLabel(texts::shell::startFailed.in(Language::es), body);
    title->setFont(typography::font(typography::Role::headline, 1.0));
    title->setStyleSheet(QStringLiteral("color: %1;").arg(palette::css(palette::bad)));
    layout->addWidget(title);

    auto *details = new QLabel(text, body);
    details->setObjectName(QStringLiteral("errorText"));
    // Characters such as "<" in the message appear as they are and are not read as markup.
    details->setTextFormat(Qt::PlainText);
    details->setWordWrap(true);
    details->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPixelSize(qRound(typography::style(typography::Role::body).size));
    details->setFont(mono);
    layout->addWidget(details);
    // Takes up the spare height, so a short text stays under the title.
    layout->addStretch(1);
    scroll->setWidget(body);
}

} // namespace sorvane
