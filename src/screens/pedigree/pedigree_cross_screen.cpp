/*
 * Builds the page that estimates the pedigree inbreeding of a mare and stallion pair, and keeps
 * its pickers, button and result cards in step with the chosen animals. A new choice is stored,
 * the previous result is discarded, and a partner with no value in the crosses table may be
 * dropped. Then refreshLists refills both pickers and showResult empties the result area. simulate
 * looks the pair up and calls showResult again, which adds either the table's result or a message
 * card with a locally computed F, followed by the card about the pair's existing offspring.
 */
#include "screens/pedigree/pedigree_cross_screen.h"

#include "services/app_context.h"
#include "services/navigator.h"
#include "controls/animal_picker_field.h"
#include "controls/badges.h"
#include "controls/scroll_column.h"
#include "controls/sibling_stats_card.h"
#include "controls/title_bar.h"
#include "controls/ui_helpers.h"
#include "data/horse_repository.h"
#include "data/pair_offspring.h"
#include "l10n/texts/crosses_texts.h"
#include "l10n/texts/herd_texts.h"
#include "l10n/texts/pedigree_texts.h"
#include "screens/pedigree/computed_f_note.h"
#include "screens/pedigree/local_kinship.h"
#include "screens/pedigree/result_card.h"
#include "theme/colors.h"
#include "theme/metrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sorvane {

