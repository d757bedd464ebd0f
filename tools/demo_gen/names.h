#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace sorvane::demo {

class Random;

// Names in the style of polo studs: a stud's prefix before the horse's own
// name, a Roman numeral when a stud gives a name again, Spanish words with
// their accents and ñ. Early animals, bred before studs registered prefixes,
// carry a bare name, so that the old part of the pedigree repeats names.
class NameBook
{
public:
    // Prefixes of the breeder's own lines and of the other studs.
    static QStringList linePrefixes(int count);
    static QStringList studPrefixes(int count);

    // A new given name for a foal, sometimes that of its dam (a filly) or sire (a colt).
    QString givenName(Random &random, char sex, const QString &parentGiven);
    // The registered name of a foal of a stud (empty prefix: no stud), unique within the stud.
    QString registeredName(const QString &prefix, const QString &given);
    QString importName();

    static QString roman(int number);

private:
    QHash<QString, int> m_used; // prefix + given → times given
    int m_imports = 0;
};

} // namespace sorvane::demo
