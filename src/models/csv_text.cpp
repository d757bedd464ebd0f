/*
 * Builds the CSV text field by field in memory and encodes it once, when the bytes are asked for.
 * Each field is first guarded against being read as a formula, then quoted if it holds a special
 * character.
 */
#include "models/csv_text.h"

#include <QRegularExpression>

namespace sorvane {

namespace {

bool startsLikeFormula(const QString &field)
{
    // QString::front must not be called on an empty string.
    if (field.isEmpty())
        return false;
    const QChar first = field.front();
    return first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t' || first == u'\r';
}

// "-3", "12.5", "-1.5e-07": a spreadsheet reads these as numbers, not formulas.
bool isPlainNumber(const QString &field)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?([eE][-+]?[0-9]+)?$"));
    return number.match(field).hasMatch();
}

bool needsQuotes(const QString &field)
{
    for (const QChar c : field) {
        if (c == u';' || c == u'"' || c == u'\n' || c == u'\r')
            return true;
    }
    return false;
}

} // namespace

void CsvText::appendField(const QString &field)
{
    QString text = field;
    // The apostrophe goes in before quoting, so it lands inside the quotes: =A;B becomes "'=A;B".
    if (startsLikeFormula(text) && !isPlainNumber(text))
        text.prepend(u'\'');
    if (!needsQuotes(text)) {
        m_text += text;
        return;
    }
    m_text += u'"';
    m_text += text.replace(u'"', QStringLiteral("\"\""));
    m_text += u'"';
}

QByteArray CsvText::bytes() const
{
    // The mark is added to the result and not to m_text, so repeated calls each carry it once.
    return QByteArray("\xEF\xBB\xBF") + m_text.toUtf8();
}

} // namespace sorvane
