// SPDX-License-Identifier: MIT
// libFuzzer target: any bytes, as a field image file, through the whole
// loading path. Needs no display: only the BMP reader of Qt Gui is used.
#include "rotor/field_image.h"

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>
#include <unistd.h>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Qt's reader warns about every damaged file; millions of lines say nothing.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A file in memory, opened again by name as the program opens its images.
    static const int fd = memfd_create("campo", MFD_CLOEXEC);
    if (fd < 0) std::abort();
    if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != ssize_t(size)) std::abort();
    static const QString path = QStringLiteral("/proc/self/fd/%1").arg(fd);

    const QImage image = loadFieldImage(path);
    if (!image.isNull()) {
        // Touch every pixel: each must be defined, and the format the canvas takes.
        if (image.format() != QImage::Format_RGB32) std::abort();
        uint32_t sum = 0;
        for (int y = 0; y < image.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) sum += row[x];
        }
        volatile uint32_t keep = sum;
        (void)keep;
    }
    return 0;
}
