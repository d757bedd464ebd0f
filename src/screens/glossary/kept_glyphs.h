#pragma once

#include <QObject>
#include <QPointer>

class QLabel;
class QTextDocument;

namespace sorvane {

// Keeps the shaped glyphs of a selectable label's text from one paint to the
// next. Such a label draws through a text document, whose lines drop their
// glyphs once laid out and shape the whole text again at every paint; the
// glyphs only change when the text, its font or its width do, which lay the
// text out again anyway. Owned by the label.
class KeptGlyphs : public QObject
{
    Q_OBJECT
public:
    static void keepFor(QLabel *label);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit KeptGlyphs(QLabel *label);

    QPointer<QTextDocument> m_document;
};

} // namespace sorvane
