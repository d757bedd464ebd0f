/*
 * Simulates a stud book year by year and returns it as a Herd. run() first sizes the foal crops to
 * the wanted number of animals, creates studs and founders, and then, for each year, retires old
 * animals, opens studs, imports and promotes stallions, breeds and clones. Animals are only ever
 * appended, so parents have lower indexes than their offspring; m_active lists the ones young
 * enough to matter. A single random stream drives the pedigree, so adding or moving a draw changes
 * everything after it, while meioses have seeds of their own.
 */
#include "demo_gen/population_simulation.h"

#include "demo_gen/genome.h"
#include "demo_gen/loci.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace sorvane::demo {

namespace {

constexpr int kFirstBirthYear = 6; // years after the first year: founders were born before
constexpr int kEmbryoTransferYear = 1990;
constexpr int kCloningYear = 2008;
constexpr int kPrefixYear = 1930; // from here on every foal is registered to a stud
// The chance, at each attempt in pickSire(), that a line's mare is offered a sire of her own line.
// Otherwise the draw is from all stallions, which include the line's own.
constexpr double kLineOwnSireShare = 0.3;
// Popularity of a stallion: exp(merit weight × merit z-score + fashion weight × fashion).
// With these a top sire of a few hundred gets several per cent of a crop.
constexpr double kSireMeritWeight = 0.9;
// Fashion is drawn once per animal and is not inherited, unlike the breeding value behind merit.
constexpr double kSireFashionWeight = 0.6;

// cumulative holds running totals, not single weights. Weights 1, 3, 1 are stored as 1, 4, 5; a
// uniform draw of 0.5 gives x = 2.5, and the first total above it belongs to item 1. The lists
// must be parallel and not empty. The min keeps the index in range if x reaches the last total
// through rounding.
int pickWeighted(Random &random, const std::vector<int> &items, const std::vector<double> &cumulative)
{
    const double x = random.uniform() * cumulative.back();
    const auto it = std::upper_bound(cumulative.begin(), cumulative.end(), x);
    return items[std::size_t(std::min<std::ptrdiff_t>(it - cumulative.begin(), std::ptrdiff_t(items.size()) - 1))];
}

} // namespace

// The pedigree stream gets its own seed, derived from the main one and a label, so it is separate
// from the one used for meioses in addFoal().
PopulationSimulation::PopulationSimulation(const Scale &scale, std::uint64_t seed, Genome &genome)
    : m_scale(scale)
    , m_seed(seed)
    , m_random(mixSeed(seed, hashText("pedigree")))
    , m_genome(genome)
{
    m_herd.firstYear = scale.firstYear;
    m_herd.lastYear = scale.lastYear;
}

float PopulationSimulation::mstnEffect(int speedCopies)
{
    static constexpr float kEffect[3] = {-0.45f, 0.25f, 0.15f}; // stayers do worse; AG at least as good as AA
    return kEffect[speedCopies];
}

// A size index of 6 costs 0.12 × 2.5 = 0.30 of ability. The max stops small horses from gaining by
// the same formula.
float PopulationSimulation::geneEffects(const std::array<std::uint16_t, 2> &loci)
{
    const LocusCounts c = countsOf(loci[0], loci[1]);
    // Big horses are slower to turn: body size above 3.5 costs a little.
    const double size = bodySizeIndex(c[Lcorl], c[Zfat], c[Lasp1]);
    return mstnEffect(c[Mstn]) - float(0.12 * std::max(0.0, size - 3.5));
}

// Valid once run() has set m_growth and m_baseBirths. The first crop equals m_baseBirths, and the
// last is fifteen times as large.
double PopulationSimulation::birthsIn(int year) const
{
    return m_baseBirths * std::exp(m_growth * (year - m_scale.firstYear - kFirstBirthYear));
}

