#pragma once

#include <QFrame>

class QLabel;
class QWidget;

namespace sorvane {

struct AppContext;
struct PhenotypeInfo;

// A collapsible card of one glossary entry: its title (and "coming soon"),
// expanding to what it is, what it really measures and its reliability.
class GlossaryTile : public QFrame
{
    Q_OBJECT
public:
    GlossaryTile(AppContext &context, const PhenotypeInfo &entry, bool expanded, QWidget *parent = nullptr);
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);

signals:
    void toggled(bool expanded);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QWidget *m_header = nullptr;
    QWidget *m_body = nullptr;
    QLabel *m_chevron = nullptr;
    bool m_expanded = false;
};

} // namespace sorvane
