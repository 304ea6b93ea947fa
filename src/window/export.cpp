// SPDX-License-Identifier: MIT
// The picture of the scene and the traces of the sweep, written only when the
// user asks, and atomically.
#include "window/export_math.h"
#include "window/form1.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>

QImage Form1::sceneImage() const { return client->grab().toImage().convertToFormat(QImage::Format_RGB32); }

void Form1::copyImage() { QGuiApplication::clipboard()->setImage(sceneImage()); }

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
    h.gain = (OpOs3->value() ? OpOs3 : OpOS2->value() ? OpOS2 : OpOS1)->caption();
    h.coupling = (OpOsC->value() ? OpOsC : OpOSA)->caption();
    h.version = QStringLiteral(VELMORIN_VERSION);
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
    QString folder = lastFolder_;
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::StandardLocation(place));
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    const QString name = proposedFileName(Lab6->caption(), QDateTime::currentDateTime(), suffix);
    // Qt's dialog asks before it replaces a file.
    QFileDialog dialog(this, title, QDir(folder).filePath(name), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    dialog.setFont(sceneFont());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString path = dialog.selectedFiles().first();
    lastFolder_ = QFileInfo(path).absolutePath();
    return path;
}

bool Form1::writeSafely(const QString& path, const QByteArray& data, const QString& title) {
    // Written beside the target and renamed over it only when complete.
    QSaveFile file(path);
    const QString folder = QFileInfo(path).absolutePath();
    if (!file.open(QIODevice::WriteOnly)) {
        const QFileInfo dir(folder);
        const bool folderShut = dir.isDir() && !dir.isWritable();
        showWriteError(
            title, writeFailureText(folderShut ? WriteFailure::Folder : WriteFailure::Other, path, file.errorString()));
        return false;
    }
    if (file.write(data) == data.size() && file.commit()) return true;
    const QString detail = file.errorString();
    const qint64 room = QStorageInfo(folder).bytesAvailable();
    showWriteError(
        title,
        writeFailureText(room >= 0 && room < data.size() ? WriteFailure::DiskFull : WriteFailure::Other, path, detail));
    return false;
}

void Form1::showWriteError(const QString& title, const QString& text) {
    // Window-modal and open: the animation runs on behind it.
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("writeError"));
    box->setFont(sceneFont());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
