// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's SVG icon as a square PNG of one size, for the fixed-size folders of the icon
// theme; desktops that cannot scale SVG icons, or scale them badly at 16 px, take these.
//   render_icon <input.svg> <size> <output.png>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: render_icon <input.svg> <size> <output.png>\n");
        return 1;
    }
    bool ok = false;
    const int size = args[2].toInt(&ok);
    if (!ok || size <= 0) {
        std::fprintf(stderr, "render_icon: not a size in pixels: %s\n", qPrintable(args[2]));
        return 1;
    }
    // The SVG image plugin draws the vector image at the asked size, instead of scaling pixels.
    QImageReader reader(args[1]);
    reader.setScaledSize(QSize(size, size));
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "render_icon: %s: %s\n", qPrintable(args[1]), qPrintable(reader.errorString()));
        return 1;
    }
    if (!image.convertToFormat(QImage::Format_ARGB32).save(args[3], "PNG")) {
        std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(args[3]));
        return 1;
    }
    return 0;
}
