#pragma once

#include <QByteArray>
#include <QString>

namespace sorvane {

// The layout of the program's CSV exports: fields joined by ";", each line
// ending in a line feed, the whole file UTF-8 with a byte-order mark so that
// spreadsheet programs read the accents right. A field holding ";", a double
// quote or a line break is quoted (inner quotes doubled), so a name never
// splits a row; a field a spreadsheet would run as a formula (one starting
// with "=", "+", "-", "@", a tab or a carriage return, other than a plain
// number) is written after an apostrophe, which makes it text. Ordinary
// fields are written as they are.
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
