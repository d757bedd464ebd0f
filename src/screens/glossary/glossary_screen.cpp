/*
 * Builds the glossary page once and afterwards only shows, hides and expands what it built. Typed
 * text reaches onSearchEdited, which stores the trimmed query and calls applyQuery; that compares
 * each tile's entry in the current language with the query and sets the visibility of tiles,
 * section boxes and the no-match label. A language change runs applyQuery too. m_expanded records
 * choices by entry id and overrides a default that depends on whether a query is set. Both paths
 * hold a LayoutBatch, so the column is laid out once when the pass ends.
 */
#include "screens/glossary/glossary_screen.h"

#include "services/app_context.h"
#include "services/navigator.h"
#include "controls/accessible_name.h"
#include "controls/scroll_column.h"
#include "controls/title_bar.h"
#include "controls/ui_helpers.h"
#include "l10n/glossary.h"
#include "l10n/texts/glossary_screen_texts.h"
#include "l10n/texts/priority_texts.h"
#include "screens/priority/genotyping_priority_screen.h"
#include "screens/glossary/glossary_sections.h"
#include "screens/glossary/glossary_tile.h"
#include "screens/glossary/layout_batch.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/metrics.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace sorvane {

namespace {

// The caller passes the query already in lower case, because only the entry's own texts are
// lowered here: "tcs" finds the id "TCS", but "TCS" would not. The reliability text is not
// searched.
bool matches(const PhenotypeInfo &entry, const QString &lowerQuery)
{
    if (lowerQuery.isEmpty())
        return true;
    for (const QString *text : {&entry.id, &entry.title, &entry.whatItIs, &entry.whatItMeasures}) {
        if (text->toLower().contains(lowerQuery))
            return true;
    }
    return false;
}

// The card that opens the genotyping priority list.
class PriorityCard : public QFrame
{
public:
    PriorityCard(AppContext &context, QWidget *parent)
        : QFrame(parent)
        , m_context(context)
    {
        const UiEnvironment env = context.env();
        setObjectName(QStringLiteral("genotypingCard"));
        setProperty("card", true);
        setProperty("clickable", true);
        setCursor(Qt::PointingHandCursor);
        // Strong focus lets both Tab and a click focus the card; without it keyPressEvent would
        // get no keys.
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_Hover);
        live::setAccessibleName(this, env, texts::priority::title);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(metrics::headCardPadding);
        auto *icon = new QLabel(this);
        icon->setPixmap(makeIcon(Icon::listCheck, palette::qt(palette::primary), 26).pixmap(26, 26));
        row->addWidget(icon);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(ui::label(env, texts::priority::title, typography::Role::subtitle, this));
        QLabel *subtitle =
            ui::wrappedLabel(env, texts::glossaryScreen::priorityCardSubtitle, typography::Role::bodySmall, this);
        subtitle->setProperty("muted", true);
        texts->addWidget(subtitle);
        row->addLayout(texts, 1);
        auto *chevron = new QLabel(this);
        chevron->setPixmap(makeIcon(Icon::chevronRight, palette::qt(palette::muted), 20).pixmap(20, 20));
        row->addWidget(chevron);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            open();
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        const int key = event->key();
        // Enter on the number pad arrives with KeypadModifier set, so that bit is masked out
        // before testing. Ctrl+Enter still leaves a bit over and goes to the base class.
        const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
        if (plain && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter))
            open();
        else
            QFrame::keyPressEvent(event);
    }
    // Each opening creates a new page, without a parent, and hands it straight to the navigator.
    void open() { m_context.navigator.pushPage(new GenotypingPriorityScreen(m_context)); }

private:
    AppContext &m_context;
};

// Shows or hides a widget only when that changes something. A widget nobody has
// hidden shows with its parent anyway; setting it visible again would lay it out
// at once, which for every tile of a screen not yet shown is wasted work.
void setShown(QWidget *widget, bool shown)
{
    // isHidden() is also true for a child that has not been shown yet, so the explicit flag is
    // needed to tell the two apart. For a new tile this is false: shown = true then does nothing,
    // while shown = false hides it. Once hidden it is true, and shown = true brings it back.
    const bool hiddenOnPurpose = widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->isHidden();
    if (hiddenOnPurpose == shown)
        widget->setVisible(shown);
}

} // namespace

