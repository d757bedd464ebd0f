#pragma once

#include <QLabel>

namespace sorvane {

// A short message near the bottom of the window that disappears by itself.
class TransientMessage : public QLabel
{
    Q_OBJECT
public:
    static constexpr int kDurationMs = 4000;
    TransientMessage(const QString &text, QWidget *parent);
    // Places the message centred near the bottom of its parent.
    void reposition();
};

} // namespace sorvane