// Can be called once per object, because the herd is moved out at the end.
Herd PopulationSimulation::run()
{
    const int first = m_scale.firstYear + kFirstBirthYear;
    const int span = m_scale.lastYear - first;
    // The foal crop grows fifteenfold over the stud book's history.
    m_growth = std::log(15.0) / span;
    // shape is the sum of all crops measured in first-year crops. If 9000 foals are needed and
    // shape is 150, the first crop is 60 and the last 900.
    double shape = 0;
    for (int y = first; y <= m_scale.lastYear; ++y)
        shape += std::exp(m_growth * (y - first));
    // Repeats the timetable of importStallions(): 111 / 7 + 1 = 16 imports, the last in 2010.
    // Change both together, or the total number of animals drifts from the target.
    const int imports = (2016 - 1905) / 7 + 1;
    m_baseBirths = std::max(1.0, double(m_scale.targetNodes - m_scale.founders - imports - m_scale.clones) / shape);

    // Must precede the loop below, which needs m_firstLineYear.
    createStuds();
    // The breeder's share of the crop ramps up over thirty years after its first line opens.
    double lineShape = 0;
    // Adds up the foals the lines would have if they took the whole crop, ramp included. A target
    // of 3000 against a sum of 10000 gives a share of 0.3; the cap at 0.6 leaves part of the crop
    // to other studs. The ramp has to match the one in breed().
    for (int y = m_firstLineYear; y <= m_scale.lastYear; ++y)
        lineShape += birthsIn(y) * std::clamp((y - m_firstLineYear) / 30.0, 0.05, 1.0);
    m_lineShare = std::min(0.6, m_scale.breedTarget / lineShape);

    createFounders();
    int clonesMade = 0;
    for (int year = first; year <= m_scale.lastYear; ++year) {
        // The highest breeding age drawn is 24, so no animal that could still breed is dropped. It
        // stays in the herd and only leaves the working list.
        std::erase_if(m_active, [&](int a) { return year - m_herd.at(a).born > 26; });
        // The order matters: purchases and imports change owners and add stallions,
        // promoteStallions() then builds this year's sire lists from them, and breed() draws from
        // those lists.
        openStuds(year);
        openLines(year);
        importStallions(year);
        promoteStallions(year);
        breed(year);
        // Clones spread evenly over the years since cloning began.
        const int cloningYears = std::max(1, m_scale.lastYear - 2 - kCloningYear);
        // With a last year of 2020 and 5 clones, cloningYears is 10 and the clones fall in 2008,
        // 2010, 2012, 2014 and 2016. clonesMade also counts a call that found no candidate, which
        // keeps the loop from repeating forever.
        while (clonesMade < m_scale.clones
               && year >= kCloningYear + clonesMade * cloningYears / std::max(1, m_scale.clones)) {
            cloneFamous(year);
            ++clonesMade;
        }
    }
    return std::move(m_herd);
}

// Outside studs come first in the list and the lines after them; lineStud turns a line number into
// a stud index, and a line of -1 marks an outside stud. Founding years are spread evenly: ten
// outside studs open every 10 years from 1895 to 1985, five lines every 11 years from 1952 to
// 1996.
void PopulationSimulation::createStuds()
{
    const QStringList lines = NameBook::linePrefixes(m_scale.breederLines);
    const QStringList others = NameBook::studPrefixes(m_scale.outsideStuds);
    for (int i = 0; i < others.size(); ++i)
        m_herd.studs.push_back({others[i], 1895 + i * 90 / std::max(1, int(others.size()) - 1), -1});
    m_firstLineYear = 1952;
    for (int i = 0; i < lines.size(); ++i) {
        const int founded = 1952 + i * 44 / std::max(1, int(lines.size()) - 1);
        m_herd.lineStud.push_back(int(m_herd.studs.size()));
        m_herd.studs.push_back({lines[i], founded, i});
    }
    m_lineStallions.resize(lines.size());
    m_lineStallionWeight.resize(lines.size());
}