namespace {

// The text is upper-cased inside the callback, once the language is known, so the capitals are
// made from the wording of whichever language is asked for.
QLabel *capitalLabel(const UiEnvironment &env, const Text &text, QWidget *parent)
{
    QLabel *label = ui::coloredLabel(
        env, [text](Language l) { return text.in(l).toUpper(); }, typography::Role::label, palette::muted, parent);
    label->setContentsMargins(2, 6, 0, 0);
    return label;
}

// A card with an icon and a line of text, and under the text the F computed
// here when there is one.
QFrame *messageCard(const UiEnvironment &env, Icon icon, const Text &text, const QString &objectName,
                    const std::optional<PedigreeCoefficient> &computedF, QWidget *parent)
{
    QFrame *card = ui::card(parent);
    card->setObjectName(objectName);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(metrics::headCardPadding);
    row->setSpacing(12);
    row->addWidget(ui::iconLabel(env, icon, palette::muted, 22, card), 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(6);
    texts->addWidget(ui::paragraph(env, text, typography::Role::body, card));
    // Without a coefficient, or when computedFNote::create returns null, the card holds the
    // message alone.
    if (computedF) {
        if (QWidget *computed = computedFNote::create(env, *computedF, card))
            texts->addWidget(computed);
    }
    row->addLayout(texts, 1);
    return card;
}

// Keeps the order of horses, because the pickers report a choice as an index and the screen looks
// that index up in the vector the names came from.
QStringList namesOf(const std::vector<const BreedHorse *> &horses)
{
    QStringList names;
    names.reserve(qsizetype(horses.size()));
    for (const BreedHorse *horse : horses)
        names << horse->name;
    return names;
}

} // namespace

// The widgets are created first and filled last: refreshLists writes to both pickers and the
// button, and showResult to the result area, so all four must exist before the two closing calls.
PedigreeCrossScreen::PedigreeCrossScreen(AppContext &context, QWidget *parent, LocalKinship *kinship)
    : QWidget(parent)
    , m_context(context)
    , m_kinship(kinship)
{
    // m_kinship is the pointer used in either case; m_ownKinship is filled only when the caller
    // passes none, and then owns the calculator. One that is passed in stays the caller's and must
    // remain alive as long as the page can simulate.
    if (!m_kinship) {
        m_ownKinship = std::make_unique<LocalKinship>(context.repository.pedigreeGraph());
        m_kinship = m_ownKinship.get();
    }
    const UiEnvironment env = context.env();
    setObjectName(QStringLiteral("pedigreeCrossScreen"));
    setProperty("page", true);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    auto *bar = new TitleBar(env, this);
    bar->setTitle(texts::pedigree::pairPageTitle);
    bar->addStandardActions(context.cart, context.navigator);
    page->addWidget(bar);

    auto *scroll = new ScrollColumn(metrics::contentWidth, this);
    page->addWidget(scroll, 1);
    QWidget *body = scroll->body();
    QVBoxLayout *column = scroll->column();
    column->setSpacing(8);

    QFrame *banner = ui::card(body);
    banner->setObjectName(QStringLiteral("pairBanner"));
    auto *bannerRow = new QHBoxLayout(banner);
    bannerRow->setContentsMargins(metrics::bannerPadding);
    bannerRow->setSpacing(10);
    bannerRow->addWidget(ui::iconLabel(env, Icon::info, palette::primary, 18, banner));
    bannerRow->addWidget(ui::paragraph(env, texts::pedigree::pairBanner, typography::Role::bodySmall, banner), 1);
    column->addWidget(banner);

    column->addWidget(capitalLabel(env, texts::herd::mare, body));
    m_marePicker = new AnimalPickerField(env, context.navigator, texts::pedigree::selectMare, body);
    m_marePicker->setObjectName(QStringLiteral("marePicker"));
    m_marePicker->setColors(palette::outline, palette::onSurface);
    column->addWidget(m_marePicker);
    column->addWidget(capitalLabel(env, texts::herd::stallion, body));
    m_stallionPicker = new AnimalPickerField(env, context.navigator, texts::pedigree::selectStallion, body);
    m_stallionPicker->setObjectName(QStringLiteral("stallionPicker"));
    m_stallionPicker->setColors(palette::outline, palette::onSurface);
    column->addWidget(m_stallionPicker);
    // The index refers to m_mares as refreshLists last filled it. An index outside that list, such
    // as -1, is ignored and the earlier choice stays.
    connect(m_marePicker, &AnimalPickerField::selected, this, [this](int index) {
        if (index >= 0 && index < int(m_mares.size()))
            onMareChanged(m_mares[std::size_t(index)]);
    });
    connect(m_stallionPicker, &AnimalPickerField::selected, this, [this](int index) {
        if (index >= 0 && index < int(m_stallions.size()))
            onStallionChanged(m_stallions[std::size_t(index)]);
    });

    m_simulate = ui::button(env, texts::crosses::simulateCross, "filled", body);
    m_simulate->setObjectName(QStringLiteral("simulateButton"));
    connect(m_simulate, &QPushButton::clicked, this, &PedigreeCrossScreen::simulate);
    column->addSpacing(6);
    column->addWidget(m_simulate);

    // The result cards get a container of their own, so showResult can clear its layout without
    // touching the pickers above, and can find the parent for new cards through that layout.
    auto *results = new QWidget(body);
    m_resultArea = new QVBoxLayout(results);
    m_resultArea->setContentsMargins(0, 8, 0, 0);
    m_resultArea->setSpacing(8);
    column->addWidget(results);
    column->addStretch(1);

    refreshLists();
    showResult();
}

// Defined here because the unique_ptr member needs the complete LocalKinship to delete it, and the
// header only forward-declares that class.
PedigreeCrossScreen::~PedigreeCrossScreen() = default;

bool PedigreeCrossScreen::narrowsByTable() const
{
    return m_context.repository.hasPedigreeCrosses();
}

// The newest choice wins: the mare stays, and a stallion chosen earlier is cleared if the table
// has no cross for the two. The clearing must come before refreshLists, which filters each list by
// the other side's choice and would otherwise still narrow the mares by the dropped stallion.
void PedigreeCrossScreen::onMareChanged(const BreedHorse *mare)
{
    m_mare = mare;
    m_result.reset();
    m_simulated = false;
    if (m_mare && m_stallion && narrowsByTable()
        && !m_context.repository.hasPedigreeCrossFor(m_stallion->name, m_mare->name))
        m_stallion = nullptr;
    refreshLists();
    showResult();
}

// The same steps as onMareChanged with the roles swapped. The table lookup takes the stallion
// first in both methods, whichever side has changed.
void PedigreeCrossScreen::onStallionChanged(const BreedHorse *stallion)
{
    m_stallion = stallion;
    m_result.reset();
    m_simulated = false;
    if (m_stallion && m_mare && narrowsByTable()
        && !m_context.repository.hasPedigreeCrossFor(m_stallion->name, m_mare->name))
        m_mare = nullptr;
    refreshLists();
    showResult();
}

void PedigreeCrossScreen::simulate()
{
    if (!m_mare || !m_stallion)
        return;
    // Set even when the lookup finds nothing: with it true, an empty m_result means that the table
    // has no value for the pair; with it false, that the pair has not been simulated yet.
    // showResult depends on the difference.
    m_simulated = true;
    m_result = m_context.repository.pedigreeCross(m_stallion->name, m_mare->name);
    showResult();
}

// Leaves out the partner check of the two change handlers, so both animals stay chosen even
// without a table value. The refresh is needed as well, since simulate updates neither the picker
// labels nor the button.
void PedigreeCrossScreen::showPair(const BreedHorse *mare, const BreedHorse *stallion)
{
    m_mare = mare;
    m_stallion = stallion;
    m_result.reset();
    m_simulated = false;
    refreshLists();
    simulate();
}

void PedigreeCrossScreen::refreshLists()
{
    const HorseRepository &repository = m_context.repository;
    m_mares = repository.sortBreedHorses(
        repository.pedigreeMaresFor(m_stallion ? std::optional<QString>(m_stallion->name) : std::nullopt),
        HorseSortMode::name);
    m_stallions = repository.sortBreedHorses(
        repository.pedigreeStallionsFor(m_mare ? std::optional<QString>(m_mare->name) : std::nullopt),
        HorseSortMode::name);

    // Each callback keeps its own copy of the list it was made for, because m_mares and
    // m_stallions are replaced on the next refresh and the indexes must keep matching the names
    // set with it.
    const auto badges = [&repository](std::vector<const BreedHorse *> horses) -> TrailingOf {
        return [&repository, horses = std::move(horses)](int index) -> std::optional<GenotypedBadge> {
            if (index < 0 || index >= int(horses.size()))
                return std::nullopt;
            // Green on dark green, as the profile's genomic badge: the darker
            // green text of the original design cannot be read on that ground.
            return GenotypedBadge::forName(repository, horses[std::size_t(index)]->name, palette::genomicFill,
                                           palette::good);
        };
    };
    m_marePicker->setItems(namesOf(m_mares), badges(m_mares));
    m_stallionPicker->setItems(namesOf(m_stallions), badges(m_stallions));
    // The labels come from the chosen animals and not from the lists, so a pair set by showPair is
    // named even if the lists leave it out.
    m_marePicker->setSelectedLabel(m_mare ? std::optional<QString>(m_mare->name) : std::nullopt);
    m_stallionPicker->setSelectedLabel(m_stallion ? std::optional<QString>(m_stallion->name) : std::nullopt);
    m_simulate->setEnabled(m_mare && m_stallion);
}

void PedigreeCrossScreen::showResult()
{
    // Every change of choice hides the previous result until the next simulation.
    ui::clearLayout(m_resultArea);
    if (!m_simulated || !m_mare || !m_stallion)
        return;
    const UiEnvironment env = m_context.env();
    QWidget *area = m_resultArea->parentWidget();
    if (m_result) {
        m_resultArea->addWidget(new ResultCard(m_context, m_mare->name, m_stallion->name, *m_result, area));
    } else {
        // The pipeline has no value for the pair: its note stays, with the F
        // computed here from the recorded pedigree under it.
        const std::optional<PedigreeCoefficient> computedF = m_kinship->forNames(m_stallion->name, m_mare->name);
        // Two reasons for a missing value are told apart: a table without pairs gives
        // pipelineNotRun, a table that has pairs but not this one gives noPairData.
        if (!narrowsByTable())
            m_resultArea->addWidget(messageCard(env, Icon::hourglass, texts::pedigree::pipelineNotRun,
                                                QStringLiteral("pipelineNotRun"), computedF, area));
        else
            m_resultArea->addWidget(messageCard(env, Icon::hourglass, texts::pedigree::noPairData,
                                                QStringLiteral("noPairData"), computedF, area));
    }
    const HorseRepository &repository = m_context.repository;
    // Added below either kind of card, since what the pair has already produced does not depend on
    // a table value.
    m_resultArea->addWidget(new SiblingStatsCard(
        env, m_context.navigator,
        findPairOffspring(repository.siblingCandidates(m_stallion->name, m_mare->name), m_stallion->name, m_mare->name,
                          [&repository](const QString &id) { return repository.genomicById(id); }),
        area));
}

} // namespace sorvane
