/*
 * Caches elided, prepared texts by full name; a change of font or width empties the cache, since
 * every entry depends on both.
 */
#include "screens/structure/name_text_cache.h"

#include <QFontMetricsF>

namespace sorvane {

// Use the reference before the next call, which may clear or rehash the table.
const QStaticText &NameTextCache::text(const QString &name, const QFont &font, double maxWidth)
{
    if (font != m_font || maxWidth != m_width) {
        m_texts.clear();
        m_font = font;
        m_width = maxWidth;
    }
    auto it = m_texts.find(name);
    if (it == m_texts.end()) {
        QStaticText text(QFontMetricsF(font).elidedText(name, Qt::ElideRight, maxWidth));
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), font);
        it = m_texts.insert(name, text);
    }
    return *it;
}

} // namespace sorvane
