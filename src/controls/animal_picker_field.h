#pragma once

#include "controls/animal_search_page.h"

#include <QWidget>

#include <optional>

namespace sorvane {

struct AppContext;

// A field that shows the chosen animal and, when pressed, opens a search page
// over the candidates. It keeps no choice of its own: the caller stores the
// choice (selected()) and passes its label back with setSelectedLabel().
class AnimalPickerField : public QWidget
{
    Q_OBJECT
public:
    AnimalPickerField(AppContext &context, const QString &placeholder, QWidget *parent = nullptr);

    void setPlaceholder(const QString &placeholder);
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

private:
    AppContext &m_context;
    QString m_placeholder;
    QStringList m_labels;
    TrailingOf m_trailingOf;
    std::optional<QString> m_selectedLabel;
    quint32 m_border;
    quint32 m_value;
};

} // namespace sorvane
