#include "services/text_scale_service.h"

namespace sorvane {

int TextScaleService::stepNumber() const
{
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        if (kSteps[i] == m_value)
            return int(i) + 1;
    }
    return 0;
}

void TextScaleService::setValue(double value)
{
    if (value == m_value)
        return;
    m_value = value;
    emit changed(m_value);
}

double TextScaleService::cycle()
{
    // A value off the steps counts as position -1, so the next step is the first.
    const int position = stepNumber() - 1;
    setValue(kSteps[std::size_t(position + 1) % kSteps.size()]);
    return m_value;
}

} // namespace sorvane
