// Loading and releasing the field images.
#include "rotor/field_image.h"

#include "shell/form1.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace {

// Bytes of a BMP file at most: a 8192 x 8192 picture at 32 bits and its headers.
constexpr qint64 kMaxFileBytes = qint64(kMaxFieldSide) * kMaxFieldSide * 4 + 4096;

int32_t readLe32(const QByteArray& b, int at) {
    return int32_t(uint32_t(uchar(b[at])) | uint32_t(uchar(b[at + 1])) << 8 | uint32_t(uchar(b[at + 2])) << 16 |
                   uint32_t(uchar(b[at + 3])) << 24);
}

}  // namespace

QImage loadFieldImage(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes) return {};
    QByteArray bytes = file.readAll();

    // Qt's reader refuses rows stored top-down, which BMP allows: read such a
    // file as bottom-up and turn the picture over.
    bool topDown = false;
    if (bytes.size() >= 26 && bytes.startsWith("BM") && readLe32(bytes, 14) >= 40) {
        const int32_t height = readLe32(bytes, 22);
        if (height < 0 && height > -kMaxFieldSide - 1) {
            const uint32_t flipped = uint32_t(-height);
            for (int i = 0; i < 4; ++i) bytes[22 + i] = char((flipped >> (8 * i)) & 0xFF);
            topDown = true;
        }
    }

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // Keeps a forged header from making Qt allocate gigabytes.
    QImageReader::setAllocationLimit(64);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxFieldSide || size.height() > kMaxFieldSide) return {};
    QImage image;
    if (!reader.read(&image) || image.isNull()) return {};
    if (topDown) image = image.mirrored(false, true);
    return image.convertToFormat(QImage::Format_RGB32);
}

int32_t Form1::GenerateDC(const QString& FileName) {
    QImage picture = loadFieldImage(FileName);
    if (picture.isNull()) return 0;
    return surfaces_.create(std::move(picture));
}

int32_t Form1::DeleteFieldDC(int32_t handle) {
    if (handle <= 0) return 0;
    return surfaces_.release(handle) ? 1 : 0;
}

void Form1::LoadField(const char* name) {
    // Release first, so that never more than one field image is held.
    DeleteFieldDC(state.FieldDC);
    state.FieldDC = 0;
    state.FieldDC = GenerateDC(programDir_ + QLatin1Char('/') + QLatin1String(name));
}
