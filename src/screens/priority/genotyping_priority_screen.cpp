/*
 * Builds the page that lists the animals to genotype and exports the same data as CSV. The
 * constructor loads the priority data from the repository and stops early with a plain notice when
 * there are no rows. Otherwise it adds the export button, a header line with the row count, and a
 * list whose rows come from PriorityListModel and whose cards are drawn by PriorityRowDelegate.
 * Model, header and export all draw on the object behind m_priority.
 */
#include "screens/priority/genotyping_priority_screen.h"

#include "services/app_context.h"
#include "services/navigator.h"
#include "controls/export_action.h"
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
        new GlossaryButton(env, context.navigator, QStringLiteral("genotyping_priority"), palette::muted, 18, this));
    m_titleBar->addStandardActions();
    layout->addWidget(m_titleBar);
    // Created before the early return below, because isExporting() and exportCsv() dereference
    // m_export even on a page without rows.
    m_export = new ExportAction(env, context.navigator, this);
    connect(m_export, &ExportAction::finished, this, &GenotypingPriorityScreen::exportFinished);

    // Read at most once per process; a later page shows the same data at once.
    m_priority = context.repository.loadGenotypingPriority();
    // Returning here leaves m_list and m_model null, so callers of list() and model() must expect
    // null. The export button is not added either.
    if (!m_priority || m_priority->rows.empty()) {
        QWidget *noneRow = ui::contentRow(this, 80, 0);
        QLabel *none = ui::mutedLabel(env, texts::priority::notIncluded, typography::Role::body, noneRow);
        none->setObjectName(QStringLiteral("priorityNotIncluded"));
        none->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        none->setWordWrap(true);
        layout->addWidget(ui::placeInRow(noneRow, none));
        layout->addStretch(1);
        return;
    }

    QPushButton *exportButton = m_export->addCsvButton(this);
    connect(exportButton, &QPushButton::clicked, this, &GenotypingPriorityScreen::exportCsv);
    m_titleBar->addAction(exportButton);

    const int count = int(m_priority->rows.size());
    // Copied into locals so that the header's function can hold them by value: it may be called
    // again for another language after the constructor has returned.
    const QString recentYears = m_priority->recentYears;
    const QString refYear = m_priority->refYear;
    QWidget *headerRow = ui::contentRow(this, 12, 8);
    QLabel *header = ui::paragraph(
        env,
        [count, recentYears, refYear](Language l) {
            return texts::priority::header.in(l, QString::number(count), recentYears, refYear);
        },
        typography::Role::bodySmall, headerRow);
    header->setObjectName(QStringLiteral("priorityHeader"));
    ui::setMuted(header);
    layout->addWidget(ui::placeInRow(headerRow, header));

    // The model comes before the delegate, which is handed a reference to it. The model in turn
    // refers to *m_priority without copying the rows.
    m_model = new PriorityListModel(*m_priority, env, this);
    // The list may hold a million cards: each is measured when it comes into sight.
    m_list = paintedList::create(
        this, paintedList::Setup(QStringLiteral("priorityList"), paintedList::Rows::inSight).withPaddingTop(4));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new PriorityRowDelegate(*m_model, env, m_list));
    layout->addWidget(m_list, 1);
}

bool GenotypingPriorityScreen::isExporting() const
{
    return m_export->isRunning();
}

void GenotypingPriorityScreen::exportCsv()
{
    // A request during a running export is dropped, not queued. The second test covers a data set
    // for which the repository returned null.
    if (!m_export->isRunning() && m_priority)
        m_export->deliver(m_priority->csv(), m_priority->exportFileName(), m_exportFolders);
}

} // namespace sorvane
