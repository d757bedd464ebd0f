/*
 * Moves values both ways between a panel of widgets and its owner. A user's change passes through
 * the lambdas connected in the constructor, which turn an index into an enum value or a number and
 * emit it. The owner answers with showState(), which writes the state back while the widgets'
 * signals are blocked, so the round ends there. Item data hold the enum values and sizes; item
 * texts are display only, and retranslate() rewrites them from the data.
 */
#include "screens/rankings/ranking_controls.h"

#include "controls/accessible_name.h"
#include "controls/info_buttons.h"
#include "controls/ui_helpers.h"
#include "data/ranking_repository.h"
#include "l10n/glossary.h"
#include "l10n/texts/rankings_texts.h"
#include "screens/rankings/ranking_labels.h"
#include "screens/rankings/sex_selector.h"
#include "theme/colors.h"
#include "theme/icons.h"

#include "controls/drop_down.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace sorvane {

namespace {

constexpr RankingDomain kDomains[] = {RankingDomain::performance, RankingDomain::progeny, RankingDomain::awards};
// A segment's index is used in both directions: the selectionChanged handler reads this table by
// it, and showState() casts the enum value to it. This order, the order of the labels given to
// setSegments() and the numeric values of ProgenySex therefore have to agree.
constexpr ProgenySex kSexes[] = {ProgenySex::sires, ProgenySex::dams, ProgenySex::both};

QComboBox *comboBox(const UiEnvironment &env, const char *name, QWidget *parent)
{
    auto *box = new DropDown(parent);
    box->setObjectName(QLatin1StringView(name));
    box->setWidthFollowsItems();
    ui::setRole(box, env, typography::Role::body);
    return box;
}

} // namespace

// Built once, on the first call. A query whose minOffspring is not in the list leaves the
// drop-down without a selection, because findData() then gives -1.
const std::vector<int> &RankingControls::minimumSizes()
{
    static const std::vector<int> sizes = {1, 3, 5, 10, 20, 50};
    return sizes;
}

RankingControls::RankingControls(const UiEnvironment &env, Navigator &navigator, QWidget *parent)
    : QWidget(parent)
    , m_env(env)
    , m_navigator(navigator)
{
    setObjectName(QStringLiteral("rankingControls"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    // Family, measure and the measure's glossary entry (showGlossaryButton).
    m_measureRow = new QHBoxLayout;
    m_measureRow->setSpacing(8);
    m_family = comboBox(env, "rankingFamily", this);
    for (const RankingDomain domain : kDomains)
        m_family->addItem(QString(), int(domain));
    m_measureRow->addWidget(m_family);
    m_metric = comboBox(env, "rankingMeasure", this);
    m_measureRow->addWidget(m_metric, 0);
    m_measureRow->addStretch(1);
    column->addLayout(m_measureRow);

    // Sex of the progenitors, with the note on counts.
    m_sexRow = new QWidget(this);
    auto *sexColumn = new QVBoxLayout(m_sexRow);
    sexColumn->setContentsMargins(0, 0, 0, 0);
    sexColumn->setSpacing(6);
    m_sex = new SexSelector(env, m_sexRow);
    m_sex->setObjectName(QStringLiteral("rankingSex"));
    m_sex->setSegments({texts::rankings::sires, texts::rankings::dams, texts::rankings::both});
    auto *sexLine = new QHBoxLayout;
    sexLine->addWidget(m_sex);
    sexLine->addStretch(1);
    sexColumn->addLayout(sexLine);
    m_sexNote = ui::paragraph(env, texts::rankings::withinSexNote, typography::Role::bodySmall, m_sexRow);
    m_sexNote->setObjectName(QStringLiteral("rankingWithinSexNote"));
    ui::setMuted(m_sexNote);
    sexColumn->addWidget(m_sexNote);
    column->addWidget(m_sexRow);

    // Search and the minimum sample size.
    auto *last = new QHBoxLayout;
    last->setSpacing(10);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("rankingSearch"));
    m_search->setClearButtonEnabled(true);
    live::nameClearButton(m_search, env);
    m_search->addAction(makeIcon(Icon::search, palette::qt(palette::muted), 16), QLineEdit::LeadingPosition);
    ui::setRole(m_search, env, typography::Role::body);
    live::setPlaceholder(m_search, env, texts::rankings::searchByName);
    last->addWidget(m_search, 1);
    m_minLabel = ui::mutedLabel(env, texts::rankings::minN, typography::Role::body, this);
    m_minLabel->setObjectName(QStringLiteral("rankingMinNLabel"));
    last->addWidget(m_minLabel);
    m_min = comboBox(env, "rankingMinN", this);
    for (const int n : minimumSizes())
        m_min->addItem(QString::number(n), n);
    last->addWidget(m_min);
    column->addLayout(last);

    // Connected after the family and minimum lists are filled: the first addItem() on an empty
    // combo box selects that item, which would otherwise be reported as a choice. An index of -1
    // means no selection and has no data to convert.
    connect(m_family, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            emit familyChosen(RankingDomain(m_family->itemData(index).toInt()));
    });
    connect(m_metric, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            emit metricChosen(RankingMetric(m_metric->itemData(index).toInt()));
    });
    connect(m_sex, &SegmentedSelector::selectionChanged, this, [this](int index) {
        if (index >= 0 && index < 3)
            emit sexChosen(kSexes[index]);
    });
    connect(m_min, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            emit minimumChosen(m_min->itemData(index).toInt());
    });
    connect(m_search, &QLineEdit::textChanged, this, &RankingControls::searchEdited);
    live::onLanguage(this, env, [this] { retranslate(); });
}