// Adds an animal without parents and puts it on the active list; name and role are left to the
// caller. Its two haplotypes have consecutive numbers, of which the first is stored. Ability is
// breeding value plus gene effects plus chance, and foals inherit only the first two. The index is
// returned because references into the herd do not survive the next insertion.
int PopulationSimulation::addFounder(int year, char sex, int subpopulation)
{
    Animal a;
    a.sex = sex;
    a.born = year;
    a.isFounder = true;
    a.subpopulation = subpopulation;
    a.founderHaplotype = m_genome.addFounder(subpopulation);
    a.loci = {m_genome.founderLoci(a.founderHaplotype), m_genome.founderLoci(a.founderHaplotype + 1)};
    a.breedingValue = float(m_random.normal(0, 0.55));
    a.ability = a.breedingValue + geneEffects(a.loci) + float(m_random.normal(0, 0.85));
    a.fashion = float(m_random.normal(0, 0.8));
    // Mares start at 4 to 7 and stop at 15 to 22; stallions start at 4 and stop at 16 to 24.
    a.breedingStart = sex == 'F' ? 4 + m_random.below(4) : 4;
    a.breedingEnd = sex == 'F' ? 15 + m_random.below(8) : 16 + m_random.below(9);
    m_herd.animals.push_back(a);
    const int index = m_herd.size() - 1;
    m_active.push_back(index);
    return index;
}

void PopulationSimulation::createFounders()
{
    // Sexes alternate, and 60, 25 and 15 % come from populations 0, 1 and 2. Birth years run from
    // 12 years before the first year to 5 after it, so every founder is older than the first crop
    // in year 6. Without parents to name them after, they draw fresh names and carry no prefix.
    for (int i = 0; i < m_scale.founders; ++i) {
        const double u = m_random.uniform();
        const int pop = u < 0.6 ? 0 : u < 0.85 ? 1 : 2;
        const int a = addFounder(m_scale.firstYear - 12 + m_random.below(18), i % 2 ? 'M' : 'F', pop);
        Animal &f = m_herd.at(a);
        f.bornKnown = m_random.chance(0.85);
        f.given = m_names.givenName(m_random, f.sex, {});
        f.name = m_names.registeredName({}, f.given);
        f.stallion = f.sex == 'M' && m_random.chance(0.4);
    }
}

// Stocks the outside studs founded this year with up to eight mares; lines are stocked by
// openLines(). Mares without an owner all qualify, those of other outside studs with a chance of
// one in ten, and those of a line not at all.
void PopulationSimulation::openStuds(int year)
{
    for (int s = 0; s < int(m_herd.studs.size()); ++s) {
        const Stud &stud = m_herd.studs[std::size_t(s)];
        if (stud.founded != year || stud.line >= 0)
            continue;
        std::vector<int> candidates;
        for (const int a : m_active) {
            const Animal &x = m_herd.at(a);
            if (x.sex == 'F' && x.broodmare && eligible(a, year)
                && (x.owner < 0 || (m_herd.studs[std::size_t(x.owner)].line < 0 && m_random.chance(0.1))))
                candidates.push_back(a);
        }
        for (int k = 0; k < 8 && !candidates.empty(); ++k) {
            const int pick = m_random.below(int(candidates.size()));
            m_herd.at(candidates[std::size_t(pick)]).owner = s;
            // Removing the mare keeps her from being picked twice.
            candidates.erase(candidates.begin() + pick);
        }
    }
}

void PopulationSimulation::openLines(int year)
{
    for (std::size_t line = 0; line < m_herd.lineStud.size(); ++line) {
        const int stud = m_herd.lineStud[line];
        if (m_herd.studs[std::size_t(stud)].founded != year)
            continue;
        // Sized on the full share, before the ramp, so a line starts with room to grow: 400 births
        // and a share of 0.1 give 60 + 4 = 64 mares.
        const int wanted = std::max(6, int(birthsIn(year) * m_lineShare * 1.5) + 4);
        buyMares(int(line), wanted, year);
        // and the best young stallion it can find
        int best = -1;
        for (const int a : m_active) {
            const Animal &x = m_herd.at(a);
            if (x.sex == 'M' && x.stallion && year - x.born <= 8 && m_herd.lineOf(a) < 0
                && (best < 0 || x.breedingValue > m_herd.at(best).breedingValue))
                best = a;
        }
        if (best >= 0)
            m_herd.at(best).owner = stud;
    }
}

