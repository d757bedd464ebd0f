#pragma once

#include <QString>

#include <optional>

namespace sorvane {

namespace json {
class Object;
}

// A genotyped animal of horses.json. Read once, never changed; the repository
// owns every record and screens hold const references.
struct Horse
{
    QString id;
    QString name;
    QString sex;
    std::optional<int> birthYear;
    std::optional<QString> sire;
    std::optional<QString> dam;
    std::optional<QString> mstn;
    std::optional<QString> temperament;
    std::optional<double> inbreeding; // genomic FROH, fraction 0–1
    std::optional<double> inbreedingPed; // pedigree F, fraction 0–1
    std::optional<double> bsi;
    std::optional<QString> coatAlazan;
    std::optional<QString> coatZaino;
    std::optional<QString> hepaticFibrosis;
    std::optional<QString> wffs;
    std::optional<int> cs;
    std::optional<QString> genotypeSource;

    bool isStallion() const { return sex == u"stallion"; }
    bool isMare() const { return sex == u"mare"; }
    // Only the MSTN gene was typed, by PCR; no DNA chip.
    bool isPcrMstnOnly() const { return mstn.has_value() && genotypeSource == u"mstn_pcr"; }
    bool hasArrayGenomics() const { return mstn.has_value() && !isPcrMstnOnly(); }
    // BSI with one decimal, or an em dash when absent.
    QString bsiLabel() const;

    static Horse fromJson(const json::Object &object);
};

} // namespace sorvane
