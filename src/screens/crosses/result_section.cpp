/*
 * Lays out the prediction for one cross as a single column of cards, all created in the
 * constructor. The trait methods go through addTrait, which appends a section, records it under
 * its key and hands it back so that the caller can fill its body. Probability figures are
 * described by columns that tie a key of the cross's map to a label read through a classifier.
 * Flags are kept in the sections themselves and reached through the recorded keys. The cross is
 * held by reference and read again by the text functions of the analysis lines, so it must outlive
 * the section.
 */
#include "screens/crosses/result_section.h"

#include "services/app_context.h"
#include "controls/close_relative.h"
#include "controls/component_breakdown.h"
#include "controls/expected_offspring_card.h"
#include "controls/info_buttons.h"
#include "controls/sibling_stats_card.h"
#include "controls/ui_helpers.h"
#include "data/horse_repository.h"
#include "data/pair_offspring.h"
#include "data/parent_career.h"
#include "l10n/texts/crosses_texts.h"
#include "l10n/texts/genomic_crosses_texts.h"
#include "l10n/texts/herd_texts.h"
#include "models/cross_result.h"
#include "models/cross_scale.h"
#include "models/marker_scale.h"
#include "models/number_format.h"
#include "models/reason_lines.h"
#include "screens/profile/profile_parts.h"
#include "screens/crosses/alert_banners.h"
#include "screens/crosses/bsi_chart.h"
#include "screens/crosses/inbreeding_card.h"
#include "screens/crosses/parent_tile.h"
#include "screens/crosses/probability_row.h"
#include "theme/colors.h"
#include "theme/metrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace sorvane {

namespace {

namespace crossTexts = texts::genomicCrosses;

// A label that reads a stored value through a classifier, in the current language.
live::TextSource marker(Reading (*read)(const QString &, Language), const char *stored)
{
    // The lambda keeps the bare pointer, not a copy of the text, so stored must outlive the label.
    // The callers below pass string literals, which last for the whole program. The bytes are read
    // as UTF-8 because one of the values, "zaino con alazán", has an accent.
    return [read, stored](Language l) { return read(QString::fromUtf8(stored), l).text; };
}

// The key goes through Latin-1, so it should stay plain ASCII; accented text belongs in the label.
ProbabilityColumn column(const char *key, const live::TextSource &label, quint32 argb)
{
    return {QString::fromLatin1(key), label, argb};
}

// The three outcomes of a disease marker: clear, carrier, affected.
std::vector<ProbabilityColumn> diseaseColumns()
{
    // The lower-case strings are keys of the probability map, while the capitalised ones are the
    // values the classifier reads. They are two separate vocabularies, so changing one does not
    // call for changing the other.
    return {column("libre", marker(&MarkerScale::disease, "Libre"), palette::good),
            column("portador", marker(&MarkerScale::disease, "Portador"), palette::caution),
            column("portador++", marker(&MarkerScale::disease, "Portador++"), palette::bad)};
}

// A coat locus without any probability above zero has nothing to draw.
bool hasCoatData(const ProbabilityMap &coat, std::initializer_list<QStringView> keys)
{
    // One non-zero value is enough: 0, 0.5, 0 returns true at the second key, while 0, 0, 0 runs
    // through the list and returns false.
    for (const QStringView key : keys) {
        if (coat.valueOrZero(key) != 0)
            return true;
    }
    return false;
}

} // namespace

