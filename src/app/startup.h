#pragma once

#include <functional>

class QWidget;

namespace sorvane {

class AssetStore;
class HorseRepository;

// Loads every start-up file and builds the application over them. When the
// data cannot be loaded, the reason goes to the diagnostic output and an
// error page shows it in the window instead. Either is built inside parent
// when one is given (the window that shows it). meanwhile runs while the data
// files load (see HorseRepository::preload).
QWidget *startApplication(HorseRepository &repository, const AssetStore &assets, QWidget *parent = nullptr,
                          const std::function<void()> &meanwhile = {});

} // namespace sorvane
