/*
 * Turns a proposed name into an export file name in steps whose order matters. Characters are
 * replaced and the end is trimmed before the extension is split off, so the split sees the final
 * ending. The length cut comes after the device-name check, so that an added "_" counts towards
 * the limit.
 */
#include "data/export_file_name.h"

#include <QStringList>

namespace sorvane {

namespace {

bool refusedOnWindows(char32_t c)
{
    return c < 0x20 || c == 0x7f || c == U'<' || c == U'>' || c == U':' || c == U'"' || c == U'|' || c == U'?'
        || c == U'*';
}

// Windows opens these as devices whatever the extension.
bool isReservedDeviceName(const QString &stem)
{
    static const QStringList reserved = [] {
        QStringList names{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"), QStringLiteral("NUL")};
        for (int i = 0; i <= 9; ++i) {
            names << QStringLiteral("COM%1").arg(i) << QStringLiteral("LPT%1").arg(i);
        }
        return names;
    }();
    return reserved.contains(stem.trimmed(), Qt::CaseInsensitive);
}

qsizetype utf8Size(const QString &text)
{
    return text.toUtf8().size();
}

// Drops whole characters (never half a surrogate pair) from the end until
// the text fits.
QString cutToBytes(const QString &text, qsizetype bytes)
{
    QString cut = text;
    while (!cut.isEmpty() && utf8Size(cut) > bytes) {
        // Removing the low half of a surrogate pair leaves its high half last, so the check below
        // removes that too.
        cut.chop(1);
        if (!cut.isEmpty() && cut.back().isHighSurrogate())
            cut.chop(1);
    }
    return cut;
}

void dropTrailingDotsAndSpaces(QString &text)
{
    while (!text.isEmpty() && (text.back() == u'.' || text.back() == u' '))
        text.chop(1);
}

} // namespace

QString safeExportFileName(const QString &name)
{
    QString safe;
    for (const char32_t c : name.toUcs4()) {
        if (refusedOnWindows(c))
            safe += u'_';
        else
            safe += QString::fromUcs4(&c, 1);
    }
    dropTrailingDotsAndSpaces(safe);

    const qsizetype dot = safe.lastIndexOf(u'.');
    // A leading dot starts no extension, and more than seven characters after the last dot belong
    // to the stem: "plan.csv" gives 8 - 4 = 4 and splits, while "v1.final version" stays whole.
    const bool hasExtension = dot > 0 && safe.size() - dot <= 8;
    QString stem = hasExtension ? safe.left(dot) : safe;
    const QString extension = hasExtension ? safe.mid(dot) : QString();
    // Only the part before the first dot counts: "con.old.csv" becomes "_con.old.csv".
    if (isReservedDeviceName(stem.section(u'.', 0, 0)))
        stem.prepend(u'_');
    if (utf8Size(stem) + utf8Size(extension) > kMaxExportFileNameBytes) {
        stem = cutToBytes(stem, kMaxExportFileNameBytes - utf8Size(extension));
        dropTrailingDotsAndSpaces(stem);
    }
    return stem + extension;
}

} // namespace sorvane
