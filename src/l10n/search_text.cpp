/*
 * Folds text to a plain lower-case form for searching, working on its own copy, so the caller's
 * text is untouched.
 */
#include "l10n/search_text.h"

namespace sorvane {

QString normalizeForSearch(QStringView text)
{
    // Lower-casing first lets the switch list small letters alone: "Ñandú" becomes "ñandú", then
    // "nandu".
    QString out = text.toString().toLower();
    for (QChar &c : out) {
        switch (c.unicode()) {
        case u'á':
            c = u'a';
            break;
        case u'é':
            c = u'e';
            break;
        case u'í':
            c = u'i';
            break;
        case u'ó':
            c = u'o';
            break;
        case u'ú':
        case u'ü':
            c = u'u';
            break;
        case u'ñ':
            c = u'n';
            break;
        default:
            break;
        }
    }
    return out;
}

} // namespace sorvane
