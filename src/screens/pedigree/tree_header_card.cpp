/*
 * Collects what the head of a tree page shows and builds the card from it. One factory reads an
 * animal from the graph, the other combines two roster entries and the cross table into a
 * prospective foal. Both leave the F computed from the pedigree and the main ancestors unset, so a
 * caller that wants them adds them afterwards. The card reads the content once, in its
 * constructor, so later changes to the content don't reach a card already built. An absent value
 * either drops its row or chip or shows the no-value text.
 */
#include "screens/pedigree/tree_header_card.h"

#include "controls/f_scale_tooltip.h"
#include "controls/flow_layout.h"
#include "controls/live.h"
#include "controls/ui_helpers.h"
#include "l10n/texts/pedigree_texts.h"
#include "models/number_format.h"
#include "models/pedigree_cross_table.h"
#include "models/pedigree_f_scale.h"
#include "models/pedigree_graph.h"
#include "models/pedigree_tree_choices.h"
#include "models/pedigree_tree_model.h"
#include "screens/pedigree/computed_f_note.h"
#include "theme/colors.h"
#include "theme/metrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace sorvane {

namespace {

// Indexed by generation minus one, so the order here must stay that of the generations.
constexpr std::array<const Text *, 4> kGenerations = {&texts::pedigree::generation1, &texts::pedigree::generation2,
                                                      &texts::pedigree::generation3, &texts::pedigree::generation4};

// A caption over a value, framed; the frame and the value take the colour
// when one is given, and a band word may follow the value.
QFrame *statChip(const UiEnvironment &env, const Text &caption, const QString &value, std::optional<Band> band,
                 const QString &objectName, QWidget *parent)
{
    auto *chip = new QFrame(parent);
    chip->setObjectName(objectName);
    const quint32 accent = band ? band->color : palette::outline;
    // The selector names this one frame because QLabel is itself a QFrame: a plain QFrame rule
    // would also put the border and background on the labels inside the chip.
    chip->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 10px; }")
                            .arg(objectName,
                                 palette::css(band ? palette::withAlpha(band->color, 0.10) : palette::surfaceHigh),
                                 palette::css(accent)));
    auto *row = new QHBoxLayout(chip);
    row->setContentsMargins(12, 7, 12, 7);
    row->setSpacing(8);
    QLabel *captionLabel = ui::mutedLabel(env, caption, typography::Role::label, chip);
    row->addWidget(captionLabel);
    QLabel *valueLabel =
        ui::coloredLabel(env, value, typography::Role::subtitle, band ? band->color : palette::onSurface, chip);
    // The inner labels take their names from the chip's, so "fChip" holds "fChipValue" and, when
    // there is a band, "fChipBand".
    valueLabel->setObjectName(objectName + QStringLiteral("Value"));
    row->addWidget(valueLabel);
    if (band) {
        QLabel *word = ui::coloredLabel(env, band->label, typography::Role::label, band->color, chip);
        word->setObjectName(objectName + QStringLiteral("Band"));
        row->addWidget(word);
    }
    return chip;
}

// "I · 100 %" over a thin bar filled to the share.
class CompletenessBar : public QWidget
{
public:
    // The share is clamped for drawing, since a share above 1 would otherwise fill past the end of
    // the track.
    CompletenessBar(const UiEnvironment &env, int generation, double share, QWidget *parent)
        : QWidget(parent)
        , m_env(env)
        , m_text(TreeHeaderContent::completenessText(generation, share))
        , m_share(std::clamp(share, 0.0, 1.0))
    {
        setObjectName(QStringLiteral("completeness%1").arg(generation));
        // The text is painted rather than held by a label, so assistive tools learn it from the
        // accessible name.
        setAccessibleName(m_text);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        live::repaintOnTextScale(this, env);
    }