// Buying changes the owner and nothing else, so a mare keeps her name and the stud that bred her.
// If fewer mares qualify than are wanted, all of them are bought.
void PopulationSimulation::buyMares(int line, int count, int year)
{
    std::vector<int> candidates;
    for (const int a : m_active) {
        const Animal &x = m_herd.at(a);
        const int age = year - x.born;
        if (x.sex == 'F' && x.broodmare && age >= 3 && age <= 8 && m_herd.lineOf(a) < 0
            && (x.owner < 0 || m_herd.studs[std::size_t(x.owner)].line < 0))
            candidates.push_back(a);
    }
    // Buyers look for playing ability, with a fair share of chance.
    std::vector<std::pair<double, int>> ranked;
    for (const int a : candidates)
        ranked.push_back({m_herd.at(a).ability + m_random.normal(0, 0.6), a});
    std::sort(ranked.begin(), ranked.end(), std::greater<>());
    for (int k = 0; k < count && k < int(ranked.size()); ++k)
        m_herd.at(ranked[std::size_t(k)].second).owner = m_herd.lineStud[std::size_t(line)];
}

// Runs every seventh year from 1905. The horse arrives aged five and can stand at stud the same
// year. As a founder he brings two new haplotypes into the herd.
void PopulationSimulation::importStallions(int year)
{
    if (year < 1905 || year > 2016 || (year - 1905) % 7 != 0)
        return;
    const int a = addFounder(year - 5, 'M', m_random.chance(0.7) ? 1 : 2);
    Animal &x = m_herd.at(a);
    x.imported = true;
    x.stallion = true;
    // addFounder() has already worked out ability from the breeding value, so the bonus has to be
    // added to both.
    x.breedingValue += 0.5f;
    x.ability += 0.5f;
    x.fashion += 0.6f;
    x.name = m_names.importName();
    x.given = x.name;
    // Some imports go to the breeder's own lines; every third one from the
    // late 1980s does, so that every herd has a few sires without pedigree.
    const bool drawn = m_random.chance(0.35);
    // From 1985 the import years are 1989, 1996, 2003 and 2010, numbers 12 to 15 in the series; 12
    // and 15 divide by three, so 1989 and 2010 are the guaranteed ones.
    const bool toLine = !m_herd.lineStud.empty() && (drawn || (year >= 1985 && (year - 1905) / 7 % 3 == 0));
    std::vector<int> open;
    for (int s = 0; s < int(m_herd.studs.size()); ++s) {
        const Stud &stud = m_herd.studs[std::size_t(s)];
        if (stud.founded <= year && (stud.line >= 0) == toLine)
            open.push_back(s);
    }
    // If no stud of the chosen kind is open yet, as for a line before 1952, the horse has no owner
    // but still serves the whole breed through m_stallions.
    x.owner = open.empty() ? -1 : m_random.pick(open);
    // A breeder's line registers the sire it imports: it joins the line's
    // records, with no recorded pedigree behind it.
    if (toLine && x.owner >= 0)
        x.birthStud = x.owner;
}

// Both limits count as eligible. Sex and role are not checked here, so callers test them as well.
bool PopulationSimulation::eligible(int animal, int year) const
{
    const Animal &a = m_herd.at(animal);
    const int age = year - a.born;
    return age >= a.breedingStart && age <= a.breedingEnd;
}

