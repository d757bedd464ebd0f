/*
 * Builds the application's style sheet from a template and applies the theme to the whole
 * application. styleSheet replaces named placeholders with the colours and the card radius;
 * applyTheme sets the palette, the default font and that sheet, then starts the focus ring.
 * applyTextScale changes the font alone, which works because the sheet holds no font sizes. Both
 * apply functions act on the QApplication, so applyTheme needs one to exist already.
 */
#include "theme/style_sheet.h"

#include "theme/colors.h"
#include "theme/focus_ring.h"
#include "theme/metrics.h"
#include "theme/typography.h"

#include <QApplication>
#include <QPalette>

#include <utility>

namespace sorvane::theme {

QString styleSheet()
{
    using namespace palette;
    // The braces are part of each name, so {outline} can't match inside {outlineHover} and the
    // order of the entries doesn't matter. A placeholder used in the sheet but absent here would
    // stay in the text and break its rule. The radius is a bare number, 14, because the sheet adds
    // the px.
    const std::pair<QStringView, QString> values[] = {
        {u"{text}", css(onSurface)},     {u"{background}", css(background)},
        {u"{muted}", css(muted)},        {u"{surface}", css(surface)},
        {u"{outline}", css(outline)},    {u"{radius}", QString::number(metrics::cardRadius)},
        {u"{raised}", css(surfaceHigh)}, {u"{disabledText}", css(darkGrey)},
        {u"{seed}", css(seed)},          {u"{seedHover}", css(seedHover)},
        {u"{primary}", css(primary)},    {u"{outlineHover}", css(outlineHover)},
    };
    // Widgets opt into a look through dynamic properties such as page, card, muted or variant. Qt
    // matches these when it polishes a widget, so changing one later takes a new polish to show.
    // The order of the rules counts: QPushButton:hover and QPushButton[variant="filled"] have the
    // same specificity and the later one wins, so the variants must follow the general button
    // rules and bring their own hover and disabled rules where these should differ.
    QString qss = QStringLiteral(R"(
QWidget { color: {text}; }
QWidget[page="true"], QStackedWidget, QScrollArea, QScrollArea > QWidget > QWidget[page="true"] { background: {background}; }
QScrollArea { border: none; }
QScrollArea > QWidget#qt_scrollarea_viewport { background: transparent; }
QLabel { background: transparent; }
*[muted="true"] { color: {muted}; }
QFrame[card="true"] { background: {surface}; border: 1px solid {outline}; border-radius: {radius}px; }
QFrame[card="true"][clickable="true"]:hover { border-color: {outlineHover}; }
QFrame[divider="true"] { background: {outline}; border: none; max-height: 1px; min-height: 1px; }
QPushButton { background: transparent; color: {text}; border: 1px solid {outline}; border-radius: {radius}px; padding: 6px 14px; }
QPushButton:hover { background: {raised}; }
QPushButton:disabled { color: {disabledText}; border-color: {outline}; }
QPushButton[variant="filled"] { background: {seed}; border: none; color: {text}; }
QPushButton[variant="filled"]:hover { background: {seedHover}; }
QPushButton[variant="filled"]:disabled { background: {outline}; color: {muted}; }
QPushButton[variant="text"] { border: none; color: {primary}; padding: 4px 8px; }
QPushButton[variant="text"]:hover { background: {raised}; }
QPushButton[variant="toggle"] { border: 1px solid {muted}; color: {muted}; border-radius: 8px; padding: 3px 8px; }
QPushButton[variant="toggle"]:hover { border-color: {text}; color: {text}; }
QToolButton { background: transparent; border: none; border-radius: 16px; padding: 4px; }
QToolButton:hover { background: {raised}; }
QLineEdit { background: {surface}; border: 1px solid {outline}; border-radius: 12px; padding: 9px 12px; selection-background-color: {seed}; }
QLineEdit:hover { border-color: {outlineHover}; }
QLineEdit:focus { border-color: {primary}; }
QComboBox { background: {surface}; border: 1px solid {outline}; border-radius: 12px; padding: 7px 12px; }
QComboBox:hover { border-color: {outlineHover}; }
QComboBox { combobox-popup: 0; }
QComboBox::drop-down { border: none; background: transparent; width: 30px; }
QComboBox::down-arrow { image: none; width: 0px; height: 0px; }
QComboBox QAbstractItemView { background: {surface}; border: 1px solid {outline}; border-radius: 8px; padding: 4px; selection-background-color: {seed}; color: {text}; outline: 0; }
QComboBox QAbstractItemView::item { padding: 7px 12px; border-radius: 6px; }
QComboBox QAbstractItemView::item:hover { background: {raised}; }
QToolTip { background: {raised}; color: {text}; border: 1px solid {outline}; padding: 6px; }
QMenu { background: {surface}; border: 1px solid {outline}; padding: 4px; }
QMenu::item { padding: 7px 24px 7px 12px; border-radius: 6px; }
QMenu::item:selected { background: {seed}; }
QScrollBar:vertical { background: transparent; width: 8px; margin: 2px; }
QScrollBar::handle:vertical { background: {outline}; border-radius: 3px; min-height: 32px; }
QScrollBar::handle:vertical:disabled { background: transparent; }
QScrollBar:horizontal { background: transparent; height: 8px; margin: 2px; }
QScrollBar::handle:horizontal { background: {outline}; border-radius: 3px; min-width: 32px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
QListView { background: transparent; border: none; outline: none; }
QProgressBar { background: {outline}; border: none; border-radius: 3px; max-height: 6px; }
QProgressBar::chunk { background: {primary}; border-radius: 3px; }
)");
    for (const auto &[name, value] : values)
        qss.replace(name.toString(), value);
    return qss;
}

void applyTheme(double scale)
{
    // The local variable shares its name with the colour namespace; before :: the compiler looks
    // for namespaces and types only, so palette::qt still finds the namespace. setColor without a
    // colour group sets active, inactive and disabled alike, so the greyed button text comes from
    // the style sheet, not from here.
    QPalette palette;
    palette.setColor(QPalette::Window, palette::qt(palette::background));
    palette.setColor(QPalette::WindowText, palette::qt(palette::onSurface));
    palette.setColor(QPalette::Base, palette::qt(palette::surface));
    palette.setColor(QPalette::AlternateBase, palette::qt(palette::surfaceHigh));
    palette.setColor(QPalette::Text, palette::qt(palette::onSurface));
    palette.setColor(QPalette::Button, palette::qt(palette::surface));
    palette.setColor(QPalette::ButtonText, palette::qt(palette::onSurface));
    palette.setColor(QPalette::Highlight, palette::qt(palette::seed));
    palette.setColor(QPalette::HighlightedText, palette::qt(palette::onSurface));
    palette.setColor(QPalette::ToolTipBase, palette::qt(palette::surfaceHigh));
    palette.setColor(QPalette::ToolTipText, palette::qt(palette::onSurface));
    palette.setColor(QPalette::PlaceholderText, palette::qt(palette::muted));
    // The palette also serves code that the style sheet doesn't reach, such as the icon engine,
    // which passes it to the style for disabled and selected icons.
    QApplication::setPalette(palette);
    applyTextScale(scale);
    // Setting the sheet makes Qt restyle the existing widgets, so it comes after the palette and
    // the font, which are then already in place.
    qApp->setStyleSheet(styleSheet());
    // Harmless when the theme is applied again, as later calls do nothing.
    focusRing::install();
}

void applyTextScale(double scale)
{
    // Widgets with a font of their own keep it for the attributes they set. At a scale of 1.25 the
    // body size becomes 14 * 1.25 = 17.5, rounded to 18 pixels.
    QApplication::setFont(typography::font(typography::Role::body, scale));
}

} // namespace sorvane::theme
