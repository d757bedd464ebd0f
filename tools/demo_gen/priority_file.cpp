// genotyping_priority.json: the breeder's animals without a chip, in the
// order in which genotyping them teaches most.

#include "demo_gen/data_files.h"

#include "demo_gen/data_set.h"
#include "demo_gen/json_writer.h"

#include <algorithm>

namespace sorvane::demo {

namespace {

constexpr int kRecentYears = 5;
// A list of animals to sample now holds animals that can still be sampled:
// horses of 25 or younger in the reference year are taken as alive, older ones
// as gone (the breeder keeps no stored samples of them).
constexpr int kOldestSamplableAge = 25;

struct Candidate
{
    int animal = -1;
    int progeny = 0;
    int withCareer = 0; // criterion (a): offspring with a performance score
    int recentFoals = 0; // criterion (c): foals of the recent window
    int tripleCrown = 0;
    int lastFoal = 0;
    int rankA = 0;
    int rankC = 0;
    double priority = 0;
};

} // namespace

std::string genotypingPriorityJson(const DataSet &data)
{
    const Herd &herd = data.herd;
    const int refYear = herd.lastYear;
    std::vector<Candidate> list;
    for (const int a : data.breedHorses()) {
        if (data.chip[std::size_t(a)] || data.offspring[std::size_t(a)].empty()
            || herd.ageIn(a, refYear) > kOldestSamplableAge)
            continue;
        Candidate c;
        c.animal = a;
        for (const int child : data.offspring[std::size_t(a)]) {
            const Career *career = data.careerOf(child);
            ++c.progeny;
            c.withCareer += career && career->ps;
            c.tripleCrown += career && career->tcEver;
            c.recentFoals += herd.at(child).born > refYear - kRecentYears;
            c.lastFoal = std::max(c.lastFoal, herd.at(child).born);
        }
        if (c.withCareer > 0 || c.recentFoals > 0)
            list.push_back(c);
    }
    // Competition ranks (1, 2, 2, 4, …) by a count, largest first.
    auto assignRanks = [&](auto count, auto rankOf) {
        std::vector<Candidate *> order;
        for (Candidate &c : list)
            order.push_back(&c);
        std::stable_sort(order.begin(), order.end(),
                         [&](const Candidate *x, const Candidate *y) { return count(*x) > count(*y); });
        for (std::size_t i = 0; i < order.size(); ++i)
            rankOf(*order[i]) = i > 0 && count(*order[i]) == count(*order[i - 1]) ? rankOf(*order[i - 1]) : int(i) + 1;
    };
    assignRanks([](const Candidate &c) { return c.withCareer; }, [](Candidate &c) -> int & { return c.rankA; });
    assignRanks([](const Candidate &c) { return c.recentFoals; }, [](Candidate &c) -> int & { return c.rankC; });
    for (Candidate &c : list)
        c.priority = (c.rankA + c.rankC) / 2.0;
    std::stable_sort(list.begin(), list.end(), [&](const Candidate &x, const Candidate &y) {
        if (x.priority != y.priority)
            return x.priority < y.priority;
        if (x.withCareer != y.withCareer)
            return x.withCareer > y.withCareer;
        return herd.at(x.animal).name.toLower() < herd.at(y.animal).name.toLower();
    });

    JsonWriter json;
    json.beginObject();
    json.key("breeder").value(data.organisationShortName);
    json.key("recentYears").value(kRecentYears);
    json.key("refYear").value(refYear);
    json.key("generatedAt").value(kGeneratedAt);
    json.key("rows").beginArray();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Candidate &c = list[i];
        const Animal &x = herd.at(c.animal);
        json.breakLine();
        json.beginObject();
        json.key("rank").value(int(i) + 1);
        json.key("name").value(x.name);
        json.key("sex").value(x.sex == 'F' ? "F" : "M");
        json.key("born").value(x.born);
        json.key("horse_uid").value(x.registerId);
        json.key("n_progeny_pheno").value(c.withCareer);
        json.key("rank_a").value(c.rankA);
        json.key("n_recent_foals").value(c.recentFoals);
        json.key("rank_c").value(c.rankC);
        json.key("priority_score").real(c.priority, 1);
        json.key("n_progeny_tc").value(c.tripleCrown);
        json.key("n_progeny").value(c.progeny);
        json.key("last_foal").value(c.lastFoal);
        json.endObject();
    }
    json.endArray();
    json.endObject();
    return json.take();
}

} // namespace sorvane::demo
