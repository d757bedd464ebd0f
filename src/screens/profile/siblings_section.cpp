/*
 * Lists an animal's full siblings and then its half siblings as chips, or a single message when it
 * has neither. The constructor and setExpanded() both go through refresh(), which asks the
 * repository for candidates, has findSiblings() sort them into the two groups and builds the
 * widgets anew. The expanded flag affects the half siblings alone. A tapped chip passes its name
 * and sex to choose(), which emits relativeChosen if the name is found.
 */
#include "screens/profile/siblings_section.h"

#include "services/app_context.h"
#include "controls/flow_layout.h"
#include "controls/ui_helpers.h"
#include "data/horse_repository.h"
#include "data/relative_lookup.h"
#include "data/sibling_finder.h"
#include "l10n/texts/herd_texts.h"
#include "models/breed.h"
#include "models/palette.h"
#include "screens/profile/relative_chip.h"
#include "theme/colors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace sorvane {

namespace {

// The count is worked into the text inside the lambda, so the heading can be composed again for
// another language; both values are copied because the label outlives this call.
QLabel *heading(const UiEnvironment &env, const Text &text, int count, QWidget *parent)
{
    return ui::coloredLabel(
        env, [text, count](Language l) { return text.in(l, count); }, typography::Role::tiny, palette::secondary,
        parent);
}

} // namespace

