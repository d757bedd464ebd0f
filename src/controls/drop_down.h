#pragma once

#include <QComboBox>

namespace sorvane {

// A drop-down list in the theme: the field draws the theme's chevron instead of
// the platform's arrow block, and its list opens as a popup under the field,
// painted by the style sheet (not the platform's menu). Its popup is made when
// it first opens: a screen holds several drop-downs, and the popup's frame and
// view are most of what each costs to build.
class DropDown : public QComboBox
{
    Q_OBJECT
public:
    explicit DropDown(QWidget *parent = nullptr);

    // The field as wide as its longest item, following the items as they are
    // added, renamed or removed. QComboBox::AdjustToContents does the same but
    // makes the popup at once; this keeps it for the first opening.
    void setWidthFollowsItems();

    void showPopup() override;
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool hasPopup() const;
    QSize itemsSizeHint() const;
    void itemsChanged();

    bool m_ownView = false;
    bool m_followsItems = false;
    mutable QSize m_itemsHint;
};

} // namespace sorvane
