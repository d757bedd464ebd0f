#include "screens/priority/genotyping_priority_screen.h"

#include "services/app_context.h"
#include "services/navigator.h"
#include "controls/export_delivery.h"
#include "controls/info_buttons.h"
#include "controls/painted_list.h"
#include "controls/title_bar.h"
#include "controls/ui_helpers.h"
#include "data/horse_repository.h"
#include "l10n/texts/priority_texts.h"
#include "models/genotyping_priority.h"
#include "screens/priority/priority_list_model.h"
#include "screens/priority/priority_row_delegate.h"
#include "theme/colors.h"
#include "theme/icons.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace sorvane {

GenotypingPriorityScreen::GenotypingPriorityScreen(AppContext &context, FolderLookup exportFolders, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_exportFolders(std::move(exportFolders))
{
    const UiEnvironment env = context.env();
    setObjectName(QStringLiteral("genotypingPriorityScreen"));
    setProperty("page", true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_titleBar = new TitleBar(env, this);
    m_titleBar->setTitle(texts::priority::title);
    m_titleBar->setBackVisible(true);
    connect(m_titleBar, &TitleBar::backRequested, this, [this] { m_context.navigator.closePage(this); });
    m_titleBar->addTitleWidget(
        new GlossaryButton(env, context.navigator, QStringLiteral("genotyping_priority"), color::muted, 18, this));
    m_titleBar->addStandardActions();
    layout->addWidget(m_titleBar);

    // Read at most once per process; a later page shows the same data at once.
    m_priority = context.repository.loadGenotypingPriority();
    if (!m_priority || m_priority->rows.empty()) {
        QLabel *none = ui::mutedLabel(env, texts::priority::notIncluded, typography::Role::body, this);
        none->setObjectName(QStringLiteral("priorityNotIncluded"));
        none->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        none->setWordWrap(true);
        layout->addWidget(ui::contentRow(none, this, 80, 0));
        layout->addStretch(1);
        return;
    }

    m_exportButton = ui::button(env, QString(), "filled", this);
    m_exportButton->setObjectName(QStringLiteral("exportCsvButton"));
    connect(m_exportButton, &QPushButton::clicked, this, &GenotypingPriorityScreen::exportCsv);
    m_titleBar->addAction(m_exportButton);
    live::onLanguage(m_exportButton, env, [this] { updateExportButton(); });

    const int count = int(m_priority->rows.size());
    const QString recentYears = m_priority->recentYears;
    const QString refYear = m_priority->refYear;
    QLabel *header = ui::paragraph(
        env,
        [count, recentYears, refYear](Language l) {
            return texts::priority::header.in(l, QString::number(count), recentYears, refYear);
        },
        typography::Role::bodySmall, this);
    header->setObjectName(QStringLiteral("priorityHeader"));
    ui::setMuted(header);
    layout->addWidget(ui::contentRow(header, this, 12, 8));

    m_model = new PriorityListModel(*m_priority, env, this);
    // The list may hold a million cards: each is measured when it comes into sight.
    m_list = paintedList::create(
        this, paintedList::Setup(QStringLiteral("priorityList"), paintedList::Rows::inSight).withPaddingTop(4));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new PriorityRowDelegate(*m_model, env, m_list));
    layout->addWidget(m_list, 1);
}

GenotypingPriorityScreen::~GenotypingPriorityScreen()
{
    *m_alive = false;
}

void GenotypingPriorityScreen::updateExportButton()
{
    if (!m_exportButton)
        return;
    const Language language = m_context.locale.language();
    ui::setEnabledKeepingFocus(m_exportButton, !m_exporting);
    m_exportButton->setText((m_exporting ? texts::priority::exporting : texts::priority::exportCsv).in(language));
    m_exportButton->setIcon(makeIcon(Icon::download, color::qt(m_exporting ? color::muted : color::onSurface), 18));
}

void GenotypingPriorityScreen::exportCsv()
{
    if (m_exporting || !m_priority)
        return;
    m_exporting = true;
    updateExportButton();
    whenDelivered(
        this, m_alive,
        StructureExport::deliverInBackground(m_priority->csv(), m_priority->exportFileName(), m_exportFolders),
        [this](const DeliveryOutcome &outcome) {
            m_exporting = false;
            updateExportButton();
            m_context.navigator.showMessage(deliveryMessage(outcome, m_context.locale.language()));
            emit exportFinished(outcome.ok());
        });
}

} // namespace sorvane