// First chooses new stallions among the three-year-olds, then rebuilds the sire lists that
// pickSire() draws from. It must run each year before breed(), since ages, owners and eligibility
// change.
void PopulationSimulation::promoteStallions(int year)
{
    std::vector<std::pair<double, int>> outside;
    std::vector<std::vector<std::pair<double, int>>> lines(m_herd.lineStud.size());
    for (const int a : m_active) {
        const Animal &x = m_herd.at(a);
        // A colt is considered in this one year of his life. He starts breeding at 4, so a new
        // stallion appears in the lists a year later. Clones are left out.
        if (x.sex != 'M' || x.born != year - 3 || x.flags & kCloneFlag)
            continue;
        const double merit = x.breedingValue + m_random.normal(0, 0.35);
        const int line = m_herd.lineOf(a);
        (line >= 0 ? lines[std::size_t(line)] : outside).push_back({merit, a});
    }
    // Rounding up means that any group with colts promotes at least one: 30 outside colts at 0.06
    // give 1.8, so 2, and a line with 4 colts still gets 1.
    auto promote = [&](std::vector<std::pair<double, int>> &males, double share) {
        std::sort(males.begin(), males.end(), std::greater<>());
        const int n = int(std::ceil(males.size() * share));
        for (int k = 0; k < n; ++k)
            m_herd.at(males[std::size_t(k)].second).stallion = true;
    };
    promote(outside, year < 1910 ? 0.2 : 0.06);
    for (auto &males : lines)
        promote(males, 0.1);

    // This year's stallions and their popularity: merit, fashion and age.
    m_stallions.clear();
    m_stallionWeight.clear();
    for (std::size_t l = 0; l < m_lineStallions.size(); ++l) {
        m_lineStallions[l].clear();
        m_lineStallionWeight[l].clear();
    }
    // Merit is judged among this year's stallions, so that the breed's
    // genetic progress does not change how much a top sire is favoured.
    double meritSum = 0, meritSquares = 0;
    int standing = 0;
    for (const int a : m_active) {
        const Animal &x = m_herd.at(a);
        if (x.sex == 'M' && x.stallion && eligible(a, year)) {
            meritSum += x.breedingValue;
            meritSquares += double(x.breedingValue) * x.breedingValue;
            ++standing;
        }
    }
    const double meritMean = standing ? meritSum / standing : 0;
    // The floor keeps the division below finite when the stallions are equal in merit, or when
    // there is just one.
    const double meritSd = standing ? std::sqrt(std::max(1e-6, meritSquares / standing - meritMean * meritMean)) : 1;
    double total = 0;
    std::vector<double> lineTotal(m_lineStallions.size(), 0.0);
    for (const int a : m_active) {
        const Animal &x = m_herd.at(a);
        if (x.sex != 'M' || !x.stallion || !eligible(a, year))
            continue;
        const int age = year - x.born;
        const double ageFactor = age < 6 ? 0.6 : age > 15 ? 0.7 : 1.0;
        // In his prime, a stallion of average merit and neutral fashion weighs 1, one a standard
        // deviation better 2.46, and two better 6.05.
        const double w =
            std::exp(kSireMeritWeight * (x.breedingValue - meritMean) / meritSd + kSireFashionWeight * x.fashion)
            * ageFactor;
        total += w;
        m_stallions.push_back(a);
        // Stores the running total, the form pickWeighted() expects, at the same position as the
        // stallion.
        m_stallionWeight.push_back(total);
        const int ownerLine = x.owner < 0 ? -1 : m_herd.studs[std::size_t(x.owner)].line;
        // A line's stallion is entered in both lists, so other studs can use him too.
        if (ownerLine >= 0) {
            lineTotal[std::size_t(ownerLine)] += w;
            m_lineStallions[std::size_t(ownerLine)].push_back(a);
            m_lineStallionWeight[std::size_t(ownerLine)].push_back(lineTotal[std::size_t(ownerLine)]);
        }
    }
}

