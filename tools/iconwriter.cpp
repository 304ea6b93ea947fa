// SPDX-License-Identifier: MIT
// Writes the program's icon, drawn by the program's own code, for the
// desktop: velmorin.svg and velmorin-N.png for the usual theme sizes.
#include "pictures/icon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv) {
    // Raster painting into a QImage needs no windowing system, so a build
    // machine without a display or platform plugins can make the icons.
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: iconwriter <output directory>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "iconwriter: cannot create %s\n", argv[1]);
        return 1;
    }
    QFile svg(out.filePath(QStringLiteral("velmorin.svg")));
    const QByteArray doc = iconSvg();
    if (!svg.open(QIODevice::WriteOnly) || svg.write(doc) != doc.size()) {
        std::fprintf(stderr, "iconwriter: cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString name = out.filePath(QStringLiteral("velmorin-%1.png").arg(size));
        if (!iconPicture(size).save(name, "PNG")) {
            std::fprintf(stderr, "iconwriter: cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
