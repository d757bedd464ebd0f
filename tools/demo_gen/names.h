#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace sorvane::demo {

class Random;

// Names in the style of polo studs: a stud's prefix before the horse's own
// name, a Roman numeral when a name is given again, Spanish words with their
// accents and ñ. Early animals, bred before studs registered prefixes, carry a
// bare name. Names are keys across the data files (crosses, cards, careers by
// slug), so like a real register the book never gives a name twice: two names
// are the same when their slugs are (letter case, accents and punctuation
// folded), and a repeat gets the next Roman numeral.
class NameBook
{
public:
    // Prefixes of the breeder's own lines and of the other studs.
    static QStringList linePrefixes(int count);
    static QStringList studPrefixes(int count);

    // A new given name for a foal, sometimes that of its dam (a filly) or sire (a colt).
    QString givenName(Random &random, char sex, const QString &parentGiven);
    // The registered name of a foal of a stud (empty prefix: no stud), unique in the register.
    QString registeredName(const QString &prefix, const QString &given);
    QString importName();
    // The name itself when no earlier name has its slug, else the name with
    // the first Roman numeral (from II) that makes it unique; reserves it.
    QString unique(const QString &name);

    static QString roman(int number);

private:
    QSet<QString> m_taken; // slugs of the names given so far
    int m_imports = 0;
};

} // namespace sorvane::demo
