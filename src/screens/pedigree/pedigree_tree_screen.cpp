/*
 * Turns a picked animal, a picked pair or a fixed ancestor into a TreeModel and shows it as cards,
 * a chart and a printable page. The constructor lays out the widgets once; after that each pick
 * stores its entry, refreshes the pickers and calls rebuild. rebuild is where m_model changes, and
 * the model decides whether the prompt or the result is visible. headerContent reads the model and
 * the picks without checking them, so rebuild and printJob make sure that a model exists before
 * calling it.
 */
#include "screens/pedigree/pedigree_tree_screen.h"

#include "services/app_context.h"
#include "services/navigator.h"
#include "controls/animal_picker_field.h"
#include "controls/scroll_column.h"
#include "controls/title_bar.h"
#include "controls/ui_helpers.h"
#include "data/herd_genetics_run.h"
#include "data/horse_repository.h"
#include "l10n/texts/herd_texts.h"
#include "l10n/texts/pedigree_texts.h"
#include "models/pedigree_order.h"
#include "screens/pedigree/blood_card.h"
#include "screens/pedigree/crosses_card.h"
#include "screens/pedigree/local_kinship.h"
#include "screens/pedigree/pedigree_tree.h"
#include "screens/pedigree/pedigree_tree_view.h"
#include "screens/pedigree/tree_header_card.h"
#include "screens/pedigree/tree_print_actions.h"
#include "theme/colors.h"

#include <QDate>
#include <QLabel>
#include <QVBoxLayout>

