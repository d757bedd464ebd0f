/*
 * Registers the bundled fonts and builds a QFont from a text role and a scale.
 * registerBundledFonts decides the family name that later fonts use; if family() is asked first,
 * it settles on the application's font for the time being. Fonts made before the registration keep
 * the family they were given.
 */
#include "theme/typography.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

namespace sorvane::typography {

namespace {

QString &familyName()
{
    static QString name;
    return name;
}

} // namespace

const RoleStyle &style(Role role)
{
    // Indexed by the role's number, so the entries must follow the order of the Role enum, with
    // one for each role.
    static const RoleStyle styles[] = {
        {"display", 46, QFont::ExtraBold},     {"headline", 22, QFont::Bold},      {"title", 18, QFont::Bold},
        {"subtitle", 15, QFont::DemiBold},     {"body", 14, QFont::Normal},        {"bodySmall", 13, QFont::Normal},
        {"label", 12, QFont::DemiBold},        {"caption", 11, QFont::Normal},     {"tiny", 10, QFont::Bold},
        {"button", 14, QFont::DemiBold},       {"toggle", 13, QFont::Bold},        {"figure", 28, QFont::ExtraBold},
        {"chip", 12.5, QFont::DemiBold},       {"footnote", 11.5, QFont::Normal},  {"wordmark", 24, QFont::Bold},
        {"pictureTitle", 26, QFont::DemiBold}, {"pictureText", 16, QFont::Normal}, {"badge", 10.5, QFont::DemiBold},
        {"rankNumber", 20, QFont::Bold},       {"tilePosition", 17, QFont::Bold},
    };
    return styles[int(role)];
}

void registerBundledFonts()
{
    const QDir dir(QStringLiteral(":/fonts"));
    bool regular = false;
    for (const QString &file : dir.entryList({QStringLiteral("Inter-*.otf"), QStringLiteral("Inter-*.ttf")})) {
        const int id = QFontDatabase::addApplicationFont(dir.filePath(file));
        // Inter counts as available only if its regular face loads; addApplicationFont returns -1
        // on failure. Otherwise the application's own family is used, even if other weights were
        // registered.
        if (id >= 0 && file.startsWith(u"Inter-Regular"))
            regular = true;
    }
    for (const QString &file : dir.entryList({QStringLiteral("SorvaneSymbols-*.ttf")}))
        QFontDatabase::addApplicationFont(dir.filePath(file));
    familyName() = regular ? QStringLiteral("Inter") : QGuiApplication::font().family();
}

QString symbolFamily()
{
    return QStringLiteral("Sorvane Symbols");
}

QString family()
{
    if (familyName().isEmpty())
        familyName() = QGuiApplication::font().family();
    return familyName();
}

QFont font(double pixelSize, int weight, double scale)
{
    QFont f;
    // The symbols Inter lacks come from the bundled symbol face, not from
    // whatever fallback the system has (offscreen Windows has none).
    f.setFamilies({family(), symbolFamily()});
    // Pixel sizes are whole numbers above zero: 12.5 at scale 1 becomes 13, and a tiny scale still
    // gives 1.
    f.setPixelSize(qMax(1, qRound(pixelSize * scale)));
    f.setWeight(QFont::Weight(weight));
    return f;
}

QFont font(Role role, double scale)
{
    const RoleStyle &s = style(role);
    return font(s.size, s.weight, scale);
}

QFont font(Role role, int weight, double scale)
{
    return font(style(role).size, weight, scale);
}

} // namespace sorvane::typography
