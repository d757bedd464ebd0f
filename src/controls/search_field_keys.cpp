/*
 * Watches the key presses of a field and a list through one event filter, and passes focus or the
 * Enter key between them. A key that is not used here goes on to the widget it was meant for.
 */
#include "controls/search_field_keys.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace sorvane::searchFieldKeys {

namespace {

class FieldToList : public QObject
{
public:
    // The field owns this filter, so it goes when the field does. The list may be destroyed
    // earlier, which the QPointer shows as null.
    FieldToList(QLineEdit *field, QAbstractItemView *list)
        : QObject(field)
        , m_field(field)
        , m_list(list)
    {
        field->installEventFilter(this);
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !m_list || !m_field)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Shortcuts such as Ctrl+Down are left alone; the keypad flag is let through so that the
        // keypad's Enter works too.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        if (watched == m_field)
            return fromField(key);
        // An invalid index has row -1, so Up also returns to the field when no row is current.
        if (watched == m_list && key->key() == Qt::Key_Up && m_list->currentIndex().row() <= 0) {
            m_field->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        return false;
    }

private:
    // False when there is no row to go to or the list is hidden; the field then gets the key
    // itself.
    bool ensureCurrent()
    {
        QAbstractItemModel *model = m_list->model();
        if (!model || model->rowCount(m_list->rootIndex()) == 0 || !m_list->isVisible())
            return false;
        if (!m_list->currentIndex().isValid())
            m_list->setCurrentIndex(model->index(0, 0, m_list->rootIndex()));
        return true;
    }

    bool fromField(const QKeyEvent *key)
    {
        if (key->key() == Qt::Key_Down) {
            if (!ensureCurrent())
                return false;
            m_list->setFocus(Qt::ShortcutFocusReason);
            m_list->scrollTo(m_list->currentIndex());
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (!ensureCurrent())
                return false;
            // The list's own Enter does the pick, whatever picking means for that list.
            QKeyEvent press(QEvent::KeyPress, key->key(), key->modifiers());
            // This passes through eventFilter again, now with the list as watched, and goes on
            // because the key is not Up. Focus stays in the field.
            QCoreApplication::sendEvent(m_list, &press);
            return true;
        }
        return false;
    }

    QPointer<QLineEdit> m_field;
    QPointer<QAbstractItemView> m_list;
};

} // namespace

void linkToList(QLineEdit *field, QAbstractItemView *list)
{
    new FieldToList(field, list);
}

} // namespace sorvane::searchFieldKeys