// Changing an item's text keeps the current index, so no choice is reported. The minimum sizes are
// plain numbers and need no new text.
void RankingControls::retranslate()
{
    const Language language = m_env.language();
    for (int i = 0; i < m_family->count(); ++i)
        m_family->setItemText(i, rankingLabels::ofDomain(RankingDomain(m_family->itemData(i).toInt())).in(language));
    for (int i = 0; i < m_metric->count(); ++i)
        m_metric->setItemText(i, rankingLabels::ofMetric(RankingMetric(m_metric->itemData(i).toInt())).in(language));
}

void RankingControls::showState(RankingDomain domain, const RankingQuery &query)
{
    // Without the blockers, setting the family would emit familyChosen, which RankingScreen
    // answers by taking that family's first measure and ranking again. They lift when the function
    // returns.
    const QSignalBlocker blockFamily(m_family);
    const QSignalBlocker blockMetric(m_metric);
    const QSignalBlocker blockSex(m_sex);
    const QSignalBlocker blockMin(m_min);
    const QSignalBlocker blockSearch(m_search);

    m_family->setCurrentIndex(m_family->findData(int(domain)));
    // The count covers the first call: m_shownDomain starts as performance, so a first state of
    // that family would otherwise be shown with an empty list.
    if (domain != m_shownDomain || m_metric->count() == 0) {
        // The measure list changes only with the family.
        m_shownDomain = domain;
        m_metric->clear();
        for (const RankingMetric metric : RankingRepository::metricsFor(domain))
            m_metric->addItem(rankingLabels::ofMetric(metric).in(m_env.language()), int(metric));
    }
    // findData() searches the items now in the list, so this has to follow the refill.
    m_metric->setCurrentIndex(m_metric->findData(int(query.metric)));
    showGlossaryButton(query.metric);

    const RankingMetricInfo &info = infoOf(query.metric);
    m_sexRow->setVisible(domain == RankingDomain::progeny);
    m_sex->setSegmentEnabled(2, info.acceptsBoth);
    // "Both" reads as "Sires" where the measure cannot pool the sexes, as the ranking does.
    const ProgenySex shown =
        query.progenySex == ProgenySex::both && !info.acceptsBoth ? ProgenySex::sires : query.progenySex;
    // The fallback is for display. With a query of both, a measure that cannot pool selects the
    // sires segment, but the query keeps both, and the next measure that accepts it shows that
    // segment again.
    m_sex->setSelected(int(shown));
    m_sexNote->setVisible(!info.acceptsBoth);

    m_minLabel->setVisible(info.gated);
    m_min->setVisible(info.gated);
    m_min->setCurrentIndex(m_min->findData(query.minOffspring));
    // setText() moves the cursor to the end and clears the undo history. While the user types, the
    // query already holds the field's text, so skipping the call lets them edit in the middle of a
    // name.
    if (m_search->text() != query.nameFilter)
        m_search->setText(query.nameFilter);
}

// Shows at most one of the buttons kept in m_glossary. Hiding comes first, so the early return for
// a measure without an entry leaves none in view.
void RankingControls::showGlossaryButton(RankingMetric metric)
{
    for (GlossaryButton *button : std::as_const(m_glossary))
        button->hide();
    const auto id = rankingLabels::glossaryIdOf(metric);
    if (!id || !spanishGlossaryEntry(*id))
        return;
    // Made when its measure is first shown: most measures never are.
    auto it = m_glossary.find(int(metric));
    if (it == m_glossary.end()) {
        // A new button goes directly after the measure, ahead of those made earlier. Those are
        // hidden and take no room in the row, so the visible one stays beside the measure.
        auto *button = new GlossaryButton(m_env, m_navigator, *id, palette::lightGrey, 18, this);
        // Beside the measure, in the row and in the order of the keyboard focus.
        m_measureRow->insertWidget(m_measureRow->indexOf(m_metric) + 1, button);
        QWidget::setTabOrder(m_metric, button);
        it = m_glossary.insert(int(metric), button);
    }
    it.value()->show();
}

} // namespace sorvane
