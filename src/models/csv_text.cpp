#include "models/csv_text.h"

namespace sorvane {

void CsvText::appendField(const QString &field)
{
    QString text = field;
    m_text += text.replace(u';', u',');
}

QByteArray CsvText::bytes() const
{
    return QByteArray("\xEF\xBB\xBF") + m_text.toUtf8();
}

} // namespace sorvane
