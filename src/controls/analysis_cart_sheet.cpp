#include "controls/analysis_cart_sheet.h"

#include "app/app_context.h"
#include "controls/ui_helpers.h"
#include "theme/colors.h"
#include "theme/icons.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace sorvane {

AnalysisCartSheet::AnalysisCartSheet(AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("analysisCartSheet"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(20, 4, 20, 20);
    m_layout->setSpacing(10);
    connect(&m_context.cart, &AnalysisCartService::changed, this, &AnalysisCartSheet::rebuild);
    connect(&m_context.textScale, &TextScaleService::changed, this, &AnalysisCartSheet::rebuild);
    rebuild();
}

void AnalysisCartSheet::rebuild()
{
    ui::clearLayout(m_layout);
    const AnalysisCartService &cart = m_context.cart;

    // The cart's own texts are Spanish in both languages.
    auto *header = new QHBoxLayout;
    QLabel *title = ui::label(QStringLiteral("Para analizar"), typography::Role::subtitle, this);
    title->setStyleSheet(QStringLiteral("font-weight: 700;"));
    header->addWidget(title);
    header->addStretch(1);
    if (!cart.isEmpty()) {
        QPushButton *clear = ui::button(QStringLiteral("Vaciar"), "text", this);
        clear->setObjectName(QStringLiteral("clearCartButton"));
        connect(clear, &QPushButton::clicked, &m_context.cart, &AnalysisCartService::clear);
        header->addWidget(clear);
    }
    m_layout->addLayout(header);

    if (cart.isEmpty()) {
        QLabel *empty = ui::paragraph(
            QStringLiteral("Todavia no agregaste ningun animal. Tocá el \"+\" junto a un nombre que no tenga ficha "
                           "(no genotipado) para agregarlo aca."),
            typography::Role::bodySmall, this);
        empty->setObjectName(QStringLiteral("emptyCartText"));
        empty->setAlignment(Qt::AlignCenter);
        ui::setMuted(empty);
        m_layout->addSpacing(12);
        m_layout->addWidget(empty);
        m_layout->addSpacing(12);
        return;
    }

    for (const AnalysisCartEntry &entry : cart.entries()) {
        auto *row = new QHBoxLayout;
        auto *texts = new QVBoxLayout;
        texts->setSpacing(1);
        texts->addWidget(ui::label(entry.name, typography::Role::body, this));
        if (!entry.note.isEmpty()) {
            QLabel *note = ui::mutedLabel(entry.note, typography::Role::caption, this);
            note->setWordWrap(true);
            texts->addWidget(note);
        }
        row->addLayout(texts, 1);
        auto *remove = new QToolButton(this);
        remove->setObjectName(QStringLiteral("removeFromCart"));
        remove->setIcon(makeIcon(Icon::close, color::qt(color::muted), 18));
        remove->setCursor(Qt::PointingHandCursor);
        const QString name = entry.name;
        connect(remove, &QToolButton::clicked, this, [this, name] { m_context.cart.remove(name); });
        row->addWidget(remove, 0, Qt::AlignVCenter);
        m_layout->addLayout(row);
    }

    QPushButton *exportButton =
        ui::button(QStringLiteral("Exportar lista (%1)").arg(cart.size()), "filled", this);
    exportButton->setObjectName(QStringLiteral("exportCartButton"));
    exportButton->setIcon(makeIcon(Icon::share, color::qt(color::onSurface), 18));
    connect(exportButton, &QPushButton::clicked, this, &AnalysisCartSheet::share);
    m_layout->addSpacing(6);
    m_layout->addWidget(exportButton);
}

void AnalysisCartSheet::share()
{
    const QUrl link = m_context.cart.shareUrl();
    // Without a mail program the list only reaches the diagnostic output; the cart stays as it is.
    if (!QDesktopServices::openUrl(link))
        qWarning().noquote() << "Failed to launch" << link.toString(QUrl::FullyEncoded);
}

} // namespace sorvane
