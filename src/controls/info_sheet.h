#pragma once

#include "services/ui_environment.h"

#include <QWidget>

namespace sorvane {

// The explanation of one glossary entry: title (with "coming soon" when it
// applies), what it is, what it really measures, and its reliability with stars.
// It follows the language while open.
class InfoSheet : public QWidget
{
    Q_OBJECT
public:
    InfoSheet(const UiEnvironment &env, const QString &infoId, QWidget *parent = nullptr);
};

// Five stars of which the first `filled` are amber and the rest grey outlines.
class StarRating : public QWidget
{
    Q_OBJECT
public:
    StarRating(const UiEnvironment &env, int filled, QWidget *parent = nullptr);
    int filled() const { return m_filled; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    UiEnvironment m_env;
    int m_filled;
};

} // namespace sorvane
