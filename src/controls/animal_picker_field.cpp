/*
 * Paints a box with the chosen animal or a prompt and runs the search for another one on a
 * separate page. A left press or a key leads to open(), which pushes the page and turns its pick
 * into selected(). The field does not update its own text then: that changes when the caller
 * answers with setSelectedLabel(). Setters that affect the look ask for a repaint, and painting
 * works from the stored values.
 */
#include "controls/animal_picker_field.h"

#include "services/navigator.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/typography.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace sorvane {

AnimalPickerField::AnimalPickerField(const UiEnvironment &env, Navigator &navigator,
                                     const live::TextSource &placeholder, QWidget *parent)
    : QWidget(parent)
    , m_env(env)
    , m_navigator(navigator)
    , m_placeholder(placeholder)
    , m_border(palette::outline)
    , m_value(palette::onSurface)
{
    setObjectName(QStringLiteral("animalPicker"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // With this attribute Qt repaints the field when the pointer enters or leaves, which the hover
    // outline in paintEvent() relies on.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    live::repaintOnTextScale(this, env);
    live::onLanguage(this, env, [this] {
        updateAccessibleName();
        update();
    });
}

void AnimalPickerField::setPlaceholder(const live::TextSource &placeholder)
{
    m_placeholder = placeholder;
    updateAccessibleName();
    update();
}

// No repaint is needed: the shown text comes from the selected label, not from this list, which is
// used when the search page is opened.
void AnimalPickerField::setItems(const QStringList &labels, TrailingOf trailingOf)
{
    m_labels = labels;
    m_trailingOf = std::move(trailingOf);
}

void AnimalPickerField::setSelectedLabel(const std::optional<QString> &label)
{
    m_selectedLabel = label;
    updateAccessibleName();
    update();
}

void AnimalPickerField::setColors(quint32 borderArgb, quint32 valueArgb)
{
    m_border = borderArgb;
    m_value = valueArgb;
    update();
}

// Only an absent label brings up the prompt; a label that is present but empty is shown as empty
// text.
QString AnimalPickerField::shownText() const
{
    return m_selectedLabel.value_or(m_placeholder.in(m_env.language()));
}

QSize AnimalPickerField::sizeHint() const
{
    const QFontMetrics fm(typography::font(typography::Role::body, m_env.scale()));
    return QSize(240, fm.height() + 24);
}

void AnimalPickerField::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a unit of inset keeps the one-unit outline wholly inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Under the pointer a plain outline brightens; a coloured one keeps its meaning.
    const bool hovered = underMouse() && m_border == palette::outline;
    p.setPen(QPen(palette::qt(hovered ? palette::outlineHover : m_border), 1));
    p.setBrush(palette::qt(palette::surface));
    p.drawRoundedRect(box, 12, 12);
    const int icon = 20;
    paintIcon(p, QRectF(width() - icon - 12, (height() - icon) / 2.0, icon, icon), Icon::search,
              palette::qt(palette::muted));
    const QFont font = typography::font(typography::Role::body, m_env.scale());
    p.setFont(font);
    p.setPen(palette::qt(m_selectedLabel ? m_value : palette::muted));
    // At a width of 240 the icon takes 208 to 228 and the text 14 to 198, so a gap of 10 stays
    // between them; longer labels end in an ellipsis.
    const QRect text(14, 0, width() - icon - 36, height());
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
               QFontMetrics(font).elidedText(shownText(), Qt::ElideRight, text.width()));
}

void AnimalPickerField::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        open();
}

void AnimalPickerField::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // The keypad flag is ignored so that Enter on the number pad works too; with Shift, Ctrl or
    // another modifier the key goes to the base class.
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    if (plain && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down))
        open();
    else
        QWidget::keyPressEvent(event);
}

void AnimalPickerField::open()
{
    auto *page = new AnimalSearchPage(m_env, m_placeholder, m_labels, m_trailingOf);
    QPointer<AnimalPickerField> self(this);
    // After a pick or going back, the keyboard carries on from this field (once the page has gone).
    const auto refocus = [self] {
        QTimer::singleShot(0, self, [self] {
            // The field may have been hidden in the meantime, for instance by a receiver of
            // selected(); it then does not take the focus.
            if (self && self->isVisible())
                self->setFocus(Qt::OtherFocusReason);
        });
    };
    // The page is told to close before selected() goes out, so a receiver that pushes a page of
    // its own does so after that.
    connect(page, &AnimalSearchPage::picked, page, [self, page, this, refocus](int index) {
        m_navigator.closePage(page);
        if (self) {
            emit selected(index);
            refocus();
        }
    });
    // Going back emits nothing, so the caller's earlier choice stands.
    connect(page, &AnimalSearchPage::cancelled, page, [self, page, this, refocus] {
        m_navigator.closePage(page);
        if (self)
            refocus();
    });
    m_navigator.pushPage(page);
}

} // namespace sorvane
