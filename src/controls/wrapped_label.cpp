/*
 * Caches the heights of a word-wrapped label by width. Each query first compares the label's
 * current properties with those the cached heights were computed from, and a difference or a
 * change event empties the cache.
 */
#include "controls/wrapped_label.h"

#include <QEvent>

namespace sorvane {

WrappedLabel::WrappedLabel(QWidget *parent)
    : QLabel(parent)
{
    setWordWrap(true);
}

WrappedLabel::Basis WrappedLabel::basisNow() const
{
    return Basis{text(),     font(),       contentsMargins(),     margin(), indent(), alignment(),
                 wordWrap(), textFormat(), textInteractionFlags()};
}

int WrappedLabel::heightForWidth(int width) const
{
    Basis basis = basisNow();
    if (!(basis == m_basis)) {
        m_basis = std::move(basis);
        m_heights.fill(Height{});
    }
    // Emptied slots hold width -1, so no real width matches them.
    for (const Height &h : m_heights) {
        if (h.width == width)
            return h.height;
    }
    const int height = QLabel::heightForWidth(width);
    m_heights[m_next] = Height{width, height};
    // The slots form a ring, so a ninth distinct width overwrites the first.
    m_next = (m_next + 1) % m_heights.size();
    return height;
}

void WrappedLabel::changeEvent(QEvent *event)
{
    // A new style or font may change the heights in ways the basis does not see.
    m_heights.fill(Height{});
    QLabel::changeEvent(event);
}

} // namespace sorvane
