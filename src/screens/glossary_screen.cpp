/*
 * Keeps the title bar and search field for the life of the page and rebuilds everything below them
 * whenever the query, language, text scale or an expansion set from code changes. All these paths
 * end in refresh, which empties the results and adds the priority card, then the matching sections
 * or a no-match label. What must survive a rebuild is held outside the widgets, in m_query and
 * m_expanded. A tile's toggled signal only updates m_expanded and causes no rebuild.
 */
#include "screens/glossary_screen.h"

#include "app/app_context.h"
#include "app/navigator.h"
#include "controls/scroll_column.h"
#include "controls/title_bar.h"
#include "controls/ui_helpers.h"
#include "l10n/glossary.h"
#include "screens/genotyping_priority_screen.h"
#include "screens/glossary_sections.h"
#include "screens/glossary_tile.h"
#include "theme/colors.h"
#include "theme/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace sorvane {

namespace {

// Only the entry's side is lowered here, so the query must come in lower case. One hit in the id,
// the title or either of the two texts is enough; an empty query accepts every entry.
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
        // The card's texts are fixed in the language at construction. It still follows a language
        // change, because refresh creates a new card each time.
        setObjectName(QStringLiteral("genotypingCard"));
        setProperty("card", true);
        setCursor(Qt::PointingHandCursor);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(16, 14, 16, 14);
        auto *icon = new QLabel(this);
        icon->setPixmap(makeIcon(Icon::listCheck, color::qt(color::primary), 26).pixmap(26, 26));
        row->addWidget(icon);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(ui::label(context.t(u"Caballos a genotipar", u"Horses to genotype"),
                                   typography::Role::subtitle, this));
        QLabel *subtitle = ui::mutedLabel(context.t(u"Lista de prioridad de animales sin chip de ADN",
                                                    u"Priority list of herd animals without DNA chip"),
                                          typography::Role::bodySmall, this);
        subtitle->setWordWrap(true);
        texts->addWidget(subtitle);
        row->addLayout(texts, 1);
        auto *chevron = new QLabel(this);
        chevron->setPixmap(makeIcon(Icon::chevronRight, color::qt(color::muted), 20).pixmap(20, 20));
        row->addWidget(chevron);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            m_context.navigator.pushPage(new GenotypingPriorityScreen(m_context));
    }

private:
    // The card holds a reference, so the context must outlive it.
    AppContext &m_context;
};

} // namespace

GlossaryScreen::GlossaryScreen(AppContext &context, bool asPage, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("glossaryScreen"));
    setProperty("page", true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_titleBar = new TitleBar(this);
    if (asPage) {
        m_titleBar->setBackVisible(true);
        connect(m_titleBar, &TitleBar::backRequested, this, [this] { m_context.navigator.closePage(this); });
    }
    m_titleBar->addStandardActions(context, false);
    layout->addWidget(m_titleBar);

    m_scroll = new ScrollColumn(920, this);
    layout->addWidget(m_scroll, 1);
    // The field sits beside the results widget and not in it, so emptying m_results during a
    // search leaves the field and its cursor alone.
    m_search = new QLineEdit(m_scroll->body());
    m_search->setObjectName(QStringLiteral("glossarySearch"));
    m_search->setClearButtonEnabled(true);
    m_search->addAction(makeIcon(Icon::search, color::qt(color::muted), 18), QLineEdit::LeadingPosition);
    connect(m_search, &QLineEdit::textEdited, this, &GlossaryScreen::onSearchEdited);
    // textEdited covers typing only, while textChanged also reports changes made through
    // setText(). Typing fires both; whichever comes second finds the trimmed text equal to m_query
    // and does nothing.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.trimmed() != m_query)
            onSearchEdited(text);
    });
    m_scroll->column()->addWidget(m_search);
    auto *results = new QWidget(m_scroll->body());
    // The results have their own widget and layout, so refresh can empty them without touching the
    // search field or the stretch.
    m_results = new QVBoxLayout(results);
    m_results->setContentsMargins(0, 0, 0, 0);
    m_results->setSpacing(8);
    m_scroll->column()->addWidget(results);
    m_scroll->column()->addStretch(1);

    // A language change also has to renew the title and the placeholder, so it goes through
    // retranslate; a text scale change needs only the rebuild.
    connect(&context.locale, &LocaleService::changed, this, &GlossaryScreen::retranslate);
    connect(&context.textScale, &TextScaleService::changed, this, &GlossaryScreen::refresh);
    // This first call fills the page. It uses the title bar, the search field and m_results, so it
    // comes after all three are created.
    retranslate();
}

