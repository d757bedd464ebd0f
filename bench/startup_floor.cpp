// The floor of start-up: the least a program must do to show the breeder's
// data in a window. It starts the toolkit, reads, deciphers and parses the same
// eight start-up files into document trees on eight threads at once (the trees
// are kept, as records would be), then opens a plain window of the program's
// size, filled with its background colour (no text, so no font is looked up).
// When that window's first frame has been painted it writes
//   floor frame <steady clock ns>
// to the diagnostic output and quits. The start-up benchmark runs it beside
// the program, in the same run, and sets the program's phases against it.
//
// Usage: sorvane_startup_floor [bundle folder]  (default: the folder of this
// program, as the program itself finds its data).

#include "app/window_geometry.h"
#include "data/asset_cipher.h"
#include "data/asset_loader.h"
#include "data/asset_store.h"
#include "data/data_key.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QTimer>

#include <simdjson.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <future>
#include <memory>
#include <vector>

namespace {

constexpr std::array<const char *, 8> kStartupFiles = {"horses.json",    "crosses.json",       "careers.json",
                                                       "breed.json",     "app_config.json",    "pedigree_crosses.json",
                                                       "structure.json", "pedigree_graph.json"};

// A missing optional file is no error: the program starts without it too.
std::unique_ptr<simdjson::dom::parser> parseOne(const sorvane::AssetStore &store, const sorvane::DataKey &key,
                                                const char *file)
{
    auto parser = std::make_unique<simdjson::dom::parser>();
    QByteArray text;
    try {
        text = sorvane::decodeAssetBytes(
            sorvane::loadAssetBytes(store, sorvane::assetPath(QString::fromLatin1(file))), key);
    } catch (const std::exception &) {
        return parser;
    }
    simdjson::dom::element root;
    if (parser->parse(reinterpret_cast<const std::uint8_t *>(text.constData()), std::size_t(text.size()), true)
            .get(root))
        std::fprintf(stderr, "floor: %s is not JSON\n", file);
    return parser;
}

// Reports the first painted frame once the paint has been flushed.
class FrameWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, this, [] {
                const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                    std::chrono::steady_clock::now().time_since_epoch())
                                    .count();
                std::fprintf(stderr, "floor frame %lld\n", static_cast<long long>(ns));
                std::fflush(stderr);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString bundle = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QCoreApplication::applicationDirPath();
    const sorvane::FolderAssetStore store(bundle);
    const sorvane::DataKey key = sorvane::DataKey::fromBuild();

    std::vector<std::future<std::unique_ptr<simdjson::dom::parser>>> loads;
    for (const char *file : kStartupFiles)
        loads.push_back(std::async(std::launch::async, parseOne, std::cref(store), std::cref(key), file));
    std::vector<std::unique_ptr<simdjson::dom::parser>> documents;
    for (auto &load : loads)
        documents.push_back(load.get());

    QWidget window;
    window.setAutoFillBackground(true);
    window.setGeometry(QRect(sorvane::kInitialWindowOrigin, sorvane::kInitialWindowSize));
    FrameWatch watch;
    window.installEventFilter(&watch);
    window.show();
    return app.exec();
}