    QString text() const { return m_text; }
    // The 12 pixels under the text hold the gap of 5 and the bar of 5 that paintEvent() draws,
    // with 2 to spare; change them together.
    QSize sizeHint() const override { return {90, QFontMetrics(font()).height() + 12}; }
    QSize minimumSizeHint() const override { return {60, sizeHint().height()}; }

protected:
    // Hides QWidget::font(). It asks the environment for the text scale at each call, so the size
    // hints and the painting work from the same font.
    QFont font() const { return typography::font(typography::Role::caption, m_env.scale()); }

    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QFont f = font();
        p.setFont(f);
        p.setPen(palette::qt(palette::muted));
        const int textHeight = QFontMetrics(f).height();
        p.drawText(QRect(0, 0, width(), textHeight), Qt::AlignLeft | Qt::AlignVCenter, m_text);
        const QRectF track(0, textHeight + 5, width(), 5);
        p.setPen(Qt::NoPen);
        p.setBrush(palette::qt(palette::trackGround));
        p.drawRoundedRect(track, 2.5, 2.5);
        // An empty share draws the track alone. Otherwise the fill is a fraction of the track: a
        // share of 0.88 on a track 100 wide fills 88.
        if (m_share > 0) {
            p.setBrush(palette::qt(palette::primary));
            p.drawRoundedRect(QRectF(track.left(), track.top(), track.width() * m_share, track.height()), 2.5, 2.5);
        }
    }

private:
    UiEnvironment m_env;
    QString m_text;
    double m_share;
};

} // namespace

TreeHeaderContent TreeHeaderContent::forAnimal(const PedigreeGraph &graph, int node,
                                               const std::array<double, 4> &completeness)
{
    TreeHeaderContent c;
    c.completeness = completeness;
    // A node the graph doesn't hold gives content with the completeness alone: an empty title and
    // no values.
    if (!graph.contains(node))
        return c;
    c.title = graph.name(node).toUpper();
    QStringList sub;
    if (const auto year = graph.born(node))
        sub << QString::number(*year);
    if (const QString glyph = sexGlyph(graph.sex(node)); !glyph.isEmpty())
        sub << glyph;
    // With neither a birth year nor a sex glyph the sub-line stays unset, and the card then adds
    // no label for it.
    if (!sub.isEmpty())
        c.subLine = live::TextSource(sub.join(QStringLiteral("  ")));
    c.clone = graph.isClone(node);
    c.founder = graph.founder(node);
    // F, equivalent generations and deepest generation come from the roster. An animal without an
    // entry keeps its name and clone line but has no values, which also changes the note.
    if (const PedigreeRosterEntry *entry = graph.rosterByNode(node)) {
        c.f = entry->f;
        c.eg = entry->eg;
        c.maxGen = entry->maxGen;
    }
    return c;
}

TreeHeaderContent TreeHeaderContent::forMating(const PedigreeCrossTable &table, const PedigreeRosterEntry &sire,
                                               const PedigreeRosterEntry &dam,
                                               const std::array<double, 4> &completeness)
{
    TreeHeaderContent c;
    c.prospective = true;
    c.completeness = completeness;
    // The title is a plain string, composed once in English with the sire first; the sub-line
    // keeps its text source and can still be read in another language.
    c.title = texts::pedigree::pairTitle.in(Language::en, sire.name, dam.name).toUpper();
    c.subLine = live::TextSource(texts::pedigree::prospectiveFoal);
    // This may stay empty when the table has no F for the pair. That is the case in which the card
    // and the printed notes turn to computedF.
    c.f = treeChoices::foalF(table, &sire, &dam);
    c.eg = treeChoices::foalEg(&sire, &dam);
    return c;
}

const Text &TreeHeaderContent::note() const
{
    // The test is whether F is set, not its size: an F of 0 is a known value and gets the note for
    // a known F.
    if (prospective)
        return f ? texts::pedigree::pairF : texts::pedigree::pairWithoutF;
    return f ? texts::pedigree::animalF : texts::pedigree::animalWithoutF;
}

QString TreeHeaderContent::completenessText(int generation, double share)
{
    // A generation outside 1 to 4 takes the nearest numeral instead of reading past the array.
    // Generation 3 with a share of 0.875 reads index 2 and rounds 87.5 to 88.
    const Text &numeral = *kGenerations[std::size_t(std::clamp(generation, 1, 4) - 1)];
    return texts::pedigree::completeness.in(Language::en, numeral.in(Language::en),
                                            QString::number(fmt::roundHalfAway(share * 100)));
}