// The widgets appear in the order of these calls, since they are all appended to the same layout.
// That layout has to be installed first, because addTrait fetches it through layout().
ResultSection::ResultSection(AppContext &context, const CrossResult &cross, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_env(context.env())
    , m_cross(cross)
{
    setObjectName(QStringLiteral("resultSection"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(parentHeader());
    // Turns the optional into a pointer, null when the cross has no relationship. It points into
    // the cross itself, not at a copy. The banner is created in both cases and receives the null.
    const CrossRelationship *relationship = cross.relationship ? &*cross.relationship : nullptr;
    auto *banner = new CloseRelativeBanner(m_env, relationship, this);
    layout->addWidget(banner);
    layout->addWidget(new AlertBanners(m_env, cross, this));
    layout->addWidget(scoreCard());

    layout->addWidget(profileSectionLabel(context, texts::crosses::expectedOffspringSection, {}, this));
    layout->addWidget(
        new ExpectedOffspringCard(m_env, expectedOffspringFor(context.repository, cross.mare, cross.stallion), this));

    // The stallion comes first in both calls here, whereas expectedOffspringFor above takes the
    // mare first. The lambda lets findPairOffspring look up a horse's genomic record by id without
    // knowing the repository.
    const HorseRepository &repository = context.repository;
    layout->addWidget(new SiblingStatsCard(
        m_env, context.navigator,
        findPairOffspring(repository.siblingCandidates(cross.stallion, cross.mare), cross.stallion, cross.mare,
                          [&repository](const QString &id) { return repository.genomicById(id); }),
        this));

    addMstn();
    addTemperament();
    // addBsi dereferences the mean, so this check must stay in front of it. Without a mean no
    // "bsi" key is recorded, and traitSection("bsi") returns null.
    if (cross.expectedMean)
        addBsi();
    addCoat();
    addDiseases();

    layout->addWidget(
        profileSectionLabel(context, crossTexts::expectedInbreedingSection, {QStringLiteral("inb_compare")}, this));
    layout->addWidget(new InbreedingCard(m_env, context.navigator, cross, this));
    layout->addWidget(profileSectionLabel(context, crossTexts::analysisSection, {}, this));
    // Kept in a member because reasonLines searches below this card for its labels.
    m_analysis = analysis();
    layout->addWidget(m_analysis);
}

// A key without a section reads as none, so for a cross without a mean "bsi" looks the same as a
// trait nobody has flagged.
TraitFlag ResultSection::flag(const QString &key) const
{
    const TraitSection *section = traitSection(key);
    return section ? section->flag() : TraitFlag::none;
}

// Takes the same step as a click on the section's own flag button. A key without a section is
// ignored.
void ResultSection::cycleFlag(const QString &key)
{
    if (TraitSection *section = traitSection(key))
        section->cycleFlag();
}

// QMap::value returns a null pointer for an unknown key and, unlike operator[] on a non-const map,
// adds no entry. Callers must test the result.
TraitSection *ResultSection::traitSection(const QString &key) const
{
    return m_traits.value(key);
}

// Reads the text back from the labels instead of computing it again, so the result is what the
// card displays at that moment. The labels are found by the object name given in analysis(); the
// two names must stay equal, or the list comes back empty.
QStringList ResultSection::reasonLines() const
{
    QStringList lines;
    for (const QLabel *line : m_analysis->findChildren<QLabel *>(QStringLiteral("reasonLine")))
        lines << line->text();
    return lines;
}

// Both tiles have stretch 1 and the rule is fixed at one pixel, so the mare and the stallion share
// the remaining width evenly. The boolean tells the tile whether its horse is the mare.
QWidget *ResultSection::parentHeader()
{
    QFrame *card = ui::card(this);
    card->setObjectName(QStringLiteral("parentHeader"));
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(metrics::cardPadding);
    row->setSpacing(14);
    row->addWidget(new ParentTile(m_context, m_cross.mare, true, card), 1);
    auto *rule = new QFrame(card);
    rule->setStyleSheet(QStringLiteral("background: %1;").arg(palette::css(palette::outline)));
    rule->setFixedWidth(1);
    row->addWidget(rule);
    row->addWidget(new ParentTile(m_context, m_cross.stallion, false, card), 1);
    return card;
}

QWidget *ResultSection::scoreCard()
{
    QFrame *card = ui::card(this);
    card->setObjectName(QStringLiteral("scoreCard"));
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(16, 14, 16, 16);
    layout->setSpacing(6);
    // The number and its colour both come from the same score, so they cannot disagree.
    QLabel *score = ui::coloredLabel(m_env, QString::number(m_cross.score), typography::Role::display,
                                     CrossScale::scoreColor(m_cross.score), card);
    score->setObjectName(QStringLiteral("crossScore"));
    score->setAlignment(Qt::AlignHCenter);
    layout->addWidget(score);
    auto *caption = new QHBoxLayout;
    caption->setSpacing(0);
    // This stretch and the one after the button centre the caption and its help icon together as
    // one group.
    caption->addStretch(1);
    QLabel *text = ui::mutedLabel(m_env, crossTexts::compatibilityScoreCaption, typography::Role::bodySmall, card);
    text->setObjectName(QStringLiteral("scoreCaption"));
    caption->addWidget(text);
    caption->addWidget(
        new PhenotypeInfoButton(m_env, m_context.navigator, QStringLiteral("CS"), palette::secondary, card));
    caption->addStretch(1);
    layout->addLayout(caption);
    layout->addSpacing(8);
    layout->addWidget(new ComponentBreakdown(m_env, m_context.navigator, m_cross, card));
    return card;
}

// The key both names the widget and finds the section later, so it must be unique within the
// cross: a second section under the same key would replace the first in the map while both stayed
// on screen. An empty infoId gives a header without a help icon. The section goes to the end of
// the layout, so the order of calls is the order on screen.
TraitSection *ResultSection::addTrait(const QString &key, const Text &title, quint32 argb, const QString &infoId)
{
    auto *section = new TraitSection(m_env, m_context.navigator, key, title, argb, infoId, this);
    m_traits.insert(key, section);
    layout()->addWidget(section);
    return section;
}

// Here the map's keys and the values read by the classifier are spelled the same, but they are
// still passed separately, as the column needs both.
void ResultSection::addMstn()
{
    TraitSection *s =
        addTrait(QStringLiteral("mstn"), crossTexts::mstnSection, palette::traitMstn, QStringLiteral("MSTN"));
    // The row is created with the section as parent, then moves under the section's card when the
    // body's layout takes it.
    s->body()->addWidget(
        new ProbabilityRow(m_env, m_cross.mstn,
                           {column("sprinter", marker(&MarkerScale::mstn, "sprinter"), palette::sprinterYellow),
                            column("intermedio", marker(&MarkerScale::mstn, "intermedio"), palette::good),
                            column("fondista", marker(&MarkerScale::mstn, "fondista"), palette::cyanBlue)},
                           s));
}

// "vigilante" and "vigilante++" are separate keys with their own probabilities; the second is not
// a sum that includes the first.
void ResultSection::addTemperament()
{
    TraitSection *s = addTrait(QStringLiteral("temp"), crossTexts::temperamentSection, palette::traitTemperament,
                               QStringLiteral("temperament"));
    s->body()->addWidget(
        new ProbabilityRow(m_env, m_cross.temperament,
                           {column("curioso", marker(&MarkerScale::temperament, "curioso"), palette::good),
                            column("vigilante", marker(&MarkerScale::temperament, "vigilante"), palette::caution),
                            column("vigilante++", marker(&MarkerScale::temperament, "vigilante++"), palette::bad)},
                           s));
}

// Must be called only when expectedMean holds a value, which the constructor checks.
void ResultSection::addBsi()
{
    TraitSection *s = addTrait(QStringLiteral("bsi"), crossTexts::bsiSection, palette::traitBsi, QStringLiteral("BSI"));
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    QLabel *mean =
        ui::coloredLabel(m_env, fmt::fixed(*m_cross.expectedMean, 1), typography::Role::figure, palette::bsiBar, s);
    mean->setObjectName(QStringLiteral("bsiMean"));
    row->addWidget(mean);
    QLabel *caption = ui::mutedLabel(m_env, crossTexts::expectedMeanBsi, typography::Role::caption, s);
    row->addWidget(caption, 0, Qt::AlignVCenter);
    row->addStretch(1);
    // The row layout was created without a parent; adding it here gives it to the body, which then
    // owns it.
    s->body()->addLayout(row);
    // The mean can be present without a distribution; the section then shows the figure and its
    // caption alone.
    if (!m_cross.bsiDistribution.isEmpty())
        s->body()->addWidget(new BsiChart(m_env, m_cross.bsiDistribution, s));
}

// The trailing stretch keeps the title and its icon together at the left. The label has the same
// object name in all blocks, so a search for one title has to start from its block.
QWidget *ResultSection::blockTitle(const live::TextSource &title, const QString &infoId, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QLabel *text = ui::coloredLabel(m_env, title, typography::Role::tiny, palette::lightGrey, row);
    text->setObjectName(QStringLiteral("blockTitle"));
    layout->addWidget(text);
    layout->addWidget(new PhenotypeInfoButton(m_env, m_context.navigator, infoId, palette::secondary, row));
    layout->addStretch(1);
    return row;
}

// The section header gets no help icon, as the blocks carry their own. Extension and agouti read
// different keys of the one coat map, while the white-marks block has its own map. That block
// reuses the disease keys but replaces the classifier's label for "portador++" with its own
// wording.
void ResultSection::addCoat()
{
    TraitSection *s = addTrait(QStringLiteral("coat"), crossTexts::coatSection, palette::traitCoat, QString());
    const ProbabilityMap &coat = m_cross.coat;
    // The caller decides hasData, and the block with its title is added either way; only the bars
    // give way to the "no data" line. Capturing by reference is fine because the lambda is called
    // only inside this method.
    const auto locus = [&](const char *name, const Text &title, const QString &infoId,
                           std::vector<ProbabilityColumn> columns, bool hasData, const ProbabilityMap &map) {
        auto *block = new QWidget(s);
        block->setObjectName(QLatin1StringView(name));
        auto *layout = new QVBoxLayout(block);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        layout->addWidget(blockTitle(title, infoId, block));
        if (hasData) {
            layout->addWidget(new ProbabilityRow(m_env, map, columns, block));
        } else {
            QLabel *none =
                ui::coloredLabel(m_env, crossTexts::noData, typography::Role::bodySmall, palette::secondary, block);
            none->setObjectName(QStringLiteral("coatNoData"));
            layout->addWidget(none);
        }
        s->body()->addWidget(block);
    };
    // The three keys are written twice, once for the columns and once for hasCoatData, and must be
    // changed together. Otherwise the test could hide bars that have values, or draw bars for a
    // locus that has none.
    locus("extensionBlock", crossTexts::extensionLocus, QStringLiteral("coat_extension"),
          {column("alazan", marker(&MarkerScale::coatExtension, "alazan"), palette::coatChestnut),
           column("zainoAlazan", marker(&MarkerScale::coatExtension, "zaino con alazán"), palette::coatBayCarrier),
           column("zainoPuro", marker(&MarkerScale::coatExtension, "zaino puro"), palette::coatBay)},
          hasCoatData(coat, {u"alazan", u"zainoAlazan", u"zainoPuro"}), coat);
    s->body()->addWidget(ui::divider(s));
    // Tested apart from extension: with zainoPuro at 1 and the three shade keys at 0, the block
    // above draws its bars and this one shows "no data".
    locus("agoutiBlock", crossTexts::agoutiShade, QStringLiteral("coat_agouti"),
          {column("claro", marker(&MarkerScale::coatAgouti, "claro"), palette::coatLight),
           column("tostado", marker(&MarkerScale::coatAgouti, "tostado"), palette::coatMedium),
           column("obscuro", marker(&MarkerScale::coatAgouti, "obscuro"), palette::coatBrown)},
          hasCoatData(coat, {u"claro", u"tostado", u"obscuro"}), coat);
    s->body()->addWidget(ui::divider(s));
    // The white-marks locus always shows its bars.
    locus("dw20Block", crossTexts::dw20Locus, QStringLiteral("DW20"),
          {column("libre", marker(&MarkerScale::disease, "Libre"), palette::good),
           column("portador", marker(&MarkerScale::disease, "Portador"), palette::caution),
           column("portador++", crossTexts::expressed, palette::dw20Expressed)},
          true, m_cross.dw20);
}

// Unlike the coat blocks, these have no test for data: the bars are drawn even when the map holds
// nothing, and the row then shows its dash for the missing keys.
void ResultSection::addDiseases()
{
    TraitSection *s =
        addTrait(QStringLiteral("disease"), crossTexts::diseaseSection, palette::traitDisease, QStringLiteral("disease"));
    const auto block = [&](const char *name, const Text &title, const QString &infoId, const ProbabilityMap &map) {
        auto *box = new QWidget(s);
        box->setObjectName(QLatin1StringView(name));
        auto *layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        layout->addWidget(blockTitle(title, infoId, box));
        layout->addWidget(new ProbabilityRow(m_env, map, diseaseColumns(), box));
        s->body()->addWidget(box);
    };
    block("fibrosisBlock", texts::herd::hepaticFibrosis, QStringLiteral("hepatic_fibrosis"), m_cross.fibrosis);
    s->body()->addWidget(ui::divider(s));
    block("wffsBlock", texts::herd::wffs, QStringLiteral("WFFS"), m_cross.wffs);
}

// Builds one row per reason. The number of rows is fixed here from the current language, while the
// text of row i is worked out again for the language asked for. This relies on reasonLines giving
// the same number of lines in the same order in every language; value(i) yields an empty string if
// a line is absent.
QWidget *ResultSection::analysis()
{
    QFrame *card = ui::card(this);
    card->setObjectName(QStringLiteral("analysisCard"));
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(metrics::cardPadding);
    layout->setSpacing(8);
    // The text functions below keep this pointer and read the cross again later, not a copy made
    // now.
    const CrossResult *cross = &m_cross;
    const int count = int(sorvane::reasonLines(m_cross, m_env.language()).size());
    for (int i = 0; i < count; ++i) {
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        auto *dot = new QFrame(card);
        dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 3px;").arg(palette::css(palette::good)));
        dot->setFixedSize(6, 6);
        // Level with the middle of the line's first row of text.
        auto *dotColumn = new QVBoxLayout;
        // The stretch under the dot holds it at the top when the text wraps onto several rows.
        dotColumn->addWidget(dot);
        dotColumn->addStretch(1);
        live::onTextScale(dot, m_env, [dotColumn, this] {
            // With a font height of 18 the top margin is (18 - 6) / 2 = 6, which puts the centre
            // of the 6-pixel dot at 9, half the height of the row.
            const QFontMetrics fm(typography::font(typography::Role::bodySmall, m_env.scale()));
            dotColumn->setContentsMargins(0, (fm.height() - 6) / 2, 0, 0);
        });
        row->addLayout(dotColumn);
        QLabel *text = ui::paragraph(
            m_env, [cross, i](Language l) { return sorvane::reasonLines(*cross, l).value(i); },
            typography::Role::bodySmall, card);
        text->setObjectName(QStringLiteral("reasonLine"));
        row->addWidget(text, 1);
        layout->addLayout(row);
    }
    return card;
}

} // namespace sorvane
