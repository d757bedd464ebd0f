#pragma once

#include "controls/animal_search_page.h"
#include "controls/live.h"

#include <QWidget>

#include <optional>

namespace sorvane {

class Navigator;

// A field that shows the chosen animal and, when pressed, opens a search page
// over the candidates. It keeps no choice of its own: the caller stores the
// choice (selected()) and passes its label back with setSelectedLabel().
class AnimalPickerField : public QWidget
{
    Q_OBJECT
public:
    AnimalPickerField(const UiEnvironment &env, Navigator &navigator, const live::TextSource &placeholder,
                      QWidget *parent = nullptr);

    void setPlaceholder(const live::TextSource &placeholder);
    void setItems(const QStringList &labels, TrailingOf trailingOf = {});
    void setSelectedLabel(const std::optional<QString> &label);
    void setColors(quint32 borderArgb, quint32 valueArgb);
    QString shownText() const;
    // Opens the search page (as a press does).
    void open();
    QSize sizeHint() const override;

signals:
    void selected(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // Space, Enter and Down open the search page, as a press does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // A screen reader hears what the field shows: the chosen animal or the prompt.
    void updateAccessibleName() { setAccessibleName(shownText()); }

    UiEnvironment m_env;
    Navigator &m_navigator;
    live::TextSource m_placeholder;
    QStringList m_labels;
    TrailingOf m_trailingOf;
    std::optional<QString> m_selectedLabel;
    quint32 m_border;
    quint32 m_value;
};

} // namespace sorvane