TreeHeaderCard::TreeHeaderCard(const UiEnvironment &env, const TreeHeaderContent &c, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("treeHeaderCard"));
    setProperty("card", true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(metrics::headCardPadding);
    column->setSpacing(6);

    QLabel *title = ui::label(env, c.title, typography::Role::title, this);
    title->setObjectName(QStringLiteral("treeTitle"));
    title->setWordWrap(true);
    column->addWidget(title);
    if (c.subLine) {
        QLabel *sub = ui::mutedLabel(env, *c.subLine, typography::Role::bodySmall, this);
        sub->setObjectName(QStringLiteral("treeSubLine"));
        column->addWidget(sub);
    }
    if (c.clone) {
        // The text function can be called again after the constructor has returned, so it captures
        // its own copy of the founder and not a reference into the content.
        const std::optional<QString> founder = c.founder;
        QLabel *clone = ui::coloredLabel(
            env,
            [founder](Language l) {
                return founder ? texts::pedigree::cloneOf.in(l, *founder) : texts::pedigree::clone.in(l);
            },
            typography::Role::bodySmall, palette::cloneNote, this);
        clone->setObjectName(QStringLiteral("cloneLine"));
        clone->setWordWrap(true);
        column->addWidget(clone);
    }

    auto *chips = new QWidget(this);
    auto *flow = new FlowLayout(chips, 8);
    flow->setContentsMargins(0, 4, 0, 2);
    // Both branches give the chip the same object name, so it is found under "fChip" whether F is
    // known or not. The scale tooltip and the band belong to a known F.
    if (c.f) {
        QFrame *fChip = statChip(env, texts::pedigree::fCaption, PedigreeFScale::fmtPct(*c.f),
                                 PedigreeFScale::band(*c.f), QStringLiteral("fChip"), chips);
        live::setToolTip(fChip, env, [](Language l) { return fScaleTooltip(FScale::tree, l); });
        flow->addWidget(fChip);
    } else
        flow->addWidget(statChip(env, texts::pedigree::fCaption, texts::pedigree::noValue.in(Language::en), {},
                                 QStringLiteral("fChip"), chips));
    flow->addWidget(statChip(env, texts::pedigree::eqGenCaption,
                             c.eg ? fmt::fixed(*c.eg, 2) : texts::pedigree::noValue.in(Language::en), {},
                             QStringLiteral("egChip"), chips));
    // Unlike F and equivalent generations, an unknown deepest generation gets no chip at all, and
    // a prospective foal never shows one.
    if (!c.prospective && c.maxGen)
        flow->addWidget(statChip(env, texts::pedigree::maxGenCaption, QString::number(*c.maxGen), {},
                                 QStringLiteral("maxGenChip"), chips));
    column->addWidget(chips);

    QLabel *note = ui::mutedLabel(env, c.note(), typography::Role::caption, this);
    note->setObjectName(QStringLiteral("treeNote"));
    note->setWordWrap(true);
    column->addWidget(note);
    // The computed F stands in for a missing table value and is never shown beside one. create()
    // may return null, in which case nothing is added.
    if (c.prospective && !c.f && c.computedF) {
        if (QWidget *computed = computedFNote::create(env, *c.computedF, this))
            column->addWidget(computed);
    }
    if (c.prospective && c.eg) {
        QLabel *egNote = ui::mutedLabel(env, texts::pedigree::foalEqGen, typography::Role::caption, this);
        egNote->setObjectName(QStringLiteral("foalEgNote"));
        egNote->setWordWrap(true);
        column->addWidget(egNote);
    }

    auto *bars = new QHBoxLayout;
    bars->setContentsMargins(0, 6, 0, 0);
    bars->setSpacing(14);
    // An equal stretch of 1 gives the four bars the same share of the row. Generations count from
    // 1, the array from 0.
    for (int g = 1; g <= 4; ++g)
        bars->addWidget(new CompletenessBar(env, g, c.completeness[std::size_t(g - 1)], this), 1);
    column->addLayout(bars);
}

} // namespace sorvane
