// sorvane-icon-gen: draws the Windows application icon from the product logo.
//   sorvane-icon-gen OUT.ico

#include "demo_gen/images.h"
#include "icon_gen/ico_file.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QTextStream>

namespace {

// The sizes Windows asks for at 100 % to 200 % scale, in the shell and the taskbar.
constexpr int kIconSizes[] = {16, 20, 24, 32, 40, 48, 64, 96, 128, 256};

} // namespace

int main(int argc, char *argv[])
{
    // The logo is drawn off screen; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        err << "usage: sorvane-icon-gen OUT.ico\n";
        return 2;
    }

    const QImage logo = QImage::fromData(sorvane::demo::productLogoPng(), "PNG");
    std::vector<QImage> images;
    for (const int size : kIconSizes)
        images.push_back(logo.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const QByteArray ico = sorvane::icon::icoFile(images);

    QSaveFile file(args.first());
    if (ico.isEmpty() || !QDir().mkpath(QFileInfo(args.first()).absolutePath()) || !file.open(QIODevice::WriteOnly)
        || file.write(ico) != ico.size() || !file.commit()) {
        err << "sorvane-icon-gen: cannot write " << args.first() << '\n';
        return 1;
    }
    return 0;
}
