#pragma once

#include <QPushButton>

namespace sorvane {

class TextScaleService;

// "Aa 1" … "Aa 3": cycles the text size of the whole interface.
class TextScaleToggle : public QPushButton
{
    Q_OBJECT
public:
    explicit TextScaleToggle(TextScaleService &scale, QWidget *parent = nullptr);

private:
    void refresh();
    TextScaleService &m_scale;
};

} // namespace sorvane
