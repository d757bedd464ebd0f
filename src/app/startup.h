#pragma once

class QWidget;

namespace sorvane {

class AssetStore;
class HorseRepository;

// Loads every start-up file and builds the application over them. When the
// data cannot be loaded, the reason goes to the diagnostic output and an
// error page shows it in the window instead.
QWidget *startApplication(HorseRepository &repository, const AssetStore &assets);

} // namespace sorvane
