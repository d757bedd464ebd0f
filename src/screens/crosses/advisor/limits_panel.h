#pragma once

#include "models/mating.h"
#include "models/mating_scale.h"
#include "services/ui_environment.h"

#include <QAbstractButton>
#include <QWidget>

#include <array>

class QLineEdit;
class QPushButton;

namespace sorvane {

// The chip that opens and closes the custom-limits panel. While a limit field
// holds text it turns white on dark green and counts the limits in force.
class LimitsChip : public QAbstractButton
{
    Q_OBJECT
public:
    explicit LimitsChip(const UiEnvironment &env, QWidget *parent = nullptr);

    void setState(bool panelOpen, bool anyText, int count);
    bool isActive() const { return m_anyText; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont chipFont() const;
    void retranslate();

    UiEnvironment m_env;
    bool m_open = false;
    bool m_anyText = false;
    int m_count = 0;
};

// Seven small fields, one limit per criterion in the criteria's order, each
// labelled by the criterion with ≥ or ≤ ("AA% ≤%"); they take only digits,
// ".", "," and "-". A reset button follows while any field holds text.
class LimitsPanel : public QWidget
{
    Q_OBJECT
public:
    explicit LimitsPanel(const UiEnvironment &env, QWidget *parent = nullptr);

    QLineEdit *field(MatingSortKey key) const;
    std::array<QString, 7> texts() const;
    MatingScale::Limits limits() const { return MatingScale::limits(texts()); }
    // Empties all seven fields.
    void reset();

signals:
    void limitsEdited();

private:
    void onEdited();

    std::array<QLineEdit *, 7> m_fields{};
    QPushButton *m_reset = nullptr;
};

} // namespace sorvane
