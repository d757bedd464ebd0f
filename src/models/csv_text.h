#pragma once

#include <QByteArray>
#include <QString>

namespace sorvane {

// The layout of the program's CSV exports: fields joined by ";", a ";" inside
// a value turned into "," (nothing is quoted, so it would split the field;
// line breaks stay as they are), each line ending in a line feed, the whole
// file UTF-8 with a byte-order mark so that spreadsheet programs read the
// accents right.
class CsvText
{
public:
    // Appends one line; fields is any range of QString.
    template<class Fields>
    void appendLine(const Fields &fields)
    {
        bool first = true;
        for (const QString &field : fields) {
            if (!first)
                m_text += u';';
            first = false;
            appendField(field);
        }
        m_text += u'\n';
    }

    // The file's bytes.
    QByteArray bytes() const;

private:
    void appendField(const QString &field);

    QString m_text;
};

} // namespace sorvane
