#pragma once

#include <QComboBox>

namespace sorvane {

// A drop-down list in the theme: the field draws the theme's chevron instead of
// the platform's arrow block, and its list opens as a popup under the field,
// painted by the style sheet (not the platform's menu).
class DropDown : public QComboBox
{
    Q_OBJECT
public:
    explicit DropDown(QWidget *parent = nullptr);

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_ownView = false;
};

} // namespace sorvane
