/*
 * Holds the building blocks of the profile page: section labels, the round sex mark, the parents,
 * the genomic markers and a fold-out reference picture. The parents and markers are built once,
 * from data looked up or copied at that moment. A tap on a parent leaves the section as a signal
 * carrying the records already found, while the reference picture is handled inside its own widget
 * and loaded on first use. Callbacks outlive the functions that register them, so they capture
 * what they need by value, apart from the text scale service.
 */
#include "screens/profile/profile_parts.h"

#include "services/app_context.h"
#include "controls/asset_image.h"
#include "controls/chips.h"
#include "controls/info_buttons.h"
#include "controls/tap_area.h"
#include "controls/ui_helpers.h"
#include "data/asset_store.h"
#include "data/horse_repository.h"
#include "l10n/texts/herd_texts.h"
#include "screens/profile/genomic_rows.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/metrics.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace sorvane {

// The first glossary button shares the label's colour and the following ones are muted. With an
// empty list only the label remains.
QWidget *profileSectionLabel(AppContext &context, const Text &text, const QStringList &glossaryIds, QWidget *parent)
{
    const UiEnvironment env = context.env();
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(2, 14, 0, 2);
    layout->setSpacing(2);
    QLabel *label = ui::coloredLabel(env, text, typography::Role::label, palette::good, row);
    // Letter spacing is part of the font, so it has to be applied again when the text scale
    // changes. The callback starts from the label's current font and alters the spacing alone,
    // leaving size and weight as they are.
    live::onTextScale(label, env, [label] {
        QFont f = label->font();
        f.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
        label->setFont(f);
    });
    layout->addWidget(label);
    for (int i = 0; i < glossaryIds.size(); ++i)
        layout->addWidget(
            new GlossaryButton(env, context.navigator, glossaryIds[i], i == 0 ? palette::good : palette::muted, 16, row));
    layout->addStretch(1);
    return row;
}

// Growth stops at a scale of 1.15, so large text does not blow up the mark. A size of 30 at scale
// 1.1 gives a side of 33, a font size of 18.15 and a corner radius of 8, because side / 4 is an
// integer division. Size, font and colours are set nowhere else but in the callback. It refers to
// the scale service by reference, so that object must outlive the mark.
QWidget *sexMark(const UiEnvironment &env, bool male, int size, QWidget *parent)
{
    auto *mark = new QLabel(male ? QStringLiteral("♂") : QStringLiteral("♀"), parent);
    mark->setObjectName(QStringLiteral("sexMark"));
    mark->setAlignment(Qt::AlignCenter);
    const TextScaleService &scale = env.textScale();
    live::onTextScale(mark, env, [mark, &scale, size, male] {
        const int side = qRound(size * std::min(scale.value(), 1.15));
        mark->setFixedSize(side, side);
        QFont font = typography::font(side * 0.55, QFont::Bold, 1.0);
        mark->setFont(font);
        mark->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: %3px;")
                                .arg(palette::css(male ? palette::maleGround : palette::femaleGround),
                                     palette::css(male ? palette::maleSign : palette::femaleSign))
                                .arg(side / 4));
    });
    return mark;
}

PedigreeSection::PedigreeSection(AppContext &context, const std::optional<QString> &sire,
                                 const std::optional<QString> &dam, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pedigreeSection"));
    const UiEnvironment env = context.env();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(metrics::tilePadding);
    layout->setSpacing(10);
    // With neither parent known, a single notice is the whole content and no lookup is made.
    if (!sire && !dam) {
        QLabel *none = ui::mutedLabel(env, texts::herd::noPedigree, typography::Role::body, this);
        none->setObjectName(QStringLiteral("noPedigree"));
        layout->addWidget(none);
        return;
    }
    // Looks the parent up once, while the row is built. The result decides together whether the
    // row can be tapped, whether the name is coloured and whether a chevron appears, so these cues
    // cannot disagree. A parent that is named but not found still gets a row, in plain white.
    const auto addRow = [&](const QString &name, bool male) {
        const RelativeRecords found = findRelative(context.repository, name);
        // A row reacts only when the parent was found somewhere.
        QWidget *row = found.any() ? new TapArea(this) : new QWidget(this);
        // The cast gives null for the plain widget, which leaves that row unconnected. The lambda
        // copies the found records and the sex because both are locals of addRow; the receiver of
        // parentChosen does not have to search again.
        if (auto *tap = qobject_cast<TapArea *>(row))
            connect(tap, &TapArea::clicked, this, [this, found, male] { emit parentChosen(found, male); });
        row->setObjectName(male ? QStringLiteral("sireRow") : QStringLiteral("damRow"));
        auto *h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(12);
        h->addWidget(sexMark(env, male, 30, row));
        auto *texts = new QVBoxLayout;
        texts->setSpacing(0);
        texts->addWidget(
            ui::mutedLabel(env, male ? texts::herd::sire : texts::herd::dam, typography::Role::caption, row));
        QLabel *nameLabel = ui::label(env, name, typography::Role::subtitle, row);
        nameLabel->setObjectName(QStringLiteral("parentName"));
        ui::setTextColor(nameLabel, found.any() ? palette::good : palette::white);
        texts->addWidget(nameLabel);
        h->addLayout(texts, 1);
        if (found.any()) {
            auto *chevron = new QLabel(row);
            chevron->setPixmap(makeIcon(Icon::chevronRight, palette::qt(palette::good), 18).pixmap(18, 18));
            h->addWidget(chevron);
        }
        layout->addWidget(row);
    };
    if (sire)
        addRow(*sire, true);
    // Needed only between two rows; a single parent stands without a line.
    if (sire && dam)
        layout->addWidget(ui::divider(this));
    if (dam)
        addRow(*dam, false);
}

