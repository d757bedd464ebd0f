/*
 * Provides the chip that stands for the custom limits and the panel where they are typed. Each
 * edit in the panel reaches onEdited, which shows or hides the reset button and emits
 * limitsEdited; a listener then reads the limits through limits(). The two classes do not call
 * each other, so the chip shows only what setState was last given.
 */
#include "screens/crosses/advisor/limits_panel.h"

#include "controls/flow_layout.h"
#include "controls/ui_helpers.h"
#include "l10n/texts/genomic_crosses_texts.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/typography.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace sorvane {

namespace crossTexts = texts::genomicCrosses;

LimitsChip::LimitsChip(const UiEnvironment &env, QWidget *parent)
    : QAbstractButton(parent)
    , m_env(env)
{
    setObjectName(QStringLiteral("limitsChip"));
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint on entering and leaving, which the hover colours in paintEvent depend on.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    live::onLanguage(this, env, [this] { retranslate(); });
    live::repaintOnTextScale(this, env);
}

void LimitsChip::setState(bool panelOpen, bool anyText, int count)
{
    m_open = panelOpen;
    m_anyText = anyText;
    m_count = count;
    retranslate();
}

void LimitsChip::retranslate()
{
    const Language l = m_env.language();
    setText(m_anyText ? crossTexts::customLimitsCount.in(l, QString::number(m_count)) : crossTexts::customLimits.in(l));
    // The size policy is fixed, so the layout must be told that the new text has changed sizeHint.
    updateGeometry();
    update();
}

QFont LimitsChip::chipFont() const
{
    return typography::font(typography::Role::chip, m_env.scale());
}

QSize LimitsChip::sizeHint() const
{
    const QFontMetrics fm(chipFont());
    // Must match the offsets in paintEvent. With a font height of 16 and a text 80 wide the chip
    // is 124 wide; the text starts at 30 and keeps 10 free on the right, leaving 84 for it.
    return QSize(fm.horizontalAdvance(text()) + 28 + fm.height(), fm.height() + 14);
}

void LimitsChip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the 1-pixel outline on whole pixels, so it is drawn sharp and
    // not cut at the edge.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const quint32 tone = m_anyText ? palette::white : palette::secondary;
    const bool hovered = underMouse() && !m_anyText;
    p.setPen(QPen(palette::qt(m_anyText ? palette::limitsActive : hovered ? palette::outlineHover : palette::outline), 1));
    p.setBrush(palette::qt(m_anyText ? palette::limitsActive : hovered ? palette::surfaceHigh : palette::surface));
    p.drawRoundedRect(box, 8, 8);
    const QFont font = chipFont();
    const QFontMetrics fm(font);
    const double size = fm.height() - 2;
    const QRectF icon(12, (height() - size) / 2, size, size);
    if (m_open)
        paintIcon(p, icon, Icon::chevronUp, palette::qt(tone));
    else
        paintIcon(p, icon, Icon::tune, palette::qt(tone));
    p.setFont(font);
    p.setPen(palette::qt(tone));
    const double x = 12 + fm.height() + 2;
    p.drawText(QRectF(x, 0, width() - x - 10, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

LimitsPanel::LimitsPanel(const UiEnvironment &env, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("limitsPanel"));
    auto *flow = new FlowLayout(this, 10);
    flow->setContentsMargins(0, 0, 0, 0);
    // Limits the characters, not their order: "1-,2" can be typed, and reading a number from the
    // text is left to MatingScale::limits.
    static const QRegularExpression allowed(QStringLiteral("[0-9.,\\-]*"));
    for (std::size_t i = 0; i < kAllMatingSortKeys.size(); ++i) {
        const MatingSortKey key = kAllMatingSortKeys[i];
        auto *box = new QWidget(this);
        auto *row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        QLabel *label =
            ui::coloredLabel(env, MatingScale::limitLabel(key), typography::Role::label, palette::secondary, box);
        row->addWidget(label);
        auto *field = new QLineEdit(box);
        field->setObjectName(QStringLiteral("limitField_%1").arg(int(i)));
        field->setValidator(new QRegularExpressionValidator(allowed, field));
        field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        ui::setRole(field, env, typography::Role::body);
        live::onTextScale(field, env, [field, env] { field->setFixedWidth(env.scaled(64)); });
        connect(field, &QLineEdit::textChanged, this, &LimitsPanel::onEdited);
        row->addWidget(field);
        flow->addWidget(box);
        // Stored by position in kAllMatingSortKeys but read by enum value in field(), so the two
        // orders must agree.
        m_fields[i] = field;
    }
    m_reset = ui::button(env, crossTexts::resetLimits, "text", this);
    m_reset->setObjectName(QStringLiteral("resetLimits"));
    live::onTextScale(m_reset, env, [this, env] {
        const int size = env.scaled(16);
        m_reset->setIcon(makeIcon(Icon::clear, palette::qt(palette::secondary), size));
        m_reset->setIconSize(QSize(size, size));
    });
    connect(m_reset, &QPushButton::clicked, this, &LimitsPanel::reset);
    flow->addWidget(m_reset);
    m_reset->hide();
}

QLineEdit *LimitsPanel::field(MatingSortKey key) const
{
    return m_fields[std::size_t(key)];
}

std::array<QString, 7> LimitsPanel::texts() const
{
    std::array<QString, 7> out;
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        out[i] = m_fields[i]->text();
    return out;
}

void LimitsPanel::reset()
{
    for (QLineEdit *field : m_fields) {
        // Silences textChanged while clearing. With three filled fields, listeners get the one
        // limitsEdited from the call below instead of three, two of them for half-cleared limits.
        const QSignalBlocker block(field);
        field->clear();
    }
    onEdited();
}

void LimitsPanel::onEdited()
{
    // Depends on text being present, not on a valid limit, so an entry that sets no limit can
    // still be cleared.
    m_reset->setVisible(limits().anyText);
    emit limitsEdited();
}

} // namespace sorvane
