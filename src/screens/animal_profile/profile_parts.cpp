/*
 * Builds the parts of an animal's profile page: section headings, the sex badge, the pedigree and
 * genomic sections and a fold-out reference picture. The sections create their child widgets in
 * their constructors. PedigreeSection looks each parent up in the repository and, on a tap, emits
 * parentChosen with the records found, while GenomicSection only lays out what genomicRows
 * returns. ReferenceToggle builds its picture once and afterwards just shows or hides it.
 */
#include "screens/animal_profile/profile_parts.h"

#include "app/app_context.h"
#include "controls/asset_image.h"
#include "controls/chips.h"
#include "controls/info_buttons.h"
#include "controls/tap_area.h"
#include "controls/ui_helpers.h"
#include "data/asset_store.h"
#include "data/horse_repository.h"
#include "screens/animal_profile/genomic_rows.h"
#include "theme/colors.h"
#include "theme/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace sorvane {

namespace {

constexpr quint32 kMaleGround = color::maleGround;
constexpr quint32 kFemaleGround = color::femaleGround;

} // namespace

QWidget *profileSectionLabel(AppContext &context, const QString &text, const QStringList &glossaryIds, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(2, 14, 0, 2);
    layout->setSpacing(2);
    QLabel *label = ui::label(text, typography::Role::label, row);
    QFont f = label->font();
    // Adds 0.8 pixels between letters whatever the font size. The font is changed as a copy, so it
    // has to be set on the label again.
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    label->setFont(f);
    ui::setTextColor(label, color::good);
    layout->addWidget(label);
    // Only the first button takes the heading's colour; the others are muted. An empty list leaves
    // the heading alone.
    for (int i = 0; i < glossaryIds.size(); ++i)
        layout->addWidget(new GlossaryButton(context, glossaryIds[i], i == 0 ? color::good : color::muted, 16, row));
    layout->addStretch(1);
    return row;
}

QWidget *sexMark(bool male, int size, double textScale, QWidget *parent)
{
    auto *mark = new QLabel(male ? QStringLiteral("♂") : QStringLiteral("♀"), parent);
    mark->setObjectName(QStringLiteral("sexMark"));
    mark->setAlignment(Qt::AlignCenter);
    // The badge follows the text scale only up to 1.15. With size 40 and scale 2 the side is 46,
    // which gives a corner radius of 11 and a 25 pixel sign.
    const int side = qRound(size * std::min(textScale, 1.15));
    mark->setFixedSize(side, side);
    // The first arg call fills %1 and %2 together, and each later call fills the lowest number
    // left, so the calls must stay in the order of the placeholders.
    mark->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: %3px; font-size: %4px; font-weight: 700;")
                            .arg(color::css(male ? kMaleGround : kFemaleGround),
                                 color::css(male ? color::maleSign : color::femaleSign))
                            .arg(side / 4)
                            .arg(qRound(side * 0.55)));
    return mark;
}

PedigreeSection::PedigreeSection(AppContext &context, const std::optional<QString> &sire,
                                 const std::optional<QString> &dam, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pedigreeSection"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(10);
    // Only when both parents are missing does the message appear, and the early return skips the
    // rows. With one parent known, the other simply has no row.
    if (!sire && !dam) {
        QLabel *none = ui::mutedLabel(context.t(u"Datos de pedigrí no disponibles.", u"Pedigree data not available."),
                                      typography::Role::body, this);
        none->setObjectName(QStringLiteral("noPedigree"));
        layout->addWidget(none);
        return;
    }
    // Runs only inside this constructor, so capturing its locals by reference is fine.
    const auto addRow = [&](const QString &name, bool male) {
        const RelativeRecords found = findRelative(context.repository, name);
        // A row reacts only when the parent was found somewhere.
        QWidget *row = found.any() ? new TapArea(this) : new QWidget(this);
        // The handler runs long after this call has returned, so it holds its own copies of the
        // records and the sex. Having the section as context ends the connection when the section
        // is destroyed.
        if (auto *tap = qobject_cast<TapArea *>(row))
            connect(tap, &TapArea::clicked, this, [this, found, male] { emit parentChosen(found, male); });
        row->setObjectName(male ? QStringLiteral("sireRow") : QStringLiteral("damRow"));
        auto *h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(12);
        h->addWidget(sexMark(male, 30, context.scale(), row));
        auto *texts = new QVBoxLayout;
        texts->setSpacing(0);
        texts->addWidget(ui::mutedLabel(male ? context.t(u"Padre", u"Sire") : context.t(u"Madre", u"Dam"),
                                        typography::Role::caption, row));
        QLabel *nameLabel = ui::label(name, typography::Role::subtitle, row);
        nameLabel->setObjectName(QStringLiteral("parentName"));
        // The name's colour and the chevron below depend on the same test as the row's type, so a
        // row looks tappable exactly when it is. Change the three together.
        ui::setTextColor(nameLabel, found.any() ? color::good : color::white);
        texts->addWidget(nameLabel);
        // The stretch gives the texts all spare width, which keeps the chevron at the right edge.
        h->addLayout(texts, 1);
        if (found.any()) {
            auto *chevron = new QLabel(row);
            chevron->setPixmap(makeIcon(Icon::chevronRight, color::qt(color::good), 18).pixmap(18, 18));
            h->addWidget(chevron);
        }
        layout->addWidget(row);
    };
    if (sire)
        addRow(*sire, true);
    // The divider belongs between two rows, so it needs both parents.
    if (sire && dam)
        layout->addWidget(ui::divider(this));
    if (dam)
        addRow(*dam, false);
}

