#include "data/data_file_readers.h"

#include "json/json_array_elements.h"
#include "json/json_reader.h"

#include <simdjson.h>

#include <algorithm>

namespace sorvane {

namespace {

// The tree holds copies of every string and number, so the text is let go as
// soon as it is parsed: text, tree and records never all coexist.
json::Document parseAndRelease(QByteArray &jsonText, std::string_view fileName)
{
    auto document = json::Document::parse(jsonText, fileName);
    jsonText = QByteArray();
    return document;
}

template<class Record>
std::vector<Record> readArrayOf(QByteArray jsonText, std::string_view fileName)
{
    const auto document = parseAndRelease(jsonText, fileName);
    const json::Array elements = document.rootArray();
    std::vector<Record> records;
    records.reserve(elements.size());
    elements.forEachObject([&](const json::Object &o, std::size_t) { records.push_back(Record::fromJson(o)); });
    return records;
}

// The groups of breed.json one at a time, each from a tree of its own text
// that lives only while its records are built: the text, one group's tree and
// the records, instead of the whole file's tree beside them. None when the
// text is not laid out as an array of objects or anything fails: the reading
// of the whole document then gives the answer and its message.
std::optional<std::vector<BreedGroup>> readBreedByGroup(const QByteArray &jsonText)
{
    const auto elements = json::arrayObjectElements(jsonText);
    if (!elements)
        return std::nullopt;
    qsizetype largest = 0;
    for (const QByteArrayView element : *elements)
        largest = std::max(largest, element.size());
    simdjson::dom::parser parser;
    // One level less than the whole document's limit: each group stands one level down in it.
    if (parser.allocate(std::size_t(largest), simdjson::DEFAULT_MAX_DEPTH - 1) != simdjson::SUCCESS)
        return std::nullopt;
    const char *bufferEnd = jsonText.constData() + jsonText.capacity();
    const json::Path file(kBreedFile);
    std::vector<BreedGroup> groups;
    groups.reserve(elements->size());
    try {
        for (std::size_t i = 0; i < elements->size(); ++i) {
            const QByteArrayView element = (*elements)[i];
            // The parser reads past an element into the text that follows it or the buffer's reserve.
            const bool padded = bufferEnd - (element.data() + element.size()) >= json::kParsePadding;
            simdjson::dom::object object;
            if (parser.parse(reinterpret_cast<const std::uint8_t *>(element.data()), std::size_t(element.size()),
                             !padded)
                    .get(object)
                != simdjson::SUCCESS)
                return std::nullopt;
            groups.push_back(BreedGroup::fromJson(json::Object(object, file.with({{}, std::uint32_t(i), true, false}))));
        }
    } catch (const std::exception &) {
        return std::nullopt;
    }
    return groups;
}

} // namespace

std::vector<Horse> readHorses(QByteArray jsonText)
{
    return readArrayOf<Horse>(std::move(jsonText), kHorsesFile);
}

std::vector<BreedGroup> readBreed(QByteArray jsonText)
{
    if (auto groups = readBreedByGroup(jsonText))
        return std::move(*groups);
    return readArrayOf<BreedGroup>(std::move(jsonText), kBreedFile);
}

std::vector<CrossResult> readCrosses(QByteArray jsonText)
{
    // Moving hands the buffer on without keeping a second reference to it here.
    return CrossResult::readAll(std::move(jsonText));
}

CareerMap readCareers(QByteArray jsonText)
{
    const auto document = parseAndRelease(jsonText, kCareersFile);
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
