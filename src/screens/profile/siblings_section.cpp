#include "screens/profile/siblings_section.h"

#include "app/app_context.h"
#include "controls/flow_layout.h"
#include "controls/ui_helpers.h"
#include "data/horse_repository.h"
#include "data/relative_lookup.h"
#include "data/sibling_finder.h"
#include "models/breed.h"
#include "models/palette.h"
#include "controls/elided_label.h"
#include "screens/profile/relative_chip.h"
#include "theme/colors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace sorvane {

namespace {

constexpr quint32 kTcName = color::tcNameBlue;
constexpr quint32 kTcBlue = color::tcBlue;
constexpr quint32 kPlainGround = color::plainChipGround;
constexpr quint32 kFullBorder = palette::good; // at 40 %
constexpr quint32 kNeutralBorder = color::outline; // 0xFF2A3832

QLabel *heading(const QString &text, QWidget *parent)
{
    QLabel *l = ui::label(text, typography::Role::tiny, parent);
    ui::setTextColor(l, palette::secondary);
    return l;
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
    connect(&context.locale, &LocaleService::changed, this, &SiblingsSection::refresh);
    connect(&context.textScale, &TextScaleService::changed, this, &SiblingsSection::refresh);
    refresh();
}

void SiblingsSection::setExpanded(bool expanded)
{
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
    const Siblings siblings = findSiblings(m_context.repository.allBreedHorses(), m_name, m_sire, m_dam);
    if (siblings.empty()) {
        QLabel *none = ui::label(
            m_context.t(u"No se encontraron hermanos registrados.", u"No registered siblings found."),
            typography::Role::bodySmall, this);
        none->setObjectName(QStringLiteral("noSiblings"));
        none->setWordWrap(true);
        ui::setTextColor(none, palette::secondary);
        m_layout->addWidget(none);
        return;
    }

    const auto addChips = [&](const char *name, const std::vector<SiblingEntry> &entries, std::size_t shown) {
        auto *box = new QWidget(this);
        box->setObjectName(QLatin1StringView(name));
        auto *flow = new FlowLayout(box, 6);
        for (std::size_t i = 0; i < shown && i < entries.size(); ++i)
            flow->addWidget(chip(entries[i]));
        m_layout->addWidget(box);
    };

    if (!siblings.full.empty()) {
        const QString count = QString::number(siblings.full.size());
        m_layout->addWidget(heading(m_context.t(u"HERMANOS COMPLETOS (", u"FULL SIBLINGS (") + count + u')', this));
        addChips("fullSiblings", siblings.full, siblings.full.size());
    }
    if (!siblings.half.empty()) {
        if (!siblings.full.empty())
            m_layout->addSpacing(4);
        const int count = int(siblings.half.size());
        m_layout->addWidget(
            heading(m_context.t(u"MEDIO HERMANOS (", u"HALF SIBLINGS (") + QString::number(count) + u')', this));
        addChips("halfSiblings", siblings.half,
                 m_expanded ? siblings.half.size() : std::size_t(kCollapsedHalfSiblings));
        if (count > kCollapsedHalfSiblings) {
            const QString more = QString::number(count - kCollapsedHalfSiblings);
            QPushButton *link = ui::button(m_expanded ? m_context.t(u"Ver menos", u"Show less")
                                                      : QStringLiteral("+ ") + more + m_context.t(u" más", u" more"),
                                           "text", this);
            link->setObjectName(QStringLiteral("siblingsMore"));
            ui::setRole(link, typography::Role::label);
            connect(link, &QPushButton::clicked, this, [this] { setExpanded(!m_expanded); });
            m_layout->addWidget(link, 0, Qt::AlignLeft);
        }
    }
}

QWidget *SiblingsSection::chip(const SiblingEntry &sibling)
{
    const bool tc = sibling.career().tcEver;
    const bool full = !sibling.shared;
    auto *chip = new RelativeChip(sibling.name(), tc ? color::withOpacity(kTcBlue, 0.10) : color::qt(kPlainGround),
                                  full ? color::withOpacity(kFullBorder, 0.40) : color::qt(kNeutralBorder));

    // Rebuilt while shown (a language change): no resize follows, so cap the width here.
    if (isVisible())
        chip->setMaximumWidth(width());
    auto *name = new ElidedLabel((sibling.isMale() ? QStringLiteral("♂ ") : QStringLiteral("♀ ")) + sibling.name(), chip);
    ui::setRole(name, typography::Role::bodySmall);
    name->setObjectName(QStringLiteral("siblingName"));
    name->setStyleSheet(tc ? QStringLiteral("color: %1; font-weight: 600;").arg(color::css(kTcName))
                           : QStringLiteral("color: %1;").arg(color::css(color::white)));
    chip->content()->addWidget(name);

    if (tc) {
        QLabel *tag = ui::label(QStringLiteral("TC"), typography::Role::tiny, chip);
        tag->setObjectName(QStringLiteral("tcTag"));
        tag->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 3px; padding: 0px 3px;")
                               .arg(color::css(color::white), color::css(kTcBlue)));
        chip->content()->addWidget(tag);
    }
    if (const auto &code = sibling.career().maxClassCode) {
        QLabel *cls = ui::label(*code, typography::Role::tiny, chip);
        cls->setObjectName(QStringLiteral("classCode"));
        ui::setTextColor(cls, palette::good);
        chip->content()->addWidget(cls);
    }
    if (sibling.shared) {
        QLabel *shared = ui::label(*sibling.shared == SharedParent::sire ? QStringLiteral("♂=") : QStringLiteral("♀="),
                                   typography::Role::tiny, chip);
        shared->setObjectName(QStringLiteral("sharedParent"));
        ui::setTextColor(shared, palette::secondary);
        chip->content()->addWidget(shared);
    }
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
