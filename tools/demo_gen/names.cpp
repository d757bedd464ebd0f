/*
 * Turns fixed word tables into stud prefixes and horse names, and keeps the register that stops
 * two horses from sharing a slug. Prefix lists are static and leave the register alone. For a
 * horse, a given name is drawn first, then joined to a prefix in registeredName(), and unique()
 * settles the final form and reserves it; imports skip the first two steps and go straight to
 * unique(). Results depend on the order of calls, since each reserved name can push a later one to
 * a higher numeral.
 */
#include "demo_gen/names.h"

#include "demo_gen/random.h"

#include "data/name_slug.h"

#include <vector>

namespace sorvane::demo {

namespace {

// Drawn from by random index, so adding, removing or moving an entry changes the names that a
// given seed produces. The text is char16_t because of the accents and ñ.
const char16_t *const kMareNames[] = {
    u"Tormenta",   u"Cuchilla",   u"Pampa",     u"Brisa",     u"Aurora",    u"Chispa",    u"Gaviota",    u"Calandria",
    u"Tijereta",   u"Torcaza",    u"Ñapindá",   u"Tacuara",   u"Vizcacha",  u"Jacarandá", u"Milonga",    u"Chacarera",
    u"Zamba",      u"Vidala",     u"Tranquera", u"Querencia", u"Porteña",   u"Pulpera",   u"Paisana",    u"Baqueana",
    u"Galerita",   u"Boleadora",  u"Criolla",   u"Serrana",   u"Puntana",   u"Salteña",   u"Cordobesa",  u"Misionera",
    u"Correntina", u"Araucaria",  u"Vicuña",    u"Calesita",  u"Mburucuyá", u"Camalote",  u"Totora",     u"Ventisca",
    u"Sudestada",  u"Niebla",     u"Escarcha",  u"Alborada",  u"Lucía",     u"Martina",   u"Dolores",    u"Mercedes",
    u"Soledad",    u"Candelaria", u"Azucena",   u"Magnolia",  u"Verbena",   u"Malva",     u"Retama",     u"Fortuna",
    u"Bonita",     u"Coqueta",    u"Pícara",    u"Mañera",    u"Mimosa",    u"Morena",    u"Gitana",     u"Duquesa",
    u"Marquesa",   u"Chiquita",   u"Negrita",   u"Colorada",  u"Tostada",   u"Mariposa",  u"Golondrina", u"Paloma",
    u"Perdiz",     u"Martineta",  u"Cachirla",  u"Maragata",  u"Chúcara",   u"Tapera",    u"Bombilla",   u"Guitarra",
    u"Payada",     u"Copla",      u"Estrella",  u"Lucera",    u"Luna",      u"Centella",  u"Saeta",      u"Flecha",
    u"Pólvora",    u"Ráfaga",     u"Ventolera", u"Remolina",  u"Yerbera",   u"Chinita",   u"Ñata",       u"Cañada",
    u"Quebrada",   u"Lagunita",   u"Barranca",  u"Hondonada", u"Médula",    u"Pitanga",   u"Guayaba",    u"Mandioca",
    u"Ñandutí",    u"Nazarena",   u"Macarena",  u"Rosario",   u"Begoña",    u"Inés",      u"Belén",      u"Ángela",
    u"Sofía",      u"Valentina",  u"Julieta",   u"Agustina",  u"Josefina",  u"Catalina",  u"Florencia",  u"Guadalupe",
    u"Zafrana",    u"Añoranza",   u"Señuelo",   u"Alegría",   u"Picardía",  u"Armonía",   u"Melodía",    u"Fantasía",
};

// Used for any sex other than 'F'; the same care about order applies as for the mares' table.
const char16_t *const kStallionNames[] = {
    u"Lucero",    u"Zorzal",    u"Benteveo",  u"Ñandú",    u"Quebracho",  u"Ombú",      u"Caldén",   u"Algarrobo",
    u"Ceibo",     u"Lapacho",   u"Yatay",     u"Malambo",  u"Pehuén",     u"Huemul",    u"Guanaco",  u"Cóndor",
    u"Carancho",  u"Chimango",  u"Hornero",   u"Jilguero", u"Cardenal",   u"Picaflor",  u"Irupé",    u"Médano",
    u"Pampero",   u"Zonda",     u"Rocío",     u"Fogón",    u"Mate",       u"Tango",     u"Candombe", u"Sol",
    u"Cometa",    u"Relámpago", u"Trueno",    u"Rayo",     u"Huracán",    u"Ciclón",    u"Tornado",  u"Torbellino",
    u"Vértigo",   u"Ímpetu",    u"Audaz",     u"Bravío",   u"Valiente",   u"Gaucho",    u"Baqueano", u"Matrero",
    u"Cimarrón",  u"Bagual",    u"Tordillo",  u"Moro",     u"Overo",      u"Gateado",   u"Picazo",   u"Lobuno",
    u"Malacara",  u"Doradillo", u"Cebruno",   u"Bayo",     u"Rosillo",    u"Pangaré",   u"Facón",    u"Rebenque",
    u"Chajá",     u"Ñacurutú",  u"Yaguareté", u"Aguará",   u"Tatú",       u"Carpincho", u"Rancho",   u"Bandoneón",
    u"Payador",   u"Resero",    u"Tropero",   u"Domador",  u"Rastreador", u"Chasqui",   u"Cacique",  u"Lonko",
    u"Toqui",     u"Nahuel",    u"Ñancul",    u"Lautaro",  u"Caupolicán", u"Inti",      u"Tupac",    u"Capitán",
    u"Coronel",   u"Sargento",  u"Patrón",    u"Señor",    u"Príncipe",   u"Duque",     u"Marqués",  u"Barón",
    u"Emperador", u"Faraón",    u"Sultán",    u"Julián",   u"Martín",     u"Joaquín",   u"Ramón",    u"Simón",
    u"Germán",    u"Tomás",     u"Nicolás",   u"Andrés",   u"Ignacio",    u"Benjamín",
};

// Read from the front: a breeder with three lines gets the first three entries, and the order here
// decides which line has which prefix.
const char16_t *const kLinePrefixes[] = {
    u"Ñires", u"Aguaribay", u"Tala Sola", u"Cerro Pehuén", u"Ñandubay", u"Caldenar", u"Isla Verde", u"Tres Ombúes",
};

// Also read from the front. The table has 60 entries, so a 61st stud would be "Calchaquí II".
const char16_t *const kStudPrefixes[] = {
    u"Calchaquí",    u"Tacurú",          u"Quebrachal",    u"Espinal",        u"Porfía",        u"Mistolar",
    u"Totoral",      u"Cardal",          u"Chañaral",      u"San Ceferino",   u"Santa Ismenia", u"Don Celedonio",
    u"Loma Baya",    u"Los Cardones",    u"Mburucuyá",     u"Tres Lomas",     u"El Ñangapirí",  u"Cañadón",
    u"Arroyito",     u"Palmar Chico",    u"Monte Grande",  u"Vizcacheras",    u"Algarrobal",    u"Las Tunas",
    u"Piedra Mora",  u"El Tambito",      u"Corralito",     u"Saladillo Sur",  u"Puesto Viejo",  u"Yuquerí",
    u"Itatí Mirí",   u"La Pastora",      u"Curuzú",        u"Tapalqué Chico", u"Ñorquín",       u"Ranquelina",
    u"Médanos",      u"Sierra Chata",    u"Bañado Grande", u"Los Talas",      u"La Ventolera",  u"Paso Hondo",
    u"San Anselmo",  u"Villa Escondida", u"Cruz Alta",     u"Laguna Seca",    u"Molino Viejo",  u"El Chajá",
    u"Costa Brava",  u"Ojo de Agua",     u"La Invernada",  u"Los Chañares",   u"Cerro Bayo",    u"Tambo Nuevo",
    u"Tres Arroyos", u"La Morocha",      u"Pampa Honda",   u"El Rosedal",     u"Santa Brígida", u"Campo Alegre",
};

// Plain char strings, read with fromLatin1, which is enough while the names are pure ASCII; an
// accented name would need char16_t like the tables above.
const char *const kImportNames[] = {
    "Northern Quill", "Silver Harrow", "Kingsmead Arrow", "Merrow Lad",    "Gallant Rook",   "Dunmore's Pride",
    "Highland Reel",  "Copper Beech",  "Lord Ashby",      "Stormy Petrel", "Westwind Rover", "Blue Heron",
    "Cavalier King",  "Ironbridge",    "Marsh Harrier",   "Golden Plover", "Windermere",     "Old Sarum",
    "Hawthorn Boy",   "Brackenridge",  "Royal Oakley",    "Falconer",      "Redcliffe",      "Sable Knight",
};

// Walks round the table as often as count needs and adds a numeral from the second round on, so
// the results stay distinct. With the 8 line prefixes and a count of 10, i = 8 gives 8 / 8 + 1 =
// 2, "Ñires II", and i = 9 gives "Aguaribay II".
template<std::size_t N>
QStringList listOf(const char16_t *const (&items)[N], int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QString::fromUtf16(items[std::size_t(i) % N])
                + (i >= int(N) ? u' ' + NameBook::roman(i / int(N) + 1) : QString());
    return out;
}

} // namespace

QStringList NameBook::linePrefixes(int count)
{
    return listOf(kLinePrefixes, count);
}

QStringList NameBook::studPrefixes(int count)
{
    return listOf(kStudPrefixes, count);
}

// Proposes a name without reserving it; the caller passes it on to registeredName(). With an empty
// parentGiven, as for founders, the first test fails before chance() is called, so no random
// number is spent on it. Swapping the two conditions would shift every later draw from the same
// generator.
QString NameBook::givenName(Random &random, char sex, const QString &parentGiven)
{
    if (!parentGiven.isEmpty() && random.chance(0.12))
        return parentGiven;
    if (sex == 'F')
        return QString::fromUtf16(kMareNames[std::size_t(random.below(int(std::size(kMareNames))))]);
    return QString::fromUtf16(kStallionNames[std::size_t(random.below(int(std::size(kStallionNames))))]);
}

// The prefix is part of what must be unique, so "Ñires Mate" and "Caldenar Mate" can both stand
// without a numeral.
QString NameBook::registeredName(const QString &prefix, const QString &given)
{
    return unique(prefix.isEmpty() ? given : prefix + u' ' + given);
}

// Goes through the table in order, not at random. After 24 imports it starts again, and unique()
// then turns the 25th into "Northern Quill II" or the next free numeral.
QString NameBook::importName()
{
    const int n = int(std::size(kImportNames));
    const int i = m_imports++;
    return unique(QString::fromLatin1(kImportNames[std::size_t(i % n)]));
}

QString NameBook::unique(const QString &name)
{
    QString candidate = name;
    // The numeral is always added to the original name, not to the last candidate, so repeats run
    // "Mate", "Mate II", "Mate III". A numbered form that is already taken is passed over. The
    // test and the insertion below must use the same slug, or the register would miss clashes.
    for (int numeral = 2; m_taken.contains(slug(candidate)); ++numeral)
        candidate = name + u' ' + roman(numeral);
    m_taken.insert(slug(candidate));
    return candidate;
}

// Greedy conversion: it takes the largest value that still fits, so 14 becomes X and then IV. The
// table must run downwards with the subtractive pairs in place; with 5 before 9, the number 9
// would come out as VIV. Zero and negative numbers give an empty text.
QString NameBook::roman(int number)
{
    static const std::pair<int, const char *> kDigits[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    QString out;
    for (const auto &[value, digits] : kDigits) {
        while (number >= value) {
            out += QLatin1StringView(digits);
            number -= value;
        }
    }
    return out;
}

} // namespace sorvane::demo
