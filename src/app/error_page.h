#pragma once

#include <QWidget>

namespace sorvane {

// Shown instead of the application when its data could not be loaded, so that
// a person who starts the program sees the reason and the remedy.
class ErrorPage : public QWidget
{
    Q_OBJECT
public:
    explicit ErrorPage(const QString &text, QWidget *parent = nullptr);
};

} // namespace sorvane
