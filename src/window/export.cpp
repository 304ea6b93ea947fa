// SPDX-License-Identifier: MIT
// The picture of the scene and the traces of the sweep, written only when the
// user asks, and atomically.
#include "app/safe_write.h"
#include "elements/focus_ring.h"
#include "window/export_math.h"
#include "window/form1.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

QImage Form1::sceneImage() const {
    // Drawn as a worksheet shows it: no focus ring, no hover.
    client->setProperty(kPictureProperty, true);
    // The property is set before the grab and cleared after it, so only the picture is drawn
    // without focus ring and hover. RGB32 drops the alpha channel.
    const QImage image = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
    client->setProperty(kPictureProperty, false);
    return image;
}

void Form1::copyImage() { QGuiApplication::clipboard()->setImage(sceneImage()); }

// The image is encoded to PNG in memory first, so that the file is written whole in one call. On
// failure the result is false and the user has already seen the error.
bool Form1::saveImage(const QString& path, const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return writeSafely(path, png, QCoreApplication::translate("Export", "Salva immagine"));
}

QByteArray Form1::tracesCsv() const {
    TraceHeader h;
    h.winding = Lab6->caption();
    h.speed = int(state.Speed);
    // The first checked option wins, in the order ×10, ×2, otherwise ×1. The same holds for the
    // coupling: c.c. when checked, otherwise c.a.
    h.gain = (OpOs3->value() ? OpOs3 : OpOS2->value() ? OpOS2 : OpOS1)->caption();
    h.coupling = (OpOsC->value() ? OpOsC : OpOSA)->caption();
    h.version = QStringLiteral(VELMORIN_VERSION);
    // A channel counts as shown only when the oscilloscope panel and that channel's marker shape
    // are both visible.
    for (int ch = 0; ch < 3; ++ch) h.shown[ch] = Pc7->visible() && Sp(ch)->visible();
    return ::tracesCsv(traces, h);
}

bool Form1::exportTraces(const QString& path, const QByteArray& csv) {
    return writeSafely(path, csv, QCoreApplication::translate("Export", "Esporta tracce"));
}

void Form1::saveImageAs() {
    // The picture of the instant the user asked at; the animation runs on meanwhile.
    const QImage image = sceneImage();
    const QString path = askSavePath(QCoreApplication::translate("Export", "Salva immagine"), QStringLiteral("png"),
                                     QCoreApplication::translate("Export", "Immagine PNG (*.png)"),
                                     QStandardPaths::PicturesLocation);
    if (!path.isEmpty()) saveImage(path, image);
}

void Form1::exportTracesAs() {
    const QByteArray csv = tracesCsv();
    const QString path = askSavePath(QCoreApplication::translate("Export", "Esporta tracce"), QStringLiteral("csv"),
                                     QCoreApplication::translate("Export", "Tabella CSV (*.csv)"),
                                     QStandardPaths::DocumentsLocation);
    if (!path.isEmpty()) exportTraces(path, csv);
}

QString Form1::askSavePath(const QString& title, const QString& suffix, const QString& filter, int place) {
    // The folder falls back in order: the last folder used, then the standard location given by
    // place, then home. If the last folder was deleted, a picture goes to the Pictures folder.
    QString folder = lastFolder_;
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::StandardLocation(place));
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    const QString name = proposedFileName(Lab6->caption(), QDateTime::currentDateTime(), suffix);
    // Qt's dialog asks before it replaces a file.
    QFileDialog dialog(this, title, QDir(folder).filePath(name), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets this suffix.
    dialog.setDefaultSuffix(suffix);
    dialog.setFont(sceneFont());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString path = dialog.selectedFiles().first();
    // Only an accepted save updates the remembered folder.
    lastFolder_ = QFileInfo(path).absolutePath();
    return path;
}

bool Form1::writeSafely(const QString& path, const QByteArray& data, const QString& title) {
    const SaveResult result = saveAtomically(path, data);
    // The error is shown here once, so callers only need the returned flag.
    if (!result.ok()) showWriteError(title, saveFailureText(result, path));
    return result.ok();
}

void Form1::showWriteError(const QString& title, const QString& text) {
    // Window-modal and open: the animation runs on behind it.
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("writeError"));
    // A file's name is never read as markup.
    box->setTextFormat(Qt::PlainText);
    box->setFont(sceneFont());
    // The box is heap-allocated and shown with open() rather than exec(), so it deletes itself on
    // close.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
