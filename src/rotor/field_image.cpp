// SPDX-License-Identifier: MIT
// Reading a field image file.
#include "rotor/field_image.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include "rotor/regular_file_windows.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Qt refuses to decode more than this; a file larger than such a picture and
// its headers cannot be a field image.
constexpr int kAllocationLimitMb = 64;
constexpr qint64 kMaxFileBytes = qint64(kAllocationLimitMb) * 1024 * 1024 + 65536;

#ifdef Q_OS_WIN
QByteArray readRegularFile(const QString& path) { return readDiskFile(path, kMaxFileBytes); }
#else
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// The whole file, or nothing when it is not a regular file or is larger than
// the bound. O_NONBLOCK: opening a FIFO must not wait for a writer; whether
// the file is regular is decided on what was opened, not on the name.
QByteArray readRegularFile(const QString& path) {
    const Descriptor file{::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    struct stat st;
    if (file.fd < 0 || ::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxFileBytes) return {};
    QByteArray bytes(qsizetype(st.st_size) + 1, Qt::Uninitialized);  // one more shows the file grew
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {};
        if (n == 0) break;
        got += n;
    }
    if (got > st.st_size) return {};
    bytes.truncate(got);
    return bytes;
}
#endif

// A BMP reader over bytes in memory, trusting nothing but the BMP format.
struct BmpReader {
    explicit BmpReader(const QByteArray& bytes) {
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
        reader.setFormat("bmp");
        reader.setAutoDetectImageFormat(false);
        reader.setDecideFormatFromContent(false);
    }
    QBuffer buffer;
    QImageReader reader;
};

// Decodes the BMP into a picture whose every pixel starts as fill. The
// reader writes into the given picture when it has the size and format it
// needs; false when it made a new one instead.
bool decodeOnto(const QByteArray& bytes, QSize size, QImage::Format format, uint fill, QImage* image) {
    *image = QImage(size, format);
    if (image->isNull()) return false;
    image->fill(fill);
    const uchar* before = image->constBits();
    BmpReader bmp(bytes);
    return bmp.reader.read(image) && image->constBits() == before && image->size() == size;
}

bool samePixel(const QImage& a, const QImage& b, int x, int y) {
    if (a.depth() <= 8) return a.pixelIndex(x, y) == b.pixelIndex(x, y);
    const int bytes = a.depth() / 8;
    return std::memcmp(a.constScanLine(y) + x * bytes, b.constScanLine(y) + x * bytes, size_t(bytes)) == 0;
}

}  // namespace

QImage loadFieldImage(const QString& path) {
    const QByteArray bytes = readRegularFile(path);
    if (bytes.isEmpty()) return {};

    // Keeps a forged header from making Qt allocate gigabytes.
    QImageReader::setAllocationLimit(kAllocationLimitMb);
    BmpReader bmp(bytes);
    // Qt gives rows stored top-down as a negative height, yet reads them the
    // right way up.
    const QSize claimed = bmp.reader.size();
    const int height = claimed.height();
    const QSize size(claimed.width(), height < 0 && height >= -kMaxFieldSide ? -height : height);
    const QImage::Format format = bmp.reader.imageFormat();
    if (!size.isValid() || size.width() > kMaxFieldSide || size.height() > kMaxFieldSide ||
        format == QImage::Format_Invalid)
        return {};

    // A truncated file, or RLE codes that skip pixels, leave part of the
    // picture unwritten. Two decodes onto opposite fills tell those pixels
    // apart from the ones the file gives.
    QImage zeros, ones;
    if (!decodeOnto(bytes, size, format, 0u, &zeros) || !decodeOnto(bytes, size, format, ~0u, &ones)) return {};
    QImage image = zeros.convertToFormat(QImage::Format_RGB32);
    const size_t rowBytes = size_t(zeros.width()) * size_t(zeros.depth()) / 8;
    for (int y = 0; y < size.height(); ++y) {
        if (zeros.depth() >= 8 && std::memcmp(zeros.constScanLine(y), ones.constScanLine(y), rowBytes) == 0) continue;
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            if (!samePixel(zeros, ones, x, y)) row[x] = kMissingFieldPixel;
    }
    return image;
}
