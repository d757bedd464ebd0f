/*
 * Shows the cart's entries as a list and hands them over for sending. The sheet keeps no copy of
 * the entries: its buttons act on the shared cart service, whose changed signal makes rebuild()
 * throw the whole content away and lay it out again. Sharing tries the link opener first and falls
 * back to the clipboard.
 */
#include "controls/analysis_cart_sheet.h"

#include "services/navigator.h"
#include "controls/ui_helpers.h"
#include "l10n/texts/access_texts.h"
#include "l10n/texts/controls_texts.h"
#include "services/analysis_cart_service.h"
#include "theme/colors.h"
#include "theme/icons.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace sorvane {

bool openWithSystem(const QUrl &link)
{
    return QDesktopServices::openUrl(link);
}

AnalysisCartSheet::AnalysisCartSheet(const UiEnvironment &env, AnalysisCartService &cart, Navigator &navigator,
                                     LinkOpener openLink, QWidget *parent)
    : QWidget(parent)
    , m_env(env)
    , m_cart(cart)
    , m_navigator(navigator)
    , m_openLink(std::move(openLink))
{
    setObjectName(QStringLiteral("analysisCartSheet"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(20, 4, 20, 20);
    m_layout->setSpacing(10);
    // The list changes with the cart; the texts are Spanish in both languages and the fonts follow the scale.
    connect(&m_cart, &AnalysisCartService::changed, this, &AnalysisCartSheet::rebuild);
    // The first fill is done by hand, as changed reports only later changes; m_layout must already
    // exist.
    rebuild();
}

// Only m_layout survives from one run to the next, so no widget made here may be kept in a member.
// When a removal emits changed, this runs inside the clicked signal of the very button that was
// pressed, before its handler has returned.
void AnalysisCartSheet::rebuild()
{
    ui::clearLayout(m_layout);
    const AnalysisCartService &cart = m_cart;

    auto *header = new QHBoxLayout;
    QLabel *title = ui::label(m_env, texts::controls::cartTitle, typography::Role::subtitle, this);
    ui::setRole(title, m_env, typography::Role::subtitle, QFont::Bold);
    header->addWidget(title);
    header->addStretch(1);
    if (!cart.isEmpty()) {
        QPushButton *clear = ui::button(m_env, texts::controls::cartClear, "text", this);
        clear->setObjectName(QStringLiteral("clearCartButton"));
        connect(clear, &QPushButton::clicked, &m_cart, &AnalysisCartService::clear);
        header->addWidget(clear);
    }
    m_layout->addLayout(header);

    // An empty cart gets the title and a message only: the clear button was left out above, and
    // returning here leaves out the export button.
    if (cart.isEmpty()) {
        QLabel *empty = ui::paragraph(m_env, texts::controls::cartEmpty, typography::Role::bodySmall, this);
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
        texts->addWidget(ui::label(m_env, entry.name, typography::Role::body, this));
        if (!entry.note.isEmpty()) {
            QLabel *note = ui::mutedLabel(m_env, entry.note, typography::Role::caption, this);
            note->setWordWrap(true);
            texts->addWidget(note);
        }
        // The stretch gives the texts all the spare width, which keeps the remove buttons lined up
        // at the right edge.
        row->addLayout(texts, 1);
        auto *remove = new QToolButton(this);
        remove->setObjectName(QStringLiteral("removeFromCart"));
        remove->setIcon(makeIcon(Icon::close, palette::qt(palette::muted), 16));
        remove->setIconSize(QSize(16, 16));
        remove->setCursor(Qt::PointingHandCursor);
        live::setToolTip(remove, m_env, texts::access::removeFromCartTooltip);
        // The lambda needs its own copy of the name: entry is a reference into the cart's list and
        // may no longer be valid by the time of the click. The name is also what the cart removes
        // by, not the row's position.
        const QString name = entry.name;
        connect(remove, &QToolButton::clicked, this, [this, name] { m_cart.remove(name); });
        row->addWidget(remove, 0, Qt::AlignVCenter);
        m_layout->addLayout(row);
    }

    // The count is written into the text once, here; it stays right because each change of the
    // cart builds a new button.
    QPushButton *exportButton = ui::button(m_env, m_env.text(texts::controls::cartExport, cart.size()), "filled", this);
    exportButton->setObjectName(QStringLiteral("exportCartButton"));
    exportButton->setIcon(makeIcon(Icon::share, palette::qt(palette::onSurface), 18));
    connect(exportButton, &QPushButton::clicked, this, &AnalysisCartSheet::share);
    m_layout->addSpacing(6);
    m_layout->addWidget(exportButton);
}

// Whether the link was taken is all that is known here, so the cart is left as it is in both cases
// and emptying it remains up to the user. m_openLink must hold a function, since calling an empty
// std::function throws.
void AnalysisCartSheet::share()
{
    const QUrl link = m_cart.shareUrl();
    if (m_openLink(link))
        return;
    // Without a mail program the list is not lost: it goes to the clipboard, and the breeder is told so.
    qWarning().noquote() << "Failed to launch" << link.toString(QUrl::FullyEncoded);
    QGuiApplication::clipboard()->setText(m_cart.buildShareText());
    m_navigator.showMessage(texts::controls::cartNoMailProgram.in(m_env.language()));
}

} // namespace sorvane
