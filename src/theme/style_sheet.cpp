#include "theme/style_sheet.h"

#include "theme/colors.h"
#include "theme/metrics.h"
#include "theme/typography.h"

#include <QApplication>
#include <QPalette>

namespace sorvane::theme {

namespace {

QString px(double size, double scale)
{
    return QString::number(qMax(1, qRound(size * scale))) + QStringLiteral("px");
}

QString roleRules(double scale)
{
    QString rules;
    for (int r = 0; r <= int(typography::Role::tiny); ++r) {
        const auto &s = typography::style(typography::Role(r));
        rules += QStringLiteral("*[role=\"%1\"] { font-size: %2; font-weight: %3; }\n")
                     .arg(QLatin1StringView(s.name), px(s.size, scale))
                     .arg(s.weight);
    }
    return rules;
}

} // namespace

QString styleSheet(double scale)
{
    using namespace color;
    QString qss = QStringLiteral(R"(
QWidget { color: %1; font-family: "%2"; font-size: %3; }
QWidget[page="true"], QStackedWidget, QScrollArea, QScrollArea > QWidget > QWidget[page="true"] { background: %4; }
QScrollArea { border: none; }
QScrollArea > QWidget#qt_scrollarea_viewport { background: transparent; }
QLabel { background: transparent; }
*[muted="true"] { color: %5; }
QFrame[card="true"] { background: %6; border: 1px solid %7; border-radius: %8px; }
QFrame[divider="true"] { background: %7; border: none; max-height: 1px; min-height: 1px; }
QPushButton { background: transparent; color: %1; border: 1px solid %7; border-radius: %8px; padding: 6px 14px; font-weight: 600; }
QPushButton:hover { background: %9; }
QPushButton:disabled { color: %10; border-color: %7; }
QPushButton[variant="filled"] { background: %11; border: none; color: %1; }
QPushButton[variant="filled"]:hover { background: %12; }
QPushButton[variant="filled"]:disabled { background: %7; color: %5; }
QPushButton[variant="text"] { border: none; color: %13; padding: 4px 8px; }
QPushButton[variant="toggle"] { border: 1px solid %5; color: %5; border-radius: 8px; padding: 3px 8px; font-weight: 700; font-size: %14; }
QToolButton { background: transparent; border: none; border-radius: 16px; padding: 4px; }
QToolButton:hover { background: %9; }
QLineEdit { background: %6; border: 1px solid %7; border-radius: 12px; padding: 9px 12px; selection-background-color: %11; }
QLineEdit:focus { border-color: %13; }
QComboBox { background: %6; border: 1px solid %7; border-radius: 12px; padding: 7px 12px; }
QComboBox QAbstractItemView { background: %6; border: 1px solid %7; selection-background-color: %11; color: %1; }
QToolTip { background: %9; color: %1; border: 1px solid %7; padding: 6px; }
QMenu { background: %6; border: 1px solid %7; padding: 4px; }
QMenu::item { padding: 7px 24px 7px 12px; border-radius: 6px; }
QMenu::item:selected { background: %11; }
QScrollBar:vertical { background: transparent; width: 8px; margin: 2px; }
QScrollBar::handle:vertical { background: %7; border-radius: 3px; min-height: 32px; }
QScrollBar:horizontal { background: transparent; height: 8px; margin: 2px; }
QScrollBar::handle:horizontal { background: %7; border-radius: 3px; min-width: 32px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
QListView { background: transparent; border: none; outline: none; }
QProgressBar { background: %7; border: none; border-radius: 3px; max-height: 6px; }
QProgressBar::chunk { background: %13; border-radius: 3px; }
)")
                      .arg(css(onSurface), typography::family(), px(14, scale), css(background), css(muted),
                           css(surface), css(outline), QString::number(metrics::cardRadius), css(surfaceHigh))
                      .arg(css(darkGrey), css(seed), css(0xFF2A7049), css(primary), px(13, scale));
    return qss + roleRules(scale);
}

void applyTheme(double scale)
{
    QPalette palette;
    palette.setColor(QPalette::Window, color::qt(color::background));
    palette.setColor(QPalette::WindowText, color::qt(color::onSurface));
    palette.setColor(QPalette::Base, color::qt(color::surface));
    palette.setColor(QPalette::AlternateBase, color::qt(color::surfaceHigh));
    palette.setColor(QPalette::Text, color::qt(color::onSurface));
    palette.setColor(QPalette::Button, color::qt(color::surface));
    palette.setColor(QPalette::ButtonText, color::qt(color::onSurface));
    palette.setColor(QPalette::Highlight, color::qt(color::seed));
    palette.setColor(QPalette::HighlightedText, color::qt(color::onSurface));
    palette.setColor(QPalette::ToolTipBase, color::qt(color::surfaceHigh));
    palette.setColor(QPalette::ToolTipText, color::qt(color::onSurface));
    palette.setColor(QPalette::PlaceholderText, color::qt(color::muted));
    QApplication::setPalette(palette);
    QApplication::setFont(typography::font(typography::Role::body, scale));
    qApp->setStyleSheet(styleSheet(scale));
}

} // namespace sorvane::theme