void PopulationSimulation::breed(int year)
{
    if (m_stallions.empty())
        return;
    const int crop = int(std::lround(birthsIn(year)));
    const double ramp = std::clamp((year - m_firstLineYear) / 30.0, 0.05, 1.0);
    int lineBirths = year >= m_firstLineYear ? int(std::lround(crop * m_lineShare * ramp)) : 0;

    std::vector<std::vector<int>> lineMares(m_herd.lineStud.size());
    std::vector<int> otherMares;
    for (const int a : m_active) {
        const Animal &x = m_herd.at(a);
        if (x.sex != 'F' || !x.broodmare || !eligible(a, year))
            continue;
        const int ownerLine = x.owner < 0 ? -1 : m_herd.studs[std::size_t(x.owner)].line;
        (ownerLine >= 0 ? lineMares[std::size_t(ownerLine)] : otherMares).push_back(a);
    }
    std::size_t totalLineMares = 0;
    for (const auto &m : lineMares)
        totalLineMares += m.size();
    // With lineBirths at 0 nothing is counted as made, and the whole crop goes to the other mares.
    if (totalLineMares == 0)
        lineBirths = 0;
    int made = 0;
    for (std::size_t l = 0; l < lineMares.size(); ++l) {
        if (lineMares[l].empty())
            continue;
        // Each line gets foals in proportion to its mares. The small rounding differences end up
        // with the other studs below.
        const int births = int(std::lround(double(lineBirths) * lineMares[l].size() / totalLineMares));
        // A line with 10 mares and 12 births due is over its limit of 8, so it buys 12 - 8 + 2 = 6
        // mares.
        if (births > int(lineMares[l].size()) * 8 / 10) { // short of mares: buy some for next year
            buyMares(int(l), births - int(lineMares[l].size()) * 8 / 10 + 2, year);
        }
        breedGroup(year, lineMares[l], births, int(l));
        made += births;
    }
    breedGroup(year, otherMares, std::max(0, crop - made), -1);
}

// births is an upper limit, since a small group of mares may not reach it. The mares are passed by
// value because the list is sorted and shortened here.
void PopulationSimulation::breedGroup(int year, std::vector<int> mares, int births, int line)
{
    if (mares.empty() || births <= 0)
        return;
    int left = births;
    // Embryo transfer: the best mares of the group give several foals a year.
    if (year >= kEmbryoTransferYear && mares.size() >= 10) {
        std::sort(mares.begin(), mares.end(),
                  [&](int a, int b) { return m_herd.at(a).ability > m_herd.at(b).ability; });
        // Four per cent of the group, at least one: 50 mares give 2 donors. The mean number of
        // foals per donor rises from 0.4 in 1990 to 1.9 in 2000 and stays at 3.5 from 2011.
        const int donors = std::max(1, int(mares.size() * 4 / 100));
        const double perDonor = std::min(3.5, 0.4 + 0.15 * (year - kEmbryoTransferYear));
        // Embryo transfer takes at most two fifths of the births, so 40 out of 100.
        int budget = births * 2 / 5;
        for (int d = 0; d < donors && budget > 0; ++d) {
            const int dam = mares[std::size_t(d)];
            const int n = std::min(budget, m_random.poisson(perDonor));
            const int sire = pickSire(dam, line);
            // In three cases out of ten a second sire is drawn and the foals alternate between the
            // two; the draw may return the same horse.
            const int second = m_random.chance(0.3) ? pickSire(dam, line) : sire;
            for (int k = 0; k < n; ++k)
                addFoal(year, k % 2 ? second : sire, dam, true);
            budget -= n;
            left -= n;
        }
        // Donors do not also foal naturally, even those that drew no embryo foals or came after
        // the budget was spent.
        mares.erase(mares.begin(), mares.begin() + donors);
    }
    // Natural foals: distinct mares, the better ones more often (weighted
    // sampling without replacement by exponential keys).
    std::vector<std::pair<double, int>> keyed;
    keyed.reserve(mares.size());
    // Each key is log(u) divided by the mare's weight, and the largest keys win. For u = 0.5, a
    // mare of ability 0 has weight 1 and key -0.69, one of ability 1 has weight 1.82 and key
    // -0.38, so she ranks ahead. The lower bound on u avoids log(0).
    for (const int a : mares)
        keyed.push_back({std::log(std::max(m_random.uniform(), 1e-300)) / std::exp(0.6 * m_herd.at(a).ability), a});
    // At most nine mares in ten foal in a year; 20 mares give up to 18.
    const int natural = std::min<int>(left, int(keyed.size()) * 9 / 10);
    std::partial_sort(keyed.begin(), keyed.begin() + natural, keyed.end(), std::greater<>());
    for (int k = 0; k < natural; ++k) {
        const int dam = keyed[std::size_t(k)].second;
        addFoal(year, pickSire(dam, line), dam, false);
    }
}

