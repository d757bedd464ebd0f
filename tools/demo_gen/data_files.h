#pragma once

#include <string>

namespace sorvane::demo {

struct DataSet;
class JsonWriter;
struct Career;

// The JSON text of each data file. crossesJson also records each animal's
// average cross score, which horsesJson carries, so it runs first.
std::string horsesJson(const DataSet &data);
std::string breedJson(const DataSet &data);
std::string careersJson(const DataSet &data);
std::string appConfigJson(const DataSet &data);
std::string crossesJson(DataSet &data);
std::string pedigreeGraphJson(const DataSet &data);
std::string pedigreeCrossesJson(const DataSet &data);
std::string structureJson(const DataSet &data);
std::string genotypingPriorityJson(const DataSet &data);

// One career as careers.json and the breed records carry it.
void writeCareer(JsonWriter &json, const Career &career);

// The pipeline's run stamp: fixed, so that a seed always gives the same bytes.
inline constexpr char kGeneratedAt[] = "2025-03-01T12:00:00Z";

// Logo files inside the assets folder.
inline constexpr char kProductLogo[] = "logos/sorvane.png";
inline constexpr char kOrganisationLogo[] = "logos/organisation.png";
inline constexpr char kInbreedingScaleImage[] = "logos/inbreeding.png";

} // namespace sorvane::demo
