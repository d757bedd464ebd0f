#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace sorvane::test {

// Runs a poppler tool on the PDF (the argument "{pdf}" stands for its file)
// and gives back what it printed; nothing when the tool is not installed. A
// tool that fails gives "<tool failed>", so that a broken PDF fails the test
// instead of skipping it.
inline std::optional<QString> runPdfTool(const QString &tool, const QByteArray &pdf, QStringList arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return std::nullopt;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return QStringLiteral("<cannot write the PDF>");
    file.close();
    arguments.replaceInStrings(QStringLiteral("{pdf}"), path);
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("<tool failed>");
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's text as pdftotext reads it, with every run of white space as one space.
inline std::optional<QString> pdfText(const QByteArray &pdf)
{
    const std::optional<QString> text =
        runPdfTool(QStringLiteral("pdftotext"), pdf,
                   {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("{pdf}"), QStringLiteral("-")});
    return text ? std::optional<QString>(text->simplified()) : std::nullopt;
}

// What pdfinfo says of the PDF (page count, page size).
inline std::optional<QString> pdfInfo(const QByteArray &pdf)
{
    return runPdfTool(QStringLiteral("pdfinfo"), pdf, {QStringLiteral("{pdf}")});
}

} // namespace sorvane::test
