/*
 * Shows the crosses of a tree as chips in a flow layout, with a toggle when there are many and a
 * note that gives the model's hidden count. The constructor makes a chip for every cross the model
 * lists, in the model's order, and keeps it in m_chips; collapsing hides chips but does not
 * destroy them. The toggle's click and the constructor's last step both go through setShowAll,
 * which keeps the chips and the button text in step.
 */
#include "screens/pedigree/crosses_card.h"

#include "controls/flow_layout.h"
#include "controls/ui_helpers.h"
#include "l10n/texts/pedigree_texts.h"
#include "models/number_format.h"
#include "models/pedigree_tree_model.h"
#include "screens/pedigree/marker.h"
#include "theme/colors.h"
#include "theme/metrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sorvane {

namespace {

QWidget *crossChip(const UiEnvironment &env, const PedigreeCommonAncestor &cross, std::optional<int> markerIndex,
                   QWidget *parent)
{
    auto *chip = new QFrame(parent);
    chip->setObjectName(QStringLiteral("crossChip"));
    // A cross without a marker takes the neutral colour for its disc and notation, but its border
    // falls back to the plain outline colour.
    const quint32 accent = markerIndex ? PedigreeMarker::at(*markerIndex).color : palette::markerNeutral;
    // QLabel derives from QFrame, so the rule names this object; a bare QFrame selector would draw
    // the border round each label inside the chip as well.
    chip->setStyleSheet(
        QStringLiteral("QFrame#crossChip { background: %1; border: 1px solid %2; border-radius: 10px; }")
            .arg(palette::css(palette::surfaceHigh), palette::css(markerIndex ? accent : palette::outline)));
    auto *row = new QHBoxLayout(chip);
    row->setContentsMargins(8, 5, 10, 5);
    row->setSpacing(6);
    // The sign for an unmarked cross is read once, in English, and does not follow the language.
    const QString letter = markerIndex ? QString(PedigreeMarker::at(*markerIndex).letter)
                                       : texts::pedigree::unmarkedCross.in(Language::en);
    row->addWidget(new Marker(env, accent, letter, 18, chip));
    QLabel *name = ui::label(env, cross.name, typography::Role::bodySmall, chip);
    ui::setRole(name, env, typography::Role::bodySmall, QFont::Bold);
    name->setObjectName(QStringLiteral("crossName"));
    row->addWidget(name);
    QLabel *notation = ui::coloredLabel(env, cross.notation(), typography::Role::label, accent, chip);
    notation->setObjectName(QStringLiteral("crossNotation"));
    row->addWidget(notation);
    const QString paths = QString::number(fmt::roundHalfAway(cross.paths));
    const bool offChart = cross.offChart;
    // paths and offChart are copied into the text function, so it does not depend on the cross
    // outliving this call.
    QLabel *pathsLabel = ui::mutedLabel(
        env,
        [paths, offChart](Language l) {
            return (offChart ? texts::pedigree::crossPathsOffChart : texts::pedigree::crossPaths).in(l, paths);
        },
        typography::Role::caption, chip);
    pathsLabel->setObjectName(QStringLiteral("crossPaths"));
    row->addWidget(pathsLabel);
    return chip;
}

} // namespace

CrossesCard::CrossesCard(const UiEnvironment &env, const TreeModel &model, QWidget *parent)
    : QFrame(parent)
    , m_env(env)
{
    setObjectName(QStringLiteral("crossesCard"));
    setProperty("card", true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(metrics::headCardPadding);
    column->setSpacing(10);
    QLabel *heading =
        ui::coloredLabel(env, texts::pedigree::crossesHeading, typography::Role::label, palette::accentGold, this);
    heading->setObjectName(QStringLiteral("crossesHeading"));
    heading->setWordWrap(true);
    column->addWidget(heading);

    const std::vector<PedigreeCommonAncestor> &crosses = model.crosses();
    if (crosses.empty()) {
        QLabel *none = ui::mutedLabel(env, texts::pedigree::noCrosses, typography::Role::bodySmall, this);
        none->setObjectName(QStringLiteral("noCrosses"));
        column->addWidget(none);
    } else {
        auto *chips = new QWidget(this);
        auto *flow = new FlowLayout(chips, 6);
        flow->setContentsMargins(0, 0, 0, 0);
        for (const PedigreeCommonAncestor &cross : crosses) {
            QWidget *chip = crossChip(env, cross, model.markerOf(cross.node), chips);
            flow->addWidget(chip);
            m_chips.push_back(chip);
        }
        column->addWidget(chips);
    }
    // Six crosses or fewer are all visible when collapsed, so m_toggle then stays null. The button
    // starts without text because setShowAll fills it in.
    if (int(crosses.size()) > kCollapsedCount) {
        m_toggle = ui::button(env, QString(), "text", this);
        m_toggle->setObjectName(QStringLiteral("showAllCrosses"));
        connect(m_toggle, &QAbstractButton::clicked, this, [this] { setShowAll(!m_showAll); });
        column->addWidget(m_toggle, 0, Qt::AlignLeft);
    }
    const QString hidden = QString::number(model.hiddenCount());
    QLabel *note = ui::mutedLabel(
        env, [hidden](Language l) { return texts::pedigree::crossesNote.in(l, hidden); }, typography::Role::caption,
        this);
    note->setObjectName(QStringLiteral("crossesNote"));
    note->setWordWrap(true);
    column->addWidget(note);
    // Has to come after the chips and the toggle exist: with nine crosses it hides the last three
    // and gives the button its first text, with the count 9.
    setShowAll(false);
}

void CrossesCard::setShowAll(bool showAll)
{
    m_showAll = showAll;
    for (std::size_t i = 0; i < m_chips.size(); ++i)
        m_chips[i]->setVisible(m_showAll || int(i) < kCollapsedCount);
    if (m_toggle) {
        const QString count = QString::number(m_chips.size());
        live::setText(m_toggle, m_env, [showAll, count](Language l) {
            return showAll ? texts::pedigree::showFewerCrosses.in(l) : texts::pedigree::showAllCrosses.in(l, count);
        });
    }
}

int CrossesCard::visibleChipCount() const
{
    int count = 0;
    // isHidden reads the chip's own state; isVisible would also be false while the card or a
    // parent is not on screen, and the count would drop to 0.
    for (const QWidget *chip : m_chips)
        count += !chip->isHidden();
    return count;
}

} // namespace sorvane
