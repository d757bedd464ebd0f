/*
 * Draws a relative's chip as one button whose texts are layout items painted by the chip itself,
 * not child labels. addText() puts each item in the layout, which owns and places it, and keeps a
 * plain pointer in m_texts for fonts and painting. A change of text scale or of the chip's font
 * goes through applyFonts(), which sets the fonts again and has the chip laid out and repainted.
 */
#include "screens/profile/relative_chip.h"

#include "controls/live.h"
#include "screens/profile/chip_text_item.h"
#include "theme/colors.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace sorvane {

RelativeChip::RelativeChip(const QString &relativeName, const QColor &ground, const QColor &border, QWidget *parent)
    : QAbstractButton(parent)
    , m_relativeName(relativeName)
    , m_ground(ground)
    , m_border(border)
{
    setObjectName(QStringLiteral("relativeChip"));
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint the chip when the pointer enters or leaves, which the underMouse() test in
    // paintEvent() relies on.
    setAttribute(Qt::WA_Hover);
    // May shrink below its natural width: the name then ends in an ellipsis.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(relativeName);
    m_content = new QHBoxLayout(this);
    m_content->setContentsMargins(9, 4, 9, 4);
    m_content->setSpacing(5);
}

void RelativeChip::addText(const UiEnvironment &env, const QString &name, const QString &text, typography::Role role,
                           std::optional<int> weight, quint32 argb, bool elides)
{
    auto *item = new ChipTextItem(name, text, palette::qt(argb),
                                  elides ? ChipTextItem::Overflow::ellipsis : ChipTextItem::Overflow::cut);
    m_texts.push_back({item, role, weight});
    m_content->addItem(item);
    // The first text subscribes once for the whole chip, and later texts just get their own font.
    // m_scale is set before that because applyFont() reads it, and it is kept as a pointer, so the
    // service must outlive the chip.
    if (!m_scale) {
        m_scale = &env.textScale();
        live::onTextScale(this, env, [this] { applyFonts(); });
    } else {
        applyFont(m_texts.back());
    }
}

void RelativeChip::addWidget(QWidget *part)
{
    m_content->addWidget(part);
}

std::vector<RelativeChip::Part> RelativeChip::parts() const
{
    std::vector<Part> found;
    for (int i = 0; i < m_content->count(); ++i) {
        QLayoutItem *item = m_content->itemAt(i);
        // Drawn texts have no widget and are found by their item type; added widgets that are not
        // labels are left out.
        if (const auto *text = dynamic_cast<const ChipTextItem *>(item))
            found.push_back({text->name(), text->text()});
        else if (const auto *label = qobject_cast<const QLabel *>(item->widget()))
            found.push_back({label->objectName(), label->text()});
    }
    return found;
}

// The font a label of this role would have here: its own, the rest from the chip.
void RelativeChip::applyFont(const DrawnText &text)
{
    QFont font = typography::font(text.role, m_scale->value());
    if (text.weight)
        font.setWeight(QFont::Weight(*text.weight));
    text.item->setFont(font.resolve(this->font()));
}

void RelativeChip::applyFonts()
{
    for (const DrawnText &text : m_texts)
        applyFont(text);
    // New fonts change the items' sizes, so the layout's cached hints are dropped before the
    // parent layout is told to ask again.
    m_content->invalidate();
    updateGeometry();
    update();
}

void RelativeChip::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    // Before the first text there is no scale to read and no font to set.
    if (event->type() == QEvent::FontChange && m_scale)
        applyFonts();
}

void RelativeChip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_border, 1));
    p.setBrush(m_ground);
    // A 1-pixel pen is centred on its path, so the half-pixel inset keeps the line inside: at
    // width 100 the path runs from 0.5 to 99.5.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    if (underMouse()) {
        p.setPen(Qt::NoPen);
        p.setBrush(palette::withOpacity(palette::white, 0.06));
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    }
    for (const DrawnText &text : m_texts)
        text.item->paint(p);
}

void capChipWidths(const QWidget &root, int width)
{
    for (RelativeChip *chip : root.findChildren<RelativeChip *>()) {
        if (chip->maximumWidth() != width)
            chip->setMaximumWidth(width);
    }
}

} // namespace sorvane