namespace sorvane {

namespace {

// The chart gets more room than the reading column of other pages: on a wide
// window its outer columns show whole names.
constexpr int kTreePageWidth = 1240;

// Keeps the order of the entries: the index a picker reports is used by the handlers in
// buildPickers as an index into the same list.
QStringList labelsOf(const treeChoices::Entries &entries)
{
    QStringList labels;
    labels.reserve(qsizetype(entries.size()));
    for (const PedigreeRosterEntry *entry : entries)
        labels << entry->label();
    return labels;
}

} // namespace

// The graph and the table are held by reference, so both must outlive the page. A given focal
// makes this an ancestor page even when the graph lacks the node: the title then falls back to the
// no-value text and m_focal stays -1.
PedigreeTreeScreen::PedigreeTreeScreen(AppContext &context, bool prospective, std::optional<int> focal, QWidget *parent,
                                       LocalKinship *kinship)
    : QWidget(parent)
    , m_context(context)
    , m_graph(context.repository.pedigreeGraph())
    , m_table(context.repository.pedigreeTable())
    , m_prospective(prospective)
    , m_ancestorPage(focal.has_value())
{
    // m_ownKinship only keeps a private instance alive; later code reads m_kinship, which owns
    // nothing. A shared instance passed in must therefore outlive the page.
    if (prospective && !kinship) {
        m_ownKinship = std::make_unique<LocalKinship>(m_graph);
        kinship = m_ownKinship.get();
    }
    m_kinship = prospective ? kinship : nullptr;
    const UiEnvironment env = context.env();
    setObjectName(prospective ? QStringLiteral("prospectiveTreeScreen") : QStringLiteral("pedigreeTreeScreen"));
    setProperty("page", true);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    if (m_ancestorPage) {
        auto *bar = new TitleBar(env, this);
        bar->setObjectName(QStringLiteral("ancestorTitleBar"));
        bar->setTitle(m_graph.contains(*focal) ? m_graph.name(*focal) : texts::pedigree::noValue.in(Language::en));
        bar->setBackVisible(true);
        connect(bar, &TitleBar::backRequested, this, [this] { m_context.navigator.closePage(this); });
        page->addWidget(bar);
    }
    // Returning here leaves m_result and the pickers null. rebuild and refreshPickers test for
    // that, so the pick methods can still be called on such a page.
    if (m_graph.isEmpty()) {
        QLabel *none = ui::mutedLabel(env, texts::pedigree::noGraph, typography::Role::body, this);
        none->setObjectName(QStringLiteral("noPedigreeGraph"));
        none->setAlignment(Qt::AlignCenter);
        page->addWidget(none, 1);
        return;
    }

    auto *scroll = new ScrollColumn(kTreePageWidth, this);
    page->addWidget(scroll, 1);
    QWidget *body = scroll->body();
    QVBoxLayout *column = scroll->column();
    column->setSpacing(10);
    if (!m_ancestorPage) {
        // Filled before buildPickers, which takes its labels from this list.
        m_rosterByName = treeChoices::rosterByName(m_graph);
        buildPickers(column, body);
    }

    m_prompt = ui::mutedLabel(env, prospective ? texts::pedigree::pickPair : texts::pedigree::pickAnimal,
                              typography::Role::body, body);
    m_prompt->setObjectName(QStringLiteral("treePrompt"));
    m_prompt->setAlignment(Qt::AlignCenter);
    m_prompt->setWordWrap(true);
    m_prompt->setContentsMargins(0, 40, 0, 40);
    column->addWidget(m_prompt);

    m_result = new QWidget(body);
    auto *result = new QVBoxLayout(m_result);
    result->setContentsMargins(0, 0, 0, 0);
    result->setSpacing(10);
    // The callback asks printJob at the time of the call, so it gets the tree of the current picks
    // and not one from construction.
    m_printActions = new TreePrintActions(
        env, context.navigator, [this](Language language) { return printJob(language); }, m_result);
    result->addWidget(m_printActions);
    m_cards = new QVBoxLayout;
    m_cards->setSpacing(10);
    result->addLayout(m_cards);
    // Made without a parent: PedigreeTreeView passes it to QScrollArea::setWidget, which takes
    // ownership.
    m_tree = new PedigreeTree(env, m_graph);
    connect(m_tree, &PedigreeTree::opened, this, &PedigreeTreeScreen::openNode);
    result->addWidget(new PedigreeTreeView(m_tree, m_result));
    // Captured by value below, so the text function does not depend on this local once the
    // constructor has returned.
    const std::optional<QString> build = m_graph.backboneBuild();
    QLabel *footer = ui::mutedLabel(
        env,
        [build](Language l) {
            return texts::pedigree::footer.in(l, build ? *build : texts::pedigree::unknownBuild.in(l));
        },
        typography::Role::caption, m_result);
    footer->setObjectName(QStringLiteral("treeFooter"));
    footer->setAlignment(Qt::AlignCenter);
    footer->setWordWrap(true);
    result->addWidget(footer);
    column->addWidget(m_result);
    column->addStretch(1);

    if (focal && m_graph.contains(*focal)) {
        m_focal = *focal;
        m_selected = m_graph.rosterByNode(*focal);
    }
    rebuild();
}

// Defined here because the header only declares LocalKinship and PedigreeOrder, and unique_ptr
// needs the complete types to delete them.
PedigreeTreeScreen::~PedigreeTreeScreen() = default;

// The list of all animals depends on no pick and is set once here. The sire and dam lists depend
// on each other's pick, so refreshPickers sets them anew each time.
void PedigreeTreeScreen::buildPickers(QVBoxLayout *column, QWidget *body)
{
    const UiEnvironment env = m_context.env();
    const auto picker = [&](const Text &placeholder, const char *name) {
        auto *field = new AnimalPickerField(env, m_context.navigator, placeholder, body);
        field->setObjectName(QLatin1StringView(name));
        field->setColors(palette::outline, palette::onSurface);
        column->addWidget(field);
        return field;
    };
    if (m_prospective) {
        m_sirePicker = picker(texts::herd::stallion, "sirePicker");
        m_damPicker = picker(texts::herd::mare, "damPicker");
        // With three stallions on offer, indexes 0 to 2 pick one, while -1 and 3 are ignored.
        connect(m_sirePicker, &AnimalPickerField::selected, this, [this](int index) {
            if (index >= 0 && index < int(m_offeredSires.size()))
                pickSire(m_offeredSires[std::size_t(index)]);
        });
        connect(m_damPicker, &AnimalPickerField::selected, this, [this](int index) {
            if (index >= 0 && index < int(m_offeredDams.size()))
                pickDam(m_offeredDams[std::size_t(index)]);
        });
    } else {
        m_animalPicker = picker(texts::pedigree::animalPicker, "animalPicker");
        m_animalPicker->setItems(labelsOf(m_rosterByName));
        connect(m_animalPicker, &AnimalPickerField::selected, this, [this](int index) {
            if (index >= 0 && index < int(m_rosterByName.size()))
                pickAnimal(m_rosterByName[std::size_t(index)]);
        });
    }
    refreshPickers();
}

void PedigreeTreeScreen::refreshPickers()
{
    if (m_animalPicker)
        m_animalPicker->setSelectedLabel(m_selected ? std::optional<QString>(m_selected->label()) : std::nullopt);
    // The offered list and the picker's items must change together. If only one were replaced, a
    // reported index would name a different horse. The list depends on m_dam, so picking a dam can
    // change what this picker offers.
    if (m_sirePicker) {
        m_offeredSires = stallions();
        m_sirePicker->setItems(labelsOf(m_offeredSires));
        m_sirePicker->setSelectedLabel(m_sire ? std::optional<QString>(m_sire->label()) : std::nullopt);
    }
    if (m_damPicker) {
        m_offeredDams = mares();
        m_damPicker->setItems(labelsOf(m_offeredDams));
        m_damPicker->setSelectedLabel(m_dam ? std::optional<QString>(m_dam->label()) : std::nullopt);
    }
}

// A null entry clears the pick: m_focal returns to -1 and rebuild goes back to the prompt.
void PedigreeTreeScreen::pickAnimal(const PedigreeRosterEntry *entry)
{
    m_selected = entry;
    m_focal = entry ? entry->node : -1;
    refreshPickers();
    rebuild();
}

// The pickers are refreshed as well because the mares on offer depend on the sire. m_dam is kept,
// so with a dam already picked the new pair's tree appears at once.
void PedigreeTreeScreen::pickSire(const PedigreeRosterEntry *entry)
{
    m_sire = entry;
    refreshPickers();
    rebuild();
}

void PedigreeTreeScreen::pickDam(const PedigreeRosterEntry *entry)
{
    m_dam = entry;
    refreshPickers();
    rebuild();
}

treeChoices::Entries PedigreeTreeScreen::stallions() const
{
    return treeChoices::stallions(m_rosterByName, m_table, m_dam);
}

treeChoices::Entries PedigreeTreeScreen::mares() const
{
    return treeChoices::mares(m_rosterByName, m_table, m_sire);
}

// Uses just the table and the two picks. The figure that headerContent may get from m_kinship is
// not part of this result.
std::optional<double> PedigreeTreeScreen::foalF() const
{
    return treeChoices::foalF(m_table, m_sire, m_dam);
}

// The new page is a plain animal tree even when opened from a prospective one, hence false and no
// kinship. A node the graph does not contain pushes nothing.
void PedigreeTreeScreen::openNode(int node)
{
    if (m_graph.contains(node))
        m_context.navigator.pushPage(new PedigreeTreeScreen(m_context, false, node));
}

// Drops the old model first, so half a pair leaves none behind. Node 0 counts as a real animal; -1
// means nothing is picked.
void PedigreeTreeScreen::rebuild()
{
    if (!m_result)
        return;
    m_model.reset();
    if (m_prospective && m_sire && m_dam)
        m_model = TreeModel::build(m_graph, {.sireRoot = m_sire->node, .damRoot = m_dam->node});
    else if (!m_prospective && m_focal >= 0)
        m_model = TreeModel::build(m_graph, {.focal = m_focal});

    // The header and the crosses are made anew, so the crosses start collapsed.
    ui::clearLayout(m_cards);
    // Exactly one of the two is visible. This must come before the return, or a cleared pick would
    // leave the former chart on screen.
    m_prompt->setVisible(!m_model);
    m_result->setVisible(m_model.has_value());
    if (!m_model)
        return;
    const UiEnvironment env = m_context.env();
    // Made once and used for two cards, so the blood card shows the same main ancestors that the
    // header content holds.
    const TreeHeaderContent header = headerContent();
    m_cards->addWidget(new TreeHeaderCard(env, header, m_result));
    m_cards->addWidget(new CrossesCard(env, *m_model, m_result));
    m_cards->addWidget(new BloodCard(env, m_graph, header.mainAncestors, m_result));
    m_tree->setModel(*m_model);
}

// Needs m_model. In prospective mode a model also implies both parents, since rebuild builds one
// only when m_sire and m_dam are set.
TreeHeaderContent PedigreeTreeScreen::headerContent() const
{
    TreeHeaderContent header = m_prospective
        ? TreeHeaderContent::forMating(m_table, *m_sire, *m_dam, m_model->completeness())
        : TreeHeaderContent::forAnimal(m_graph, m_focal, m_model->completeness());
    // The local kinship is asked only when the content made from the table has no F, and its
    // answer goes into a separate field.
    if (m_prospective && !header.f && m_kinship)
        header.computedF = m_kinship->forPair(m_sire->node, m_dam->node);
    // For a mating there is no node for the foal, so -1 takes the focal's place and the two
    // parents' nodes are given instead.
    const auto all = m_prospective ? ancestorContributions(m_graph, order(), -1, m_sire->node, m_dam->node)
                                   : ancestorContributions(m_graph, order(), m_focal);
    header.mainAncestors = mainAncestors(all, BloodCard::kShown);
    return header;
}

const PedigreeOrder &PedigreeTreeScreen::order() const
{
    // The order of the herd's figures when they are in, else one of its own.
    if (m_context.herdGenetics && m_context.herdGenetics->result())
        return m_context.herdGenetics->result()->order();
    // Kept after the first use, so later rebuilds and print jobs share it. The herd's result is
    // tested on every call and takes over as soon as it is there.
    if (!m_order)
        m_order = std::make_unique<PedigreeOrder>(m_graph);
    return *m_order;
}

// The model check also guards the name below, which needs both parents or a valid m_focal. A sire
// Argo and a dam Bella give "Argo x Bella" as the input for the file name.
std::optional<TreePrintJob> PedigreeTreeScreen::printJob(Language language) const
{
    if (!m_model)
        return std::nullopt;
    const QString name = m_prospective ? m_sire->name + QStringLiteral(" x ") + m_dam->name : m_graph.name(m_focal);
    return TreePrintJob{TreePrintDocument(m_graph, *m_model, headerContent(), language, QDate::currentDate()),
                        TreePrintDocument::fileName(name)};
}

} // namespace sorvane
