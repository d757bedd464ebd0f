#pragma once

#include <QFont>
#include <QString>

namespace sorvane::typography {

// The text roles of the interface and their sizes in logical pixels at text
// scale 1.0. Widgets and painted text take them through font(), which
// multiplies by the current text scale.
enum class Role {
    display,
    headline,
    title,
    subtitle,
    body,
    bodySmall,
    label,
    caption,
    tiny,
    button,
    toggle,
    figure,
    chip, // the text of a chip that can be switched on and off
    footnote, // legends under a figure, the navigation bar's labels
    wordmark, // the product's name on the loading page
    pictureTitle, // the title of an exported picture
    pictureText, // the text of an exported picture
    badge, // the small badges beside an animal's name
    rankNumber, // the place of a ranked or listed card, large
    tilePosition, // the place of a proposed mating on its tile
};

struct RoleStyle
{
    const char *name; // the value of the "role" property (for tests and the style sheet)
    double size;
    int weight; // QFont::Weight
};

const RoleStyle &style(Role role);

// Registers the Inter faces compiled into the program; the interface uses Inter
// when at least its regular face loaded, else the platform's default typeface.
// Also registers the symbol face, the second family of every font(): the
// characters Inter lacks (the sex symbols) are drawn from it.
void registerBundledFonts();
QString family();
QString symbolFamily();

QFont font(double pixelSize, int weight, double scale);
QFont font(Role role, double scale);
// The role's size in another weight (a selected tab in bold, say).
QFont font(Role role, int weight, double scale);

} // namespace sorvane::typography
