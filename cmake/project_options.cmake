# One interface target carries the language standard, warnings and Qt
# definitions to every target of the project.
add_library(sorvane_options INTERFACE)
target_compile_features(sorvane_options INTERFACE cxx_std_20)
target_compile_options(sorvane_options INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor>
  # The sources are UTF-8 (accented texts); MSVC would read them in the ANSI code page.
  $<$<CXX_COMPILER_ID:MSVC>:/utf-8>)
# Warnings are errors where the compiler is known (the test command, CI and the
# "dev" preset), not for whoever just builds the program with another compiler
# or optimisation level, where a new false positive must not stop the build.
option(SORVANE_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
if(SORVANE_WARNINGS_AS_ERRORS)
  target_compile_options(sorvane_options INTERFACE $<$<CXX_COMPILER_ID:GNU,Clang>:-Werror> $<$<CXX_COMPILER_ID:MSVC>:/WX>)
endif()
target_compile_definitions(sorvane_options INTERFACE
  QT_NO_CAST_TO_ASCII
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_FOREACH)

# The program's own sources never turn a C string into a QString silently:
# every text is a QStringLiteral, a u"" view or an explicit conversion.
function(sorvane_strict_strings target)
  target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII)
endfunction()

# The Qt headers nearly every interface source includes, compiled once per
# target instead of once per source. Only Qt's own headers: the project's
# headers change too often to be worth it.
option(SORVANE_PRECOMPILED_HEADERS "Precompile the Qt headers of the interface targets" ON)
set(SORVANE_QT_WIDGETS_PCH
  <QString> <QStringList> <QHash> <QObject> <QPointer> <QTimer>
  <QColor> <QFont> <QFontMetrics> <QFontMetricsF> <QPainter> <QPainterPath>
  <QRect> <QRectF> <QSize> <QPointF> <QKeyEvent> <QMouseEvent>
  <QWidget> <QLabel> <QFrame> <QVBoxLayout> <QHBoxLayout> <QPushButton> <QToolButton>
  <QLineEdit> <QScrollArea> <QApplication> <QAbstractListModel> <QAbstractItemView>
  <QListView> <QStyledItemDelegate>
  <vector> <optional> <memory> <functional> <algorithm>)
function(sorvane_qt_widgets_pch target)
  if(SORVANE_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${SORVANE_QT_WIDGETS_PCH})
  endif()
endfunction()
