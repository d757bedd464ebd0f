#include "screens/glossary/kept_glyphs.h"

#include <QEvent>
#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace sorvane {

void KeptGlyphs::keepFor(QLabel *label)
{
    label->installEventFilter(new KeptGlyphs(label));
}

KeptGlyphs::KeptGlyphs(QLabel *label)
    : QObject(label)
{
}

bool KeptGlyphs::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        // The document is the label's own (a child of its text control); a
        // label without one paints as it always does.
        if (!m_document)
            m_document = watched->findChild<QTextDocument *>();
        if (m_document) {
            // A new text brings new blocks, so every paint looks.
            for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
                if (QTextLayout *layout = block.layout())
                    layout->setCacheEnabled(true);
            }
        }
    }
    return false;
}

} // namespace sorvane