// Shows the rows of genomicRows in their given order, with a divider before each one but the
// first. A record without markers leaves the section empty.
GenomicSection::GenomicSection(AppContext &context, const Horse &horse, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("genomicSection"));
    const UiEnvironment env = context.env();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(0);
    const auto rows = genomicRows(horse);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const GenomicRow &r = rows[i];
        if (i > 0)
            layout->addWidget(ui::divider(this));
        auto *row = new QWidget(this);
        // The infoId serves twice: it makes the row's object name, such as marker_MSTN, and tells
        // the info button which entry to open.
        row->setObjectName(QStringLiteral("marker_") + r.infoId);
        auto *h = new QHBoxLayout(row);
        h->setContentsMargins(0, 9, 0, 9);
        h->setSpacing(2);
        h->addWidget(ui::label(env, r.label, typography::Role::bodySmall, row));
        h->addWidget(new PhenotypeInfoButton(env, context.navigator, r.infoId, palette::muted, row));
        h->addStretch(1);
        // Copied out of the row because the vector dies with the constructor, while the text
        // source is called later with the language then in use. The colour is read once here and
        // stays fixed; only the text is read again.
        const auto read = r.read;
        const live::TextSource value = [read](Language l) { return read(l).text; };
        const quint32 tone = read(env.language()).color;
        if (r.asChip) {
            auto *chip = new Chip(env, value, tone, row);
            chip->setObjectName(QStringLiteral("markerValue"));
            chip->setTextRole(typography::Role::label, QFont::Bold);
            chip->setRadius(6);
            h->addWidget(chip);
        } else {
            QLabel *label = ui::coloredLabel(env, value, typography::Role::body, tone, row);
            label->setObjectName(QStringLiteral("markerValue"));
            ui::setRole(label, env, typography::Role::body, QFont::Bold);
            h->addWidget(label);
        }
        layout->addWidget(row);
    }
}

// Only the tappable header is created here, with the arrow pointing down for the closed state. The
// body is left to the first opening.
ReferenceToggle::ReferenceToggle(AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
{
    const UiEnvironment env = context.env();
    setObjectName(QStringLiteral("referenceToggle"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(8);
    auto *header = new TapArea(this);
    connect(header, &TapArea::clicked, this, &ReferenceToggle::toggle);
    header->setObjectName(QStringLiteral("referenceHeader"));
    auto *h = new QHBoxLayout(header);
    h->setContentsMargins(4, 4, 4, 4);
    h->setSpacing(6);
    m_arrow = new QLabel(header);
    h->addWidget(m_arrow);
    QLabel *text =
        ui::coloredLabel(env, texts::herd::referenceScale, typography::Role::bodySmall, palette::primary, header);
    h->addWidget(text);
    h->addStretch(1);
    layout->addWidget(header);

    m_arrow->setPixmap(makeIcon(Icon::chevronDown, palette::qt(palette::primary), 18).pixmap(18, 18));
}

// The picture is read and scaled the first time the scale opens.
void ReferenceToggle::buildBody()
{
    m_body = new QWidget(this);
    auto *body = new QVBoxLayout(m_body);
    body->setContentsMargins(0, 0, 0, 0);
    // A picture that cannot be loaded leaves a message in its place. The body is kept either way,
    // so closing and opening again does not try to load it a second time.
    const QPixmap picture = loadAssetImage(m_context.assets, assetPath(u"logos/inbreeding.png"));
    if (picture.isNull()) {
        QLabel *missing =
            ui::mutedLabel(m_context.env(), texts::herd::referenceMissing, typography::Role::bodySmall, m_body);
        missing->setObjectName(QStringLiteral("referenceMissing"));
        missing->setWordWrap(true);
        body->addWidget(missing);
    } else {
        auto *image = new QLabel(m_body);
        image->setObjectName(QStringLiteral("referenceImage"));
        // The width is capped but not raised: a picture 1200 wide is requested at 860, one 600
        // wide stays at 600. The device pixel ratio is the one in force when the body is built.
        image->setPixmap(scaledToLogicalWidth(picture, qMin(picture.width(), 860), qGuiApp->devicePixelRatio()));
        image->setAlignment(Qt::AlignCenter);
        body->addWidget(image);
    }
    // The cast is unchecked and relies on the constructor having installed a QVBoxLayout; changing
    // the layout type there means changing it here.
    static_cast<QVBoxLayout *>(layout())->addWidget(m_body);
}

// The state flips first, and the rest follows from it. The first tap builds the body and shows it,
// the second hides it, and the third shows the same widget again. The arrow is redrawn each time
// to match.
void ReferenceToggle::toggle()
{
    m_open = !m_open;
    if (m_open && !m_body)
        buildBody();
    if (m_body)
        m_body->setVisible(m_open);
    m_arrow->setPixmap(
        makeIcon(m_open ? Icon::chevronUp : Icon::chevronDown, palette::qt(palette::primary), 18).pixmap(18, 18));
}

} // namespace sorvane
