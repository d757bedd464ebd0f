/*
 * Builds five JSON texts in memory by joining strings, from counts alone. One generator with a
 * fixed seed feeds all the random values, so equal counts give equal texts, and an added draw
 * shifts the values after it. Horses and careers grow side by side, then the breed population and
 * finally the crosses, which refer to horses by the names that syntheticName gives.
 */
#include "support/synthetic_herd.h"

#include <random>

namespace sorvane::bench {

namespace {

const char *const kPrefixes[] = {"La Esperanza", "El Ombú", "Santa Inés", "Los Álamos", "Ñandubay"};
const char *const kWords[] = {"Pampa", "Tordilla", "Río", "Cuarteto", "Estrella", "Brisa", "Malón", "Zorzal"};

// Six significant digits with a decimal point whatever the locale; very small values may come out
// with an exponent, which JSON allows.
QByteArray number(double value)
{
    return QByteArray::number(value, 'g', 6);
}

} // namespace

// Prefix and word come from the index, and the number at the end keeps names distinct. Index 12
// takes prefix 12 % 5 = 2 and word 12 / 5 = 2, giving "Santa Inés Río Macho 12" for a stallion and
// "Santa Inés Río 12" for a mare.
QByteArray syntheticName(bool stallion, int index)
{
    return QByteArray(kPrefixes[index % 5]) + ' ' + kWords[(index / 5) % 8] + (stallion ? " Macho " : " ")
        + QByteArray::number(index);
}

SyntheticHerd makeSyntheticHerd(int stallions, int mares, int breedHorses)
{
    std::mt19937 rng(20261215);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    SyntheticHerd herd;

    herd.horses = "[";
    herd.careers = "{";
    const auto addHorse = [&](bool stallion, int i) {
        const QByteArray name = syntheticName(stallion, i);
        const QByteArray id = (stallion ? "s" : "m") + QByteArray::number(i);
        // A size above one means something follows the opening bracket. One test serves both texts
        // because each horse adds one entry to each.
        if (herd.horses.size() > 1) {
            herd.horses += ',';
            herd.careers += ',';
        }
        herd.horses += "{\"id\":\"" + id + "\",\"name\":\"" + name + "\",\"sex\":\"" + (stallion ? "stallion" : "mare")
            + "\",\"birthYear\":" + QByteArray::number(1995 + i % 25) + ",\"sire\":\"Padre "
            + QByteArray::number(i % 40) + "\",\"dam\":\"Madre " + QByteArray::number(i % 90)
            + "\",\"mstn\":\"intermedio\",\"temperament\":\"curioso\","
            + "\"inbreeding\":" + number(0.05 + 0.2 * unit(rng)) + ",\"inbreedingPed\":" + number(0.1 * unit(rng))
            + ",\"bsi\":" + number(1 + 9 * unit(rng))
            + ",\"coatAlazan\":\"zaino puro\",\"coatZaino\":\"claro\",\"hepaticFibrosis\":\"Libre\","
            + "\"wffs\":\"Libre\",\"cs\":" + QByteArray::number(int(100 * unit(rng))) + "}";
        herd.careers += "\"" + id + "\":{\"nMatches\":" + QByteArray::number(i % 60)
            + ",\"ps\":" + number(100 * unit(rng)) + ",\"maxClassCode\":\"AHG\",\"tcEver\":true,\"firstYear\":2015,"
            + "\"lastYear\":2020,\"meanRiderHcp\":" + number(10 * unit(rng)) + ",\"tcMatches\":3}";
    };
    for (int i = 0; i < stallions; ++i)
        addHorse(true, i);
    for (int i = 0; i < mares; ++i)
        addHorse(false, i);
    herd.horses += "]";
    herd.careers += "}";

    herd.breed = "[{\"prefix\":\"LE\",\"horses\":[";
    for (int i = 0; i < breedHorses; ++i) {
        // The QByteArray in the middle is needed: two plain string literals cannot be joined with
        // +.
        herd.breed += (i ? "," : "") + QByteArray("{\"id\":\"b") + QByteArray::number(i) + "\",\"name\":\"Cría "
            + QByteArray::number(i) + "\",\"sex\":\"" + (i % 2 ? "M" : "F")
            + "\",\"birthYear\":" + QByteArray::number(1990 + i % 30) + ",\"career\":{\"ps\":" + number(100 * unit(rng))
            + ",\"nMatches\":" + QByteArray::number(i % 70) + "}}";
    }
    herd.breed += "],\"sires\":[";
    // The herd's sires are "Padre 0" to "Padre 39", so each of them finds a card among these 200.
    for (int i = 0; i < 200; ++i) {
        herd.breed += (i ? "," : "") + QByteArray("{\"name\":\"Padre ") + QByteArray::number(i)
            + "\",\"nOffspring\":" + QByteArray::number(5 + i % 30) + ",\"offspring\":[";
        // Sire 3 gets "Hijo 15" to "Hijo 19", so no two sires share an offspring name.
        for (int k = 0; k < 5; ++k)
            herd.breed += (k ? "," : "") + QByteArray("{\"name\":\"Hijo ") + QByteArray::number(i * 5 + k)
                + "\",\"maxClassCode\":\"TC\",\"tcEver\":true,\"nMatches\":20,\"birthYear\":2001}";
        herd.breed += "]}";
    }
    herd.breed += "],\"dams\":[]}]";

    herd.appConfig = R"({"organisationName":"Haras Sintético","organisationShortName":"HS","isDemo":true})";

    herd.crosses = "[";
    // With two nested loops neither index alone tells the first entry, hence the flag.
    bool first = true;
    for (int s = 0; s < stallions; ++s) {
        for (int m = 0; m < mares; ++m) {
            // Drawn ahead because it is used twice: with 0.2 the three shares are 0.2, 0.5 and
            // 0.3, which add up to 1.
            const double sprinter = 0.5 * unit(rng);
            herd.crosses += (first ? "" : ",") + QByteArray("{\"stallion\":\"") + syntheticName(true, s)
                + "\",\"mare\":\"" + syntheticName(false, m) + "\",\"score\":"
                + QByteArray::number(int(100 * unit(rng))) + ",\"inbreedingDelta\":" + number(-3 + 8 * unit(rng))
                + ",\"expectedPedigreeF\":" + number(0.1 * unit(rng)) + ",\"mstn\":{\"sprinter\":" + number(sprinter)
                + ",\"intermedio\":0.5,\"fondista\":" + number(0.5 - sprinter)
                + "},\"temperament\":{\"curioso\":0.5,\"vigilante\":0.5},"
                + "\"bsi\":{\"distribution\":{\"4\":0.25,\"5\":0.5,\"6\":0.25},\"expectedMean\":"
                + number(3 + 4 * unit(rng)) + "},\"coat\":{\"alazan\":0.25,\"zainoAlazan\":0.5,"
                + "\"zainoPuro\":0.25},\"wffs\":{\"libre\":1,\"portador\":0,\"portador++\":0},"
                + "\"scoreComponents\":{\"tc_raw\":50,\"mstn_raw\":60,\"diversity_raw\":70,\"bsi_raw\":40},"
                + "\"siblings\":{\"total\":" + QByteArray::number(m % 6) + ",\"tcScore\":" + number(100 * unit(rng))
                + "},\"reasonCodes\":[{\"code\":\"deltaModest\",\"v\":\"1.2\"}]}";
            first = false;
        }
    }
    herd.crosses += "]";
    return herd;
}

} // namespace sorvane::bench