SiblingsSection::SiblingsSection(AppContext &context, const QString &name, const std::optional<QString> &sire,
                                 const std::optional<QString> &dam, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_name(name)
    , m_sire(sire)
    , m_dam(dam)
{
    setObjectName(QStringLiteral("siblingsSection"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(8);
    // Rebuilt only when the list opens or closes; texts and sizes follow the language and the scale in place.
    refresh();
}

void SiblingsSection::setExpanded(bool expanded)
{
    // Without this check, setting the same state again would repeat the sibling search and replace
    // the chips for nothing.
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    refresh();
}

void SiblingsSection::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    capChipWidths(*this, event->size().width());
}

void SiblingsSection::refresh()
{
    ui::clearLayout(m_layout);
    const UiEnvironment env = m_context.env();
    // The result is held just for this rebuild, so whatever a chip needs later must be copied out
    // of it.
    const Siblings siblings =
        findSiblings(m_context.repository.siblingCandidates(m_sire, m_dam), m_name, m_sire, m_dam);
    // Returns before the groups, so the message stands alone, without headings or a link.
    if (siblings.empty()) {
        QLabel *none =
            ui::coloredLabel(env, texts::herd::noSiblings, typography::Role::bodySmall, palette::secondary, this);
        none->setObjectName(QStringLiteral("noSiblings"));
        none->setWordWrap(true);
        m_layout->addWidget(none);
        return;
    }

    // shown is an upper limit and may exceed the list: a limit of 8 with 5 entries makes 5 chips.
    // The lambda captures by reference, which is fine since it is called within refresh() and not
    // stored.
    const auto addChips = [&](const char *name, const std::vector<SiblingEntry> &entries, std::size_t shown) {
        auto *box = new QWidget(this);
        box->setObjectName(QLatin1StringView(name));
        auto *flow = new FlowLayout(box, 6);
        for (std::size_t i = 0; i < shown && i < entries.size(); ++i)
            flow->addWidget(chip(entries[i], box));
        m_layout->addWidget(box);
    };

    if (!siblings.full.empty()) {
        m_layout->addWidget(heading(env, texts::herd::fullSiblingsHeading, int(siblings.full.size()), this));
        // Full siblings are shown whole in both states, so their limit is the size of the list.
        addChips("fullSiblings", siblings.full, siblings.full.size());
    }
    if (!siblings.half.empty()) {
        // Sets the two groups apart with extra space; with no full siblings the half siblings
        // start at the top without it.
        if (!siblings.full.empty())
            m_layout->addSpacing(4);
        // The heading gives the size of the whole group, not the number of chips: with 11 half
        // siblings it says 11 while 8 are shown and the link offers the other 3. Exactly 8 get no
        // link.
        const int count = int(siblings.half.size());
        m_layout->addWidget(heading(env, texts::herd::halfSiblingsHeading, count, this));
        addChips("halfSiblings", siblings.half,
                 m_expanded ? siblings.half.size() : std::size_t(kCollapsedHalfSiblings));
        if (count > kCollapsedHalfSiblings) {
            const int more = count - kCollapsedHalfSiblings;
            QPushButton *link = ui::button(
                env, m_expanded ? live::TextSource(texts::herd::showLess) : live::TextSource([more](Language l) {
                    return texts::herd::showMore.in(l, more);
                }),
                "text", this);
            link->setObjectName(QStringLiteral("siblingsMore"));
            ui::setRole(link, env, typography::Role::label);
            connect(link, &QPushButton::clicked, this, [this] { setExpanded(!m_expanded); });
            m_layout->addWidget(link, 0, Qt::AlignLeft);
        }
    }
}

QWidget *SiblingsSection::chip(const SiblingEntry &sibling, QWidget *box)
{
    const bool tc = sibling.career().tcEver;
    // No shared parent recorded on the entry marks a full sibling, which gets the green border; a
    // half sibling gets the plain outline and, further down, a mark for the parent in common.
    const bool full = !sibling.shared;
    const UiEnvironment env = m_context.env();
    auto *chip = new RelativeChip(
        sibling.name(), tc ? palette::withOpacity(palette::tcBlue, 0.10) : palette::qt(palette::plainChipGround),
        full ? palette::withOpacity(palette::good, 0.40) : palette::qt(palette::outline), box);

    // Rebuilt while shown (the list opened or closed): no resize follows, so cap the width here.
    if (isVisible())
        chip->setMaximumWidth(width());
    // The sex sign is part of the drawn text, so it shortens along with the name. The chip's
    // relativeName() and the click handler use the bare name, which the lookup needs.
    chip->addText(env, QStringLiteral("siblingName"),
                  (sibling.isMale() ? QStringLiteral("♂ ") : QStringLiteral("♀ ")) + sibling.name(),
                  typography::Role::bodySmall, tc ? std::optional<int>(QFont::DemiBold) : std::nullopt,
                  tc ? palette::tcNameBlue : palette::white, true);
    if (tc) {
        // A tag on a ground of its own, drawn by a label of its own.
        QLabel *tag = ui::label(env, QStringLiteral("TC"), typography::Role::tiny, chip);
        tag->setObjectName(QStringLiteral("tcTag"));
        tag->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 3px; padding: 0px 3px;")
                               .arg(palette::css(palette::white), palette::css(palette::tcBlue)));
        chip->addWidget(tag);
    }
    if (const auto &code = sibling.career().maxClassCode)
        chip->addText(env, QStringLiteral("classCode"), *code, typography::Role::tiny, std::nullopt, palette::good);
    // The sign tells which parent is shared: "♂=" for the same sire, "♀=" for the same dam.
    if (sibling.shared) {
        chip->addText(env, QStringLiteral("sharedParent"),
                      *sibling.shared == SharedParent::sire ? QStringLiteral("♂=") : QStringLiteral("♀="),
                      typography::Role::tiny, std::nullopt, palette::secondary);
    }
    // Copies, because the entry belongs to refresh()'s local result, which is gone by the time the
    // chip is clicked.
    const QString relative = sibling.name();
    const bool male = sibling.isMale();
    connect(chip, &QAbstractButton::clicked, this, [this, relative, male] { choose(relative, male); });
    return chip;
}

void SiblingsSection::choose(const QString &name, bool maleHint)
{
    // A name the data knows nowhere has no profile to open.
    if (findRelative(m_context.repository, name).any())
        emit relativeChosen(name, maleHint);
}

} // namespace sorvane
