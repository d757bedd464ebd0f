/*
 * Shows the list of horses to genotype as a column of cards and exports it as CSV. The list is
 * loaded once in the constructor; refresh then rebuilds the title, the button text and the cards
 * from it whenever the language or the text scale changes. An export runs in the background and
 * reports back through a future watcher. The m_exporting flag ties the two paths together: it
 * blocks a second export and decides how the button looks, even if a refresh happens midway.
 */
#include "screens/genotyping_priority_screen.h"

#include "app/app_context.h"
#include "app/navigator.h"
#include "controls/chips.h"
#include "controls/flow_layout.h"
#include "controls/info_buttons.h"
#include "controls/scroll_column.h"
#include "controls/title_bar.h"
#include "controls/ui_helpers.h"
#include "data/horse_repository.h"
#include "models/genotyping_priority.h"
#include "theme/colors.h"
#include "theme/icons.h"

#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sorvane {

GenotypingPriorityScreen::GenotypingPriorityScreen(AppContext &context, FolderLookup exportFolders, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_exportFolders(std::move(exportFolders))
{
    setObjectName(QStringLiteral("genotypingPriorityScreen"));
    setProperty("page", true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_titleBar = new TitleBar(this);
    m_titleBar->setBackVisible(true);
    connect(m_titleBar, &TitleBar::backRequested, this, [this] { m_context.navigator.closePage(this); });
    m_titleBar->addTitleWidget(new GlossaryButton(context, QStringLiteral("genotyping_priority"), color::muted, 18, this));
    m_titleBar->addStandardActions(context, false);
    layout->addWidget(m_titleBar);

    // Read at most once per process; a later page shows the same data at once.
    m_priority = context.repository.loadGenotypingPriority();
    // The button exists only for a list with rows. In the other case the pointer stays null, and
    // updateExportButton returns at once.
    if (m_priority && !m_priority->rows.empty()) {
        // Created without text; refresh at the end of the constructor fills it in through
        // updateExportButton.
        m_exportButton = ui::button(QString(), "filled", this);
        m_exportButton->setObjectName(QStringLiteral("exportCsvButton"));
        connect(m_exportButton, &QPushButton::clicked, this, &GenotypingPriorityScreen::exportCsv);
        m_titleBar->addAction(m_exportButton);
    }

    m_scroll = new ScrollColumn(920, this);
    layout->addWidget(m_scroll, 1);
    connect(&context.locale, &LocaleService::changed, this, &GenotypingPriorityScreen::refresh);
    connect(&context.textScale, &TextScaleService::changed, this, &GenotypingPriorityScreen::refresh);
    // The first fill. It writes to the title bar and the scroll column, so both must have been
    // created before this call.
    refresh();
}

// Clears the flag that the export callback shares. The callback holds its own shared pointer to
// it, so the flag can still be read after the page is gone. A running export is not cancelled
// here.
GenotypingPriorityScreen::~GenotypingPriorityScreen()
{
    *m_alive = false;
}

// Sets the enabled state, text and icon together from m_exporting. It is called when an export
// starts, when it ends and on a refresh, so a language change during an export gives the
// translated "Exporting…" and not the idle label.
void GenotypingPriorityScreen::updateExportButton()
{
    if (!m_exportButton)
        return;
    m_exportButton->setEnabled(!m_exporting);
    m_exportButton->setText(m_exporting ? m_context.t(u"Exportando…", u"Exporting…")
                                        : m_context.t(u"Exportar CSV", u"Export CSV"));
    m_exportButton->setIcon(makeIcon(Icon::download, color::qt(m_exporting ? color::muted : color::onSurface), 18));
}

void GenotypingPriorityScreen::refresh()
{
    m_titleBar->setTitle(m_context.t(u"Caballos a genotipar", u"Horses to genotype"));
    updateExportButton();
    QVBoxLayout *column = m_scroll->column();
    // The old widgets must go first, or a language change would add a second set of cards below
    // the first.
    ui::clearLayout(column);

    // The same test as for the export button in the constructor, so this message and the button do
    // not appear together.
    if (!m_priority || m_priority->rows.empty()) {
        QLabel *none = ui::mutedLabel(
            m_context.t(u"La lista de prioridad de genotipado no esta incluida en esta version de la app.",
                        u"The genotyping priority list is not included in this version of the app."),
            typography::Role::body, m_scroll->body());
        none->setObjectName(QStringLiteral("priorityNotIncluded"));
        none->setAlignment(Qt::AlignCenter);
        none->setWordWrap(true);
        column->addSpacing(80);
        column->addWidget(none);
        column->addStretch(1);
        return;
    }

    const QString count = QString::number(m_priority->rows.size());
    // The two languages have complete sentences of their own, sharing just the count and the
    // years. A language other than English gets the Spanish one.
    const bool english = m_context.language() == Language::en;
    const QString header =
        english ? count + QStringLiteral(" horses without DNA chip. (a) = offspring with career (PS); (c) = foals in the last ")
                      + m_priority->recentYears + QStringLiteral(" years (to ") + m_priority->refYear
                      + QStringLiteral("). Order = average of both positions.")
                : count + QStringLiteral(" caballos sin chip de ADN. (a) = hijos con carrera (PS); (c) = potrillos en los ultimos ")
                      + m_priority->recentYears + QStringLiteral(" anos (hasta ") + m_priority->refYear
                      + QStringLiteral("). Orden = promedio de las dos posiciones.");
    QLabel *headerLabel = ui::paragraph(header, typography::Role::bodySmall, m_scroll->body());
    headerLabel->setObjectName(QStringLiteral("priorityHeader"));
    ui::setMuted(headerLabel);
    column->addWidget(headerLabel);
    for (const GenotypingPriorityRow &row : m_priority->rows)
        column->addWidget(rowCard(row));
    // Takes up the spare height, so that a short list stays at the top instead of spreading out.
    column->addStretch(1);
}

// Sizes are worked out from the scale at the time of the call and are not updated afterwards; a
// scale change reaches the cards because refresh creates them anew.
QWidget *GenotypingPriorityScreen::rowCard(const GenotypingPriorityRow &row)
{
    const double scale = m_context.scale();
    QFrame *card = ui::card(m_scroll->body());
    card->setObjectName(QStringLiteral("priorityCard"));
    auto *layout = new QHBoxLayout(card);
    layout->setContentsMargins(14, 12, 16, 12);
    layout->setSpacing(14);

    QLabel *rank = ui::label(row.text(PriorityColumn::rank), typography::Role::headline, card);
    // Gives the ranks a common width so that the names start at the same place on the cards: 44 at
    // scale 1.25 is 55 pixels. A wider number can still push its name to the right.
    rank->setMinimumWidth(qRound(44 * scale));
    rank->setAlignment(Qt::AlignCenter);
    ui::setTextColor(rank, color::good);
    layout->addWidget(rank);

    auto *middle = new QVBoxLayout;
    middle->setSpacing(4);
    QLabel *name = ui::label(row.text(PriorityColumn::name), typography::Role::subtitle, card);
    name->setObjectName(QStringLiteral("priorityName"));
    name->setStyleSheet(QStringLiteral("font-weight: 700;"));
    middle->addWidget(name);
    QStringList facts;
    // Empty values are left out before joining, so a horse with a sex but no birth value shows the
    // sex alone, without a loose separator.
    for (const PriorityColumn column : {PriorityColumn::sex, PriorityColumn::born}) {
        if (!row.text(column).isEmpty())
            facts << row.text(column);
    }
    if (!facts.isEmpty())
        middle->addWidget(ui::mutedLabel(facts.join(QStringLiteral(" · ")), typography::Role::bodySmall, card));

    auto *chips = new QWidget(card);
    auto *flow = new FlowLayout(chips, 6);
    const auto addChip = [&](const QString &text, quint32 tone) {
        auto *chip = new Chip(text, tone, scale, chips);
        chip->setRadius(6);
        flow->addWidget(chip);
    };
    // With 12 offspring and position 3 the English chip reads "(a) Offspring w/ PS 12 · #3". The
    // second chip is put together the same way from the recent foals and their position.
    addChip(QStringLiteral("(a) ") + m_context.t(u"Hijos con PS", u"Offspring w/ PS") + u' '
                + row.text(PriorityColumn::nProgenyPheno) + QStringLiteral(" · #") + row.text(PriorityColumn::rankA),
            color::cyanBlue);
    addChip(QStringLiteral("(c) ") + m_context.t(u"Potrillos recientes", u"Recent foals") + u' '
                + row.text(PriorityColumn::nRecentFoals) + QStringLiteral(" · #") + row.text(PriorityColumn::rankC),
            color::caution);
    // The row itself decides whether this third chip is shown; the first two are always there.
    if (row.showsTcChip())
        addChip(QStringLiteral("TC ") + row.text(PriorityColumn::nProgenyTc), color::good);
    middle->addWidget(chips);
    // The middle column takes the spare width, which keeps the score at the right edge.
    layout->addLayout(middle, 1);

    QLabel *score = ui::label(row.text(PriorityColumn::priorityScore), typography::Role::subtitle, card);
    score->setStyleSheet(QStringLiteral("font-weight: 700;"));
    layout->addWidget(score, 0, Qt::AlignVCenter);
    return card;
}

// Runs one export at a time: a call during an export, or without a list, does nothing. The flag is
// set before the job starts and cleared in the finished callback.
void GenotypingPriorityScreen::exportCsv()
{
    if (m_exporting || !m_priority)
        return;
    m_exporting = true;
    updateExportButton();
    auto *watcher = new QFutureWatcher<DeliveryOutcome>(this);
    // These locals are captured so that the callback can test the flag without reading a member of
    // the page, and can reach the navigator and the texts directly.
    const std::shared_ptr<bool> alive = m_alive;
    Navigator *navigator = &m_context.navigator;
    LocaleService *locale = &m_context.locale;
    // Connected before setFuture, so that a job that finishes very quickly cannot send its signal
    // unheard. The page is the receiver, so the connection ends with it.
    connect(watcher, &QFutureWatcher<DeliveryOutcome>::finished, this, [this, watcher, alive, navigator, locale] {
        // The result is copied out before the watcher is released. deleteLater is used because the
        // watcher is still sending the signal that runs this code.
        const DeliveryOutcome outcome = watcher->result();
        watcher->deleteLater();
        // Tested before any member of the page is touched.
        if (!*alive)
            return;
        m_exporting = false;
        updateExportButton();
        // The path is dereferenced only when ok() is true; on failure the error text is shown
        // instead.
        navigator->showMessage(outcome.ok() ? locale->t(u"Guardado: ", u"Saved: ") + *outcome.path
                                            : locale->t(u"No se pudo exportar: ", u"Export failed: ") + outcome.error);
        // Sent last, with the button already restored and nothing of the page used afterwards, so
        // a listener may close the page.
        emit exportFinished(outcome.ok());
    });
    // The CSV text and the file name are produced here, on the calling thread, before the
    // background job starts.
    watcher->setFuture(
        StructureExport::deliverInBackground(m_priority->csv(), m_priority->exportFileName(), m_exportFolders));
}

} // namespace sorvane
