#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>

#include <array>

namespace sorvane {

// A word-wrapped label that remembers its heights for the last few widths.
// Layouts ask a wrapped label for its height at a width many times over (each
// level of nested layouts, each time a sibling shows or hides), and for a
// label each answer lays the whole text out again; a column of paragraphs
// then spends most of a frame on the same few answers.
class WrappedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit WrappedLabel(QWidget *parent = nullptr);

    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Height
    {
        int width = -1;
        int height = 0;
    };
    // What a height depends on besides the width; a change forgets the heights.
    struct Basis
    {
        QString text;
        QFont font;
        QMargins margins;
        int margin = 0;
        int indent = 0;
        Qt::Alignment alignment;
        bool wordWrap = true;
        Qt::TextFormat format = Qt::AutoText;
        Qt::TextInteractionFlags interaction;
        bool operator==(const Basis &) const = default;
    };
    Basis basisNow() const;

    mutable Basis m_basis;
    mutable std::array<Height, 8> m_heights;
    mutable std::size_t m_next = 0;
};

} // namespace sorvane