// Draws up to eight sires and returns the first that is not a parent, son, or full or half sibling
// of the mare. A close relative is let through one time in fifty, and if all eight attempts fail,
// the last one drawn is used. m_stallions must not be empty, which breed() checks first.
int PopulationSimulation::pickSire(int dam, int line)
{
    const Animal &d = m_herd.at(dam);
    int sire = -1;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const bool own = line >= 0 && !m_lineStallions[std::size_t(line)].empty() && m_random.chance(kLineOwnSireShare);
        sire = own ? pickWeighted(m_random, m_lineStallions[std::size_t(line)], m_lineStallionWeight[std::size_t(line)])
                   : pickWeighted(m_random, m_stallions, m_stallionWeight);
        const Animal &s = m_herd.at(sire);
        const bool parentChild = d.sire == sire || s.dam == dam;
        // The tests for >= 0 keep two unknown parents from counting as a shared one.
        const bool siblings = (d.sire >= 0 && d.sire == s.sire) || (d.dam >= 0 && d.dam == s.dam);
        if (!(parentChild || siblings) || m_random.chance(0.02))
            return sire;
    }
    return sire;
}

// Builds the foal completely before appending it: s and d refer into the herd's own vector, and
// the insertion can move its elements. index is taken beforehand and becomes the foal's position.
int PopulationSimulation::addFoal(int year, int sire, int dam, bool embryoTransfer)
{
    const int index = m_herd.size();
    Animal foal;
    const Animal &s = m_herd.at(sire);
    const Animal &d = m_herd.at(dam);
    foal.sex = m_random.chance(0.5) ? 'M' : 'F';
    foal.born = year;
    foal.sire = sire;
    foal.dam = dam;
    foal.flags = embryoTransfer ? kEmbryoTransferFlag : 0;
    // The foal belongs to the stud that owns its dam. From 1930 a mare without an owner has her
    // foal registered to a random outside stud that is open; earlier such foals have no stud and a
    // bare name.
    int stud = d.owner;
    if (stud < 0 && year >= kPrefixYear) {
        std::vector<int> open;
        for (int st = 0; st < int(m_herd.studs.size()); ++st) {
            if (m_herd.studs[std::size_t(st)].founded <= year && m_herd.studs[std::size_t(st)].line < 0)
                open.push_back(st);
        }
        if (!open.empty())
            stud = m_random.pick(open);
    }
    foal.birthStud = stud;
    foal.owner = stud;
    const bool lineFoal = stud >= 0 && m_herd.studs[std::size_t(stud)].line >= 0;
    // Only the owner changes; birthStud and the prefix in the name remain those of the line.
    if (lineFoal && foal.sex == 'F' && m_random.chance(0.08)) { // sold as a filly
        std::vector<int> open;
        for (int st = 0; st < int(m_herd.studs.size()); ++st) {
            if (m_herd.studs[std::size_t(st)].founded <= year && m_herd.studs[std::size_t(st)].line < 0)
                open.push_back(st);
        }
        if (!open.empty())
            foal.owner = m_random.pick(open);
    }
    foal.broodmare = foal.sex == 'F' && m_random.chance(lineFoal ? 0.75 : 0.6);
    foal.given = m_names.givenName(m_random, foal.sex, foal.sex == 'F' ? d.given : s.given);
    foal.name = m_names.registeredName(stud < 0 ? QString() : m_herd.studs[std::size_t(stud)].prefix, foal.given);
    // The parents' mean plus a random part for the genes each passes on. A spread of 0.39 holds
    // the variance steady under random mating: 0.55² / 2 + 0.39² is about 0.303, close to the
    // founders' 0.55² = 0.3025.
    foal.breedingValue = float((s.breedingValue + d.breedingValue) / 2 + m_random.normal(0, 0.39));
    // Each meiosis is seeded from the main seed, the foal's index and the side, 0 for the sire and
    // 1 for the dam. It takes nothing from m_random, so the same meiosis can be repeated later
    // from these three values alone.
    const std::uint64_t geneticSeed = mixSeed(m_seed, hashText("meiosis"));
    foal.loci[0] = m_genome.transmitLoci(m_genome.meiosis(meiosisSeed(geneticSeed, index, 0)), s.loci[0], s.loci[1]);
    foal.loci[1] = m_genome.transmitLoci(m_genome.meiosis(meiosisSeed(geneticSeed, index, 1)), d.loci[0], d.loci[1]);
    foal.ability = foal.breedingValue + geneEffects(foal.loci) + float(m_random.normal(0, 0.85));
    foal.fashion = float(m_random.normal(0, 0.8));
    foal.breedingStart = foal.sex == 'F' ? 4 + m_random.below(7) : 4;
    foal.breedingEnd = foal.sex == 'F' ? 15 + m_random.below(8) : 16 + m_random.below(9);
    m_herd.animals.push_back(foal);
    m_active.push_back(index);
    return index;
}

