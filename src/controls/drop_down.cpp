#include "controls/drop_down.h"

#include "theme/colors.h"
#include "theme/icons.h"

#include <QEvent>
#include <QListView>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QtMath>

#include <algorithm>

namespace sorvane {

DropDown::DropDown(QWidget *parent)
    : QComboBox(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void DropDown::setWidthFollowsItems()
{
    if (m_followsItems)
        return;
    m_followsItems = true;
    QAbstractItemModel *items = model();
    connect(items, &QAbstractItemModel::rowsInserted, this, &DropDown::itemsChanged);
    connect(items, &QAbstractItemModel::rowsRemoved, this, &DropDown::itemsChanged);
    connect(items, &QAbstractItemModel::dataChanged, this, &DropDown::itemsChanged);
    connect(items, &QAbstractItemModel::modelReset, this, &DropDown::itemsChanged);
    connect(items, &QAbstractItemModel::layoutChanged, this, &DropDown::itemsChanged);
    itemsChanged();
}

void DropDown::itemsChanged()
{
    m_itemsHint = QSize();
    updateGeometry();
}

void DropDown::showPopup()
{
    // A list view of our own, so that the style sheet reaches the popup's rows.
    if (!m_ownView) {
        m_ownView = true;
        setView(new QListView(this));
    }
    // The popup takes the field's font, which a change of font before the
    // popup existed did not pass on (see changeEvent).
    if (QWidget *frame = view()->parentWidget())
        frame->setFont(font());
    QComboBox::showPopup();
}

QSize DropDown::sizeHint() const
{
    if (!m_followsItems)
        return QComboBox::sizeHint();
    if (!m_itemsHint.isValid())
        m_itemsHint = itemsSizeHint();
    return m_itemsHint;
}

// The size QComboBox gives a field that adjusts to its contents: the widest
// item's text (and icon), one line of text high, plus the style's frame.
QSize DropDown::itemsSizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const QSize icon = iconSize();
    bool hasIcon = false;
    int width = count() == 0 ? 7 * metrics.horizontalAdvance(u'x') : 0;
    for (int i = 0; i < count(); ++i) {
        const int text = metrics.boundingRect(itemText(i)).width();
        if (itemIcon(i).isNull()) {
            width = std::max(width, text);
        } else {
            hasIcon = true;
            width = std::max(width, text + icon.width() + 4);
        }
    }
    if (minimumContentsLength() > 0) {
        width = std::max(width,
                         minimumContentsLength() * metrics.horizontalAdvance(u'X') + (hasIcon ? icon.width() + 4 : 0));
    }
    if (!placeholderText().isEmpty())
        width = std::max(width, metrics.boundingRect(placeholderText()).width());
    int height = std::max(qCeil(QFontMetricsF(metrics).height()), 14) + 2;
    if (hasIcon)
        height = std::max(height, icon.height() + 2);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(width, height), this);
}

bool DropDown::hasPopup() const
{
    for (const QObject *child : children()) {
        if (child->isWidgetType() && static_cast<const QWidget *>(child)->isWindow())
            return true;
    }
    return false;
}

void DropDown::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_itemsHint = QSize();
    // QComboBox hands a new font to its popup, making the popup first if there
    // is none. A field that works out its own size needs nothing else from the
    // change; its popup takes the font when it opens.
    if (event->type() == QEvent::FontChange && m_followsItems && !isEditable() && !hasPopup()) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

void DropDown::paintEvent(QPaintEvent *event)
{
    QComboBox::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double size = std::min(18, height() - 8);
    paintIcon(p, QRectF(width() - size - 10, (height() - size) / 2, size, size), Icon::chevronDown,
              palette::qt(palette::secondary));
}

} // namespace sorvane
