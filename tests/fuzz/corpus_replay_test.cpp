// Every input of the fuzzing corpus and every crash case kept from fuzzing,
// run through the same entry points as the libFuzzer programs, built with the
// ordinary compiler: a regression on any of them fails the test run.

#include "fuzz_entry_points.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <ostream>

namespace sorvane {
namespace fuzz {
// Names the target in test listings instead of its bytes.
void PrintTo(const Target &target, std::ostream *out)
{
    *out << target.name;
}
} // namespace fuzz

namespace {

class CorpusReplay : public testing::TestWithParam<fuzz::Target>
{
};

QStringList inputsIn(const QString &folder)
{
    QStringList paths;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name))
        paths << dir.filePath(name);
    return paths;
}

TEST_P(CorpusReplay, EveryInputIsReadOrRejected)
{
    const QString name = QString::fromLatin1(GetParam().name.data(), qsizetype(GetParam().name.size()));
    const QStringList seeds = inputsIn(QStringLiteral(SORVANE_FUZZ_CORPUS "/") + name);
    ASSERT_FALSE(seeds.isEmpty()) << "the corpus of " << GetParam().name << " is missing";
    for (const QString &path : seeds + inputsIn(QStringLiteral(SORVANE_FUZZ_CRASHES "/") + name)) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray input = file.readAll();
        SCOPED_TRACE(path.toStdString());
        EXPECT_NO_THROW(GetParam().run(
            std::span(reinterpret_cast<const std::uint8_t *>(input.constData()), std::size_t(input.size()))));
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, CorpusReplay, testing::ValuesIn(fuzz::targets().begin(), fuzz::targets().end()),
                         [](const testing::TestParamInfo<fuzz::Target> &param) {
                             return std::string(param.param.name);
                         });

} // namespace
} // namespace sorvane
