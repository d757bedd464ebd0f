#pragma once

#include <functional>

class QWidget;

namespace sorvane {

// Runs action once, from the event loop, after widget has painted for the
// first time: for work that must not delay the first frame.
void afterFirstPaint(QWidget *widget, std::function<void()> action);

} // namespace sorvane
