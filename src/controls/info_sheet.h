#pragma once

#include <QWidget>

namespace sorvane {

struct AppContext;
struct PhenotypeInfo;

// The explanation of one glossary entry: title (with "coming soon" when it
// applies), what it is, what it really measures, and its reliability with stars.
class InfoSheet : public QWidget
{
    Q_OBJECT
public:
    InfoSheet(AppContext &context, const PhenotypeInfo &entry, QWidget *parent = nullptr);
};

// Five stars of which the first `filled` are amber and the rest grey outlines.
class StarRating : public QWidget
{
    Q_OBJECT
public:
    StarRating(int filled, double textScale, QWidget *parent = nullptr);
    int filled() const { return m_filled; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_filled;
    double m_scale;
};

} // namespace sorvane
