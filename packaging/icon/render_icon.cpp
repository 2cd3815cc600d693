// Renders the program's SVG icon to PNG files for icon themes that want
// bitmaps. Usage: render_icon SVG OUTPUT-FOLDER SIZE...
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The program name plus an SVG, a folder and at least one size; too few arguments exit with
    // status 2, the other failures below with 1.
    if (arguments.size() < 4) {
        std::fputs("usage: render_icon SVG OUTPUT-FOLDER SIZE...\n", stderr);
        return 2;
    }
    QSvgRenderer renderer(arguments.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_icon: cannot read %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    const QDir output(arguments.at(2));
    for (const QString &sizeText : arguments.mid(3)) {
        const int size = sizeText.toInt();
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage's pixels are uninitialised, so the image is cleared to transparent before
        // the SVG is drawn over it.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // With no target rectangle, render scales the whole SVG to the painter's device, here size
        // by size pixels.
        renderer.render(&painter);
        painter.end();
        // Each size gets its own file named after it, such as 48.png.
        const QString path = output.filePath(QStringLiteral("%1.png").arg(size));
        if (!image.save(path)) {
            std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
