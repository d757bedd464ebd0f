#include "data/data_file_readers.h"

#include "json/json_reader.h"

namespace sorvane {

namespace {

template<class Record>
std::vector<Record> readArrayOf(const QByteArray &jsonText, std::string_view fileName)
{
    const auto document = json::Document::parse(jsonText, fileName);
    const json::Array elements = document.rootArray();
    std::vector<Record> records;
    records.reserve(elements.size());
    elements.forEachObject([&](const json::Object &o, std::size_t) { records.push_back(Record::fromJson(o)); });
    return records;
}

} // namespace

std::vector<Horse> readHorses(const QByteArray &jsonText)
{
    return readArrayOf<Horse>(jsonText, kHorsesFile);
}

std::vector<BreedGroup> readBreed(const QByteArray &jsonText)
{
    return readArrayOf<BreedGroup>(jsonText, kBreedFile);
}

std::vector<CrossResult> readCrosses(QByteArray jsonText)
{
    return CrossResult::readAll(std::move(jsonText));
}

CareerMap readCareers(const QByteArray &jsonText)
{
    const auto document = json::Document::parse(jsonText, kCareersFile);
    const json::Object members = document.rootObject();
    CareerMap careers;
    careers.reserve(qsizetype(members.size()));
    members.forEachKeptMember([&](std::string_view id, const json::Value &value) {
        careers.insert(QString::fromUtf8(id.data(), qsizetype(id.size())), CareerStats::fromJson(value.object()));
    });
    return careers;
}

AppConfig readAppConfig(const QByteArray &jsonText)
{
    const auto document = json::Document::parse(jsonText, kAppConfigFile);
    return AppConfig::fromJson(document.rootObject());
}

} // namespace sorvane
