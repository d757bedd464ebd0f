#pragma once

#include "services/ui_environment.h"

#include <QFrame>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace sorvane {

// A collapsible card of one glossary entry: its title (and "coming soon"),
// expanding to what it is, what it really measures and its reliability. The
// texts follow the language; the body is built the first time it opens.
class GlossaryTile : public QFrame
{
    Q_OBJECT
public:
    GlossaryTile(const UiEnvironment &env, const QString &infoId, bool expanded, QWidget *parent = nullptr);

    QString infoId() const { return m_infoId; }
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);

signals:
    void toggled(bool expanded);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    // Space and Enter open or close the tile, as a tap on its header does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildBody();
    void toggle();

    UiEnvironment m_env;
    QString m_infoId;
    QWidget *m_header = nullptr;
    QWidget *m_body = nullptr;
    QLabel *m_chevron = nullptr;
    bool m_expanded = false;
};

} // namespace sorvane