bool GlossaryScreen::isExpanded(const QString &id) const
{
    // Without a recorded choice a tile is open during a search and closed otherwise: an unknown id
    // gives false for an empty query and true for "FROH".
    return m_expanded.value(id, !m_query.isEmpty());
}

void GlossaryScreen::setExpanded(const QString &id, bool expanded)
{
    // The choice is stored before the rebuild because the new tiles read their state through
    // isExpanded.
    m_expanded.insert(id, expanded);
    refresh();
}

void GlossaryScreen::onSearchEdited(const QString &text)
{
    const QString query = text.trimmed();
    if (query == m_query)
        return;
    // Tiles take their starting state again when the search turns empty or non-empty.
    if (query.isEmpty() != m_query.isEmpty())
        m_expanded.clear();
    // refresh filters by m_query and isExpanded takes its default from it, so the new query is
    // stored first.
    m_query = query;
    refresh();
}

void GlossaryScreen::retranslate()
{
    m_titleBar->setTitle(m_context.t(u"Glosario", u"Glossary"));
    m_search->setPlaceholderText(m_context.t(u"Buscar un termino (CS, FROH, HCP...)", u"Search a term (CS, FROH, HCP...)"));
    refresh();
}

void GlossaryScreen::refresh()
{
    // The old widgets go first; otherwise each pass would add its cards below those of the last
    // one.
    ui::clearLayout(m_results);
    // The card is added before any filtering, so it stays on top whatever the query is.
    m_results->addWidget(new PriorityCard(m_context, m_results->parentWidget()));

    const QString lowerQuery = m_query.toLower();
    bool any = false;
    for (const GlossarySection &section : glossarySections()) {
        // Matches are collected before any widget is made, so a section without matches gets
        // neither heading nor spacing. The pointers are used only within this pass.
        std::vector<const PhenotypeInfo *> entries;
        for (const QString &id : section.ids) {
            const PhenotypeInfo *entry = glossaryEntry(m_context.language(), id);
            if (entry && matches(*entry, lowerQuery))
                entries.push_back(entry);
        }
        if (entries.empty())
            continue;
        any = true;
        QLabel *heading = ui::label(m_context.t(section.titleEs, section.titleEn).toUpper(), typography::Role::label,
                                    m_results->parentWidget());
        heading->setObjectName(QStringLiteral("section_") + section.key);
        ui::setTextColor(heading, color::accentGold);
        m_results->addSpacing(8);
        m_results->addWidget(heading);
        for (const PhenotypeInfo *entry : entries) {
            // The tile is new in each pass and gets its open state here, which is how a recorded
            // choice outlasts the rebuild.
            auto *tile = new GlossaryTile(m_context, *entry, isExpanded(entry->id), m_results->parentWidget());
            // The handler runs long after this loop, so it captures its own copy of the id and not
            // the entry pointer.
            const QString id = entry->id;
            connect(tile, &GlossaryTile::toggled, this, [this, id](bool expanded) { m_expanded.insert(id, expanded); });
            m_results->addWidget(tile);
        }
    }
    // any stays false only if every section was skipped, so the message never appears beside a
    // result.
    if (!any) {
        QLabel *none = ui::mutedLabel(m_context.t(u"Ningun termino coincide.", u"No term matches."),
                                      typography::Role::body, m_results->parentWidget());
        none->setObjectName(QStringLiteral("noTermMatches"));
        none->setAlignment(Qt::AlignCenter);
        m_results->addSpacing(24);
        m_results->addWidget(none);
    }
}

} // namespace sorvane
