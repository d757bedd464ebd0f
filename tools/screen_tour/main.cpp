// sorvane-screen-tour: renders every screen, page and sheet of the program,
// offscreen, in both languages and at text scales 1.0 and 1.3, into PNG files.
//
//   sorvane-screen-tour OUTPUT_FOLDER [--bundle FOLDER] [--only NAME]
//
// The bundle folder holds data/Sorvane/assets (default: the folder of this tool).
// Pictures at device pixel ratio 2 come from a second run of the tool with
// "--device-pixel-ratio 2": the scale factor of the whole toolkit is fixed
// when it starts, so this run starts that one itself at the end.

#include "app/main_window.h"
#include "app/page_stack.h"
#include "app/sorvane_app.h"
#include "app/startup.h"
#include "app/window_geometry.h"
#include "controls/scroll_column.h"
#include "data/asset_store.h"
#include "data/horse_repository.h"
#include "app/splash_screen.h"
#include "theme/style_sheet.h"
#include "theme/typography.h"
#include "tour_shots.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

void settle()
{
    // Let fades (a few hundred milliseconds) finish and deferred deletions and layouts run.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 400) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(15);
    }
}

// The window as the user sees it, with the pop-up menus that are open over it
// (they are windows of their own, so a grab of the window leaves them out).
bool save(QWidget &window, const QString &path)
{
    QPixmap picture = window.grab();
    QPainter painter(&picture);
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *menu = qobject_cast<QMenu *>(top); menu && menu->isVisible())
            painter.drawPixmap(menu->pos() - window.pos(), menu->grab());
    }
    painter.end();
    return picture.save(path);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The device pixel ratio of this run, before the toolkit reads its scale factor.
    int devicePixelRatio = 1;
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--device-pixel-ratio") == 0)
            devicePixelRatio = qMax(1, QByteArray(argv[i + 1]).toInt());
    }
    if (devicePixelRatio != 1)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(devicePixelRatio));
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (const qsizetype at = args.indexOf(QStringLiteral("--device-pixel-ratio")); at >= 0 && at + 1 < args.size())
        args.remove(at, 2);
    QString bundle = QCoreApplication::applicationDirPath();
    QString only;
    if (const qsizetype at = args.indexOf(QStringLiteral("--bundle")); at >= 0 && at + 1 < args.size()) {
        bundle = args.at(at + 1);
        args.remove(at, 2);
    }
    if (const qsizetype at = args.indexOf(QStringLiteral("--only")); at >= 0 && at + 1 < args.size()) {
        only = args.at(at + 1);
        args.remove(at, 2);
    }
    if (args.size() != 1) {
        std::fputs("usage: sorvane-screen-tour OUTPUT_FOLDER [--bundle FOLDER] [--only NAME]\n", stderr);
        return 2;
    }
    const QString output = args.first();
    QDir().mkpath(output);
    sorvane::tour::setOutputFolder(output);
    sorvane::typography::registerBundledFonts();

    const auto assets = std::make_shared<sorvane::FolderAssetStore>(bundle);
    sorvane::HorseRepository repository(assets, sorvane::DataKey::fromBuild());
    QTextStream out(stdout);
    int written = 0;
    QStringList failures;
    const std::vector<sorvane::tour::Shot> shots = sorvane::tour::allShots();

    for (const auto language : {sorvane::Language::es, sorvane::Language::en}) {
        for (const double scale : {1.0, 1.3}) {
            const QString suffix =
                QStringLiteral("_%1_%2")
                    .arg(language == sorvane::Language::en ? QStringLiteral("en") : QStringLiteral("es"))
                    .arg(scale == 1.0 ? QStringLiteral("10") : QStringLiteral("13"));
            const auto shoot = [&](const QString &name, const std::function<void(sorvane::SorvaneApp &)> &prepare,
                                   bool splash, QSize windowSize) {
                if (!only.isEmpty() && !name.contains(only))
                    return;
                sorvane::theme::applyTheme(1.0);
                sorvane::MainWindow window;
                // The offscreen screen is small: the window opens at the size a
                // usual monitor gives it, or at the size the shot asks for.
                window.setGeometry(QRect(sorvane::kInitialWindowOrigin,
                                         windowSize.isEmpty() ? sorvane::kInitialWindowSize : windowSize));
                QWidget *content = sorvane::startApplication(repository, *assets);
                window.setContent(content);
                window.show();
                auto *root = qobject_cast<sorvane::SorvaneApp *>(content);
                if (root) {
                    root->context().locale.setLanguage(language);
                    root->context().textScale.setValue(scale);
                    if (!splash)
                        root->goToMain();
                    QElapsedTimer clock;
                    clock.start();
                    // The loading screen fades in over 0.8 s.
                    while (splash && clock.elapsed() < 1000)
                        settle();
                    settle();
                    if (prepare) {
                        try {
                            prepare(*root);
                        } catch (const sorvane::tour::ShotFailure &failure) {
                            // No picture of something else under this shot's name.
                            failures << name + suffix + QStringLiteral(": ") + QString::fromStdString(failure.what());
                            return;
                        }
                    }
                }
                settle();
                const QString path = QDir(output).filePath(name + suffix + QStringLiteral(".png"));
                if (save(window, path)) {
                    out << path << '\n';
                    ++written;
                }
                // A page taller than the window is also rendered whole (not in
                // a window larger than usual: little is hidden there).
                const bool largeWindow = windowSize.width() > sorvane::kInitialWindowSize.width();
                if (root && root->pages().top() && !largeWindow && devicePixelRatio == 1) {
                    for (auto *scroll : root->pages().top()->findChildren<sorvane::ScrollColumn *>()) {
                        if (scroll->isVisible() && scroll->widget()->height() > scroll->viewport()->height() + 40) {
                            const QString full = QDir(output).filePath(name + suffix + QStringLiteral("_full.png"));
                            if (scroll->widget()->grab().save(full)) {
                                out << full << '\n';
                                ++written;
                            }
                            break;
                        }
                    }
                }
            };
            if (devicePixelRatio == 1)
                shoot(QStringLiteral("splash"), {}, true, {});
            for (const auto &shot : shots) {
                if (shot.devicePixelRatio == devicePixelRatio && (!shot.takenIn || shot.takenIn(language, scale)))
                    shoot(shot.name, shot.prepare, false, shot.windowSize);
            }
        }
    }
    out << written << " pictures\n";
    out.flush();
    for (const QString &failure : failures)
        std::fprintf(stderr, "sorvane-screen-tour: %s\n", qUtf8Printable(failure));
    bool sharpRunFailed = false;
    bool sharpRunWrote = false;
    const bool sharpShotsWanted = std::ranges::any_of(shots, [&](const sorvane::tour::Shot &shot) {
        return shot.devicePixelRatio == 2 && (only.isEmpty() || shot.name.contains(only));
    });
    if (devicePixelRatio == 1 && sharpShotsWanted) {
        QStringList sharpArgs{output, QStringLiteral("--bundle"), bundle, QStringLiteral("--device-pixel-ratio"),
                              QStringLiteral("2")};
        if (!only.isEmpty())
            sharpArgs << QStringLiteral("--only") << only;
        QProcess sharpRun;
        sharpRun.setProcessChannelMode(QProcess::ForwardedChannels);
        sharpRun.start(QCoreApplication::applicationFilePath(), sharpArgs);
        sharpRunFailed =
            !sharpRun.waitForFinished(-1) || sharpRun.exitStatus() != QProcess::NormalExit || sharpRun.exitCode() != 0;
        if (sharpRunFailed)
            std::fputs("sorvane-screen-tour: the run at device pixel ratio 2 failed\n", stderr);
        sharpRunWrote = !sharpRunFailed;
    }
    return (written > 0 || sharpRunWrote) && failures.isEmpty() && !sharpRunFailed ? 0 : 1;
}
