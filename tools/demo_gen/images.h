#pragma once

#include <QByteArray>
#include <QString>

namespace sorvane::demo {

// The pictures of the demo flavour, as PNG bytes. They need a QGuiApplication.
QByteArray productLogoPng();
QByteArray organisationLogoPng(const QString &shortName);
// The reference scale of the pedigree (F) and genomic (FROH) inbreeding bands.
QByteArray inbreedingScalePng();

} // namespace sorvane::demo
