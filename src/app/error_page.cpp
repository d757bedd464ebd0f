#include "app/error_page.h"

#include "controls/ui_helpers.h"
#include "theme/colors.h"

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
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);

    auto *body = new QWidget;
    body->setProperty("page", true);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(40, 40, 40, 40);
    layout->setSpacing(16);
    QLabel *title = ui::label(QStringLiteral("Sorvane could not start / Sorvane no pudo iniciar"),
                              typography::Role::headline, body);
    ui::setTextColor(title, color::bad);
    layout->addWidget(title);

    QLabel *details = ui::paragraph(text, typography::Role::body, body);
    details->setObjectName(QStringLiteral("errorText"));
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    details->setFont(mono);
    details->setStyleSheet(QStringLiteral("font-family: \"%1\";").arg(mono.family()));
    layout->addWidget(details);
    layout->addStretch(1);
    scroll->setWidget(body);
}

} // namespace sorvane
