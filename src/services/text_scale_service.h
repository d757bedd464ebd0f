#pragma once

#include <QObject>

#include <array>

namespace sorvane {

// The text scale of the whole interface: 1.0, 1.15 or 1.3. Every start begins
// at 1.0; nothing is stored.
class TextScaleService : public QObject
{
    Q_OBJECT
public:
    static constexpr std::array<double, 3> kSteps = {1.0, 1.15, 1.3};

    explicit TextScaleService(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    double value() const { return m_value; }
    // Position of the current step counted from 1 ("Aa 1" … "Aa 3"); 0 for a value off the steps.
    int stepNumber() const;
    void setValue(double value);
    // Moves to the next step, wrapping from the last to the first; returns the new value.
    double cycle();
    // A size in logical pixels multiplied by the current scale.
    double scaled(double size) const { return size * m_value; }

signals:
    void changed(double value);

private:
    double m_value = 1.0;
};

} // namespace sorvane