GlossaryScreen::GlossaryScreen(AppContext &context, bool asPage, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
{
    const UiEnvironment env = context.env();
    setObjectName(QStringLiteral("glossaryScreen"));
    setProperty("page", true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_titleBar = new TitleBar(env, this);
    m_titleBar->setTitle(texts::glossaryScreen::title);
    if (asPage) {
        m_titleBar->setBackVisible(true);
        connect(m_titleBar, &TitleBar::backRequested, this, [this] { m_context.navigator.closePage(this); });
    }
    m_titleBar->addStandardActions();
    layout->addWidget(m_titleBar);

    // The search stays above the list while the list scrolls.
    QWidget *searchRow = ui::contentRow(this, 12, 4);
    m_search = new QLineEdit(searchRow);
    m_search->setObjectName(QStringLiteral("glossarySearch"));
    m_search->setClearButtonEnabled(true);
    live::nameClearButton(m_search, env);
    m_search->addAction(makeIcon(Icon::search, palette::qt(palette::muted), 16), QLineEdit::LeadingPosition);
    ui::setRole(m_search, env, typography::Role::body);
    live::setPlaceholder(m_search, env, texts::glossaryScreen::searchHint);
    // textChanged also fires for the clear button and for setText(), so every way of changing the
    // text takes the same path.
    connect(m_search, &QLineEdit::textChanged, this, &GlossaryScreen::onSearchEdited);
    layout->addWidget(ui::placeInRow(searchRow, m_search));

    auto *scroll = new ScrollColumn(metrics::contentWidth, this);
    layout->addWidget(scroll, 1);
    m_scroll = scroll;
    QWidget *body = scroll->body();
    QVBoxLayout *column = scroll->column();
    column->setSpacing(8);
    column->addWidget(new PriorityCard(m_context, body));

    for (const GlossarySection &section : glossarySections()) {
        Section built;
        built.box = new QWidget(body);
        auto *box = new QVBoxLayout(built.box);
        box->setContentsMargins(0, 8, 0, 0);
        box->setSpacing(8);
        const Text title = section.title;
        // The heading gets a function instead of a finished string, so the upper-casing applies to
        // the wording of whichever language it is called with.
        QLabel *heading = ui::coloredLabel(
            env, [title](Language language) { return title.in(language).toUpper(); }, typography::Role::label,
            palette::accentGold, built.box);
        heading->setObjectName(QStringLiteral("section_") + section.key);
        box->addWidget(heading);
        for (const QString &id : section.ids) {
            // An id without an entry in the language at construction gets no tile, and later
            // passes walk only the tiles collected here.
            if (!glossaryEntry(env.language(), id))
                continue;
            auto *tile = new GlossaryTile(env, id, false, built.box);
            // The tile emits toggled for a click or key press, not for setExpanded(), so only the
            // user's own choices are recorded here. The id is captured by value because the loop
            // variable is gone when the signal arrives.
            connect(tile, &GlossaryTile::toggled, this, [this, id](bool expanded) { m_expanded.insert(id, expanded); });
            box->addWidget(tile);
            built.tiles.push_back(tile);
        }
        column->addWidget(built.box);
        // The section is copied into the list, so this comes after its tiles are collected. The
        // pointers do not own anything: the box is the tiles' parent and deletes them.
        m_sections.push_back(built);
    }
    m_noMatches = ui::mutedLabel(env, texts::glossaryScreen::noTermMatches, typography::Role::body, body);
    m_noMatches->setObjectName(QStringLiteral("noTermMatches"));
    m_noMatches->setAlignment(Qt::AlignCenter);
    m_noMatches->setContentsMargins(0, 24, 0, 0);
    column->addWidget(m_noMatches);
    // The stretch takes up spare height, which keeps the few remaining cards at the top when a
    // search hides the rest.
    column->addStretch(1);

    // The search runs over the texts of the current language.
    live::onLanguage(this, env, [this] {
        // The callback uses m_sections and m_noMatches, so it is registered after both are set.
        // The batch must be a named local: its destructor does the layout, after applyQuery has
        // returned.
        const LayoutBatch batch(m_scroll);
        applyQuery();
    });
}

bool GlossaryScreen::isExpanded(const QString &id) const
{
    // A recorded choice wins over the default. With "CS" typed and nothing recorded the tile
    // counts as open; once the user closes it, the stored false is returned instead.
    return m_expanded.value(id, !m_query.isEmpty());
}

void GlossaryScreen::setExpanded(const QString &id, bool expanded)
{
    // The choice is stored here because the tile's setExpanded() emits no signal that would do it.
    // It is kept even when no tile has this id.
    m_expanded.insert(id, expanded);
    for (const Section &section : m_sections) {
        for (GlossaryTile *tile : section.tiles) {
            if (tile->infoId() == id)
                tile->setExpanded(expanded);
        }
    }
}

void GlossaryScreen::onSearchEdited(const QString &text)
{
    // Trimming first means that going from "CS" to "CS " ends at the comparison below, with no
    // pass over the tiles.
    const QString query = text.trimmed();
    if (query == m_query)
        return;
    // Tiles take their starting state again when the search turns empty or non-empty.
    const bool restart = query.isEmpty() != m_query.isEmpty();
    // Going from "" to "C" drops the recorded choices, so that all tiles open; going from "C" to
    // "CS" keeps them, so a tile closed during the search stays closed.
    if (restart)
        m_expanded.clear();
    // applyQuery and isExpanded both read m_query, so it has to change before either is called.
    m_query = query;
    // The batch lives until the function returns and so covers the expanding below as well as the
    // showing and hiding.
    const LayoutBatch batch(m_scroll);
    applyQuery();
    if (restart) {
        for (const Section &section : m_sections) {
            for (GlossaryTile *tile : section.tiles)
                tile->setExpanded(isExpanded(tile->infoId()));
        }
    }
}

void GlossaryScreen::applyQuery()
{
    const QString lowerQuery = m_query.toLower();
    const Language language = m_context.locale.language();
    bool any = false;
    for (const Section &section : m_sections) {
        bool sectionShown = false;
        for (GlossaryTile *tile : section.tiles) {
            const PhenotypeInfo *entry = glossaryEntry(language, tile->infoId());
            // An entry missing in the current language hides its tile, whatever the query is.
            const bool shown = entry && matches(*entry, lowerQuery);
            setShown(tile, shown);
            sectionShown = sectionShown || shown;
        }
        // The box also holds the heading, so a section without matches disappears as a whole.
        setShown(section.box, sectionShown);
        any = any || sectionShown;
    }
    setShown(m_noMatches, !any);
}

} // namespace sorvane