void PopulationSimulation::cloneFamous(int year)
{
    // The best animal of the breeder's lines that is past its prime and not
    // yet cloned twice.
    int best = -1;
    std::vector<int> clonesOf(std::size_t(m_herd.size()), 0);
    for (const Animal &a : m_herd.animals) {
        if (a.cloneOf >= 0)
            ++clonesOf[std::size_t(a.cloneOf)];
    }
    // Searches the whole herd, not m_active, because candidates may be up to 30 years old and
    // active animals end at 26. Clones are not cloned again. Mares get a bonus of 0.3, so one with
    // ability 1.0 is preferred to a stallion with 1.2.
    for (int a = 0; a < m_herd.size(); ++a) {
        const Animal &x = m_herd.at(a);
        if (!m_herd.isBreedHorse(a) || x.cloneOf >= 0 || x.born < year - 30 || x.born > year - 8
            || clonesOf[std::size_t(a)] >= 2)
            continue;
        if (best < 0
            || x.ability + (x.sex == 'F' ? 0.3f : 0.0f)
                > m_herd.at(best).ability + (m_herd.at(best).sex == 'F' ? 0.3f : 0.0f))
            best = a;
    }
    if (best < 0)
        return;
    // Starts from a full copy, so parents, loci, breeding value and given name are those of the
    // original; just the fields that differ are set afterwards.
    Animal clone = m_herd.at(best);
    clone.born = year;
    clone.flags = kCloneFlag;
    clone.cloneOf = best;
    // The first clone of a horse is called "Clon 01" after its name, the second "Clon 02".
    clone.name = m_names.unique(
        QStringLiteral("%1 Clon %2").arg(clone.name).arg(clonesOf[std::size_t(best)] + 1, 2, 10, QLatin1Char('0')));
    clone.owner = m_herd.lineStud[std::size_t(m_herd.lineOf(best))];
    clone.broodmare = true;
    // Promotion passes over clones, so a male clone never sires foals; a mare's clone breeds once
    // her own age allows it.
    clone.stallion = false;
    // The same genes with a new draw of chance, so a clone can play better or worse than its
    // original.
    clone.ability = clone.breedingValue + geneEffects(clone.loci) + float(m_random.normal(0, 0.85));
    m_herd.animals.push_back(clone);
    m_active.push_back(m_herd.size() - 1);
}

} // namespace sorvane::demo