GenomicSection::GenomicSection(AppContext &context, const Horse &horse, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("genomicSection"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(0);
    // The language is read once here, and the labels below are filled from these finished texts.
    const auto rows = genomicRows(horse, context.language());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const GenomicRow &r = rows[i];
        // A divider goes before each row except the first: five rows get four dividers.
        if (i > 0)
            layout->addWidget(ui::divider(this));
        auto *row = new QWidget(this);
        // The marker's id serves twice, as the end of the object name ("marker_MSTN") and as the
        // entry the info button opens, so renaming one affects both.
        row->setObjectName(QStringLiteral("marker_") + r.infoId);
        auto *h = new QHBoxLayout(row);
        h->setContentsMargins(0, 9, 0, 9);
        h->setSpacing(2);
        h->addWidget(ui::label(r.label, typography::Role::bodySmall, row));
        h->addWidget(new PhenotypeInfoButton(context, r.infoId, color::muted, row));
        h->addStretch(1);
        // Both forms of the value carry the same object name, so code that looks for "markerValue"
        // in a row finds it either way.
        if (r.asChip) {
            auto *chip = new Chip(r.value, r.color, context.scale(), row);
            chip->setObjectName(QStringLiteral("markerValue"));
            chip->setFont(12, QFont::Bold);
            chip->setRadius(6);
            h->addWidget(chip);
        } else {
            QLabel *value = ui::label(r.value, typography::Role::body, row);
            value->setObjectName(QStringLiteral("markerValue"));
            value->setStyleSheet(QStringLiteral("color: %1; font-weight: 700;").arg(color::css(r.color)));
            h->addWidget(value);
        }
        layout->addWidget(row);
    }
}

ReferenceToggle::ReferenceToggle(AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("referenceToggle"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(8);
    // The arrow and the text are children of the tap area, so the header row reacts as one target.
    auto *header = new TapArea(this);
    connect(header, &TapArea::clicked, this, &ReferenceToggle::toggle);
    header->setObjectName(QStringLiteral("referenceHeader"));
    auto *h = new QHBoxLayout(header);
    h->setContentsMargins(4, 4, 4, 4);
    h->setSpacing(6);
    m_arrow = new QLabel(header);
    h->addWidget(m_arrow);
    QLabel *text = ui::label(context.t(u"Escala de referencia", u"Reference scale"), typography::Role::bodySmall, header);
    ui::setTextColor(text, color::primary);
    h->addWidget(text);
    h->addStretch(1);
    layout->addWidget(header);

    // The body is filled now even though it starts hidden, so opening it later loads nothing.
    m_body = new QWidget(this);
    auto *body = new QVBoxLayout(m_body);
    body->setContentsMargins(0, 0, 0, 0);
    const QPixmap picture = loadAssetImage(context.assets, assetPath(u"logos/inbreeding.png"));
    // A picture that cannot be loaded is replaced by a message, and the toggle works the same with
    // either content.
    if (picture.isNull()) {
        QLabel *missing = ui::mutedLabel(context.t(u"Imagen de referencia no disponible en esta versión",
                                                   u"Reference image not available in this build"),
                                         typography::Role::bodySmall, m_body);
        missing->setObjectName(QStringLiteral("referenceMissing"));
        missing->setWordWrap(true);
        body->addWidget(missing);
    } else {
        auto *image = new QLabel(m_body);
        image->setObjectName(QStringLiteral("referenceImage"));
        // Shrinks wide pictures but never enlarges small ones: a width of 1200 becomes 860, while
        // 600 stays 600.
        image->setPixmap(picture.scaledToWidth(qMin(picture.width(), 860), Qt::SmoothTransformation));
        image->setAlignment(Qt::AlignCenter);
        body->addWidget(image);
    }
    layout->addWidget(m_body);
    // A hidden body and a downward chevron are the closed state, the same look toggle gives when
    // m_open is false. Keep the two places in step.
    m_body->hide();
    m_arrow->setPixmap(makeIcon(Icon::chevronDown, color::qt(color::primary), 18).pixmap(18, 18));
}

void ReferenceToggle::toggle()
{
    // The flag is flipped first because both the body's visibility and the arrow are then derived
    // from it, which keeps them in agreement.
    m_open = !m_open;
    m_body->setVisible(m_open);
    m_arrow->setPixmap(
        makeIcon(m_open ? Icon::chevronUp : Icon::chevronDown, color::qt(color::primary), 18).pixmap(18, 18));
}

} // namespace sorvane
