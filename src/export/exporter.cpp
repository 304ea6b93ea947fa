// SPDX-License-Identifier: MIT
// The picture of the scene and the traces of the sweep, written only when the
// user asks, and atomically.
#include "export/exporter.h"

#include "app/dialog_focus.h"
#include "app/language.h"
#include "app/safe_write.h"
#include "elements/client_area.h"
#include "elements/focus_ring.h"
#include "export/export_math.h"
#include "induction/flux_math.h"
#include "induction/induction_math.h"
#include "induction/meter_scale_math.h"
#include "scope/scope_readout_math.h"
#include "windings/winding_table.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include <cmath>
#include <numbers>

namespace {

// The needle's reading at a rotor angle, mV: the tick's signals worked out
// again from the state it left.
double needleReading(const WindowState& state, double angle, double speed) {
    const bool conductor = windingFacts(state.WindingMode).conductor;
    return meterReading(meterValue(angle, state.PitchOffset, state.PolePitch, conductor), speed, conductor);
}

// The flux linked where the needle reads e = -dPhi/dt, mV x s. The reading is
// a sine of the angle, so Phi is the reading a quarter period on, over the
// angle's rate, at speed 1: it does not depend on the speed.
double meterFlux(const WindowState& state) {
    const int poles = windingFacts(state.WindingMode).poles;
    return needleReading(state, state.RotorAngle + std::numbers::pi / 2, 1) / electricalRate(1, poles);
}

}  // namespace

Exporter::Exporter(QWidget& window, ClientArea& scene, std::function<QFont()> font, const WindowState& state)
    : window_(window), scene_(scene), font_(std::move(font)) {
    view_.emplace(FormView{state});
}

void Exporter::formEvent(FormEvent event, const FormView& view) {
    view_.emplace(view);
    follow(view);
    if (event == FormEvent::SweepWrap) traces_.clear();
    if (event == FormEvent::RotorTick && windingFacts(view.state.WindingMode).meter) recordMeter(view);
}

void Exporter::follow(const FormView& view) {
    const Setup now{view.state.WindingMode, view.gain, view.rectified, view.timeBase, view.state.PitchOffset};
    if (now == setup_) return;
    // The screen keeps what it drew; the worksheet keeps only what its header is true of.
    if (now.mode != setup_.mode || now.gain != setup_.gain || now.rectified != setup_.rectified ||
        !(now.timeBase == setup_.timeBase))
        traces_.clear();
    if (now.mode != setup_.mode || now.pitchOffset != setup_.pitchOffset) meter_.clear();
    setup_ = now;
}

void Exporter::recordMeter(const FormView& view) {
    const WindowState& state = view.state;
    std::optional<double> flux;
    if (view.flux) flux = meterFlux(state);
    meter_.add(needleReading(state, state.RotorAngle, state.Speed), int(std::lround(state.Speed)), flux);
}

void Exporter::tracePlotted(int channel, float, float top, const FormView& view) {
    if (channel < 0 || channel > 2) return;
    follow(view);
    const ChannelFlux flux = channelFlux(view.state.WindingMode, view.state.RotorAngle);
    traces_.add(channel, view.state.ScopeX, top, flux.value[channel], int(std::lround(view.state.Speed)));
}

QImage Exporter::sceneImage() const {
    // Drawn as a worksheet shows it: no focus ring, no hover.
    scene_.setProperty(kPictureProperty, true);
    const QImage image = scene_.grab().toImage().convertToFormat(QImage::Format_RGB32);
    scene_.setProperty(kPictureProperty, false);
    return image;
}

void Exporter::copyImage() { copyImage(sceneImage()); }

void Exporter::copyImage(const QImage& image) { QGuiApplication::clipboard()->setImage(image); }

bool Exporter::saveImage(const QString& path, const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return writeSafely(path, png, QCoreApplication::translate("Export", "Salva immagine"));
}

QByteArray Exporter::tracesCsv() const {
    const FormView& view = *view_;
    const WindingFacts& facts = windingFacts(view.state.WindingMode);
    if (facts.meter) {
        MeterHeader m;
        m.winding = facts.translatedCaption();
        m.version = QStringLiteral(VELMORIN_VERSION);
        m.speed = int(std::lround(view.state.Speed));
        if (!facts.conductor) m.span = pitchReadout(view.state.PitchOffset, QLocale(programLanguage()));
        m.flux = view.flux;
        return meterCsv(meter_, m, csvFormat(programLanguage()));
    }
    TraceHeader h;
    h.winding = facts.translatedCaption();
    h.speed = int(view.state.Speed);
    h.gain = QStringLiteral("X %1").arg(view.gain);
    h.gainFactor = view.gain;
    h.rectified = view.rectified;
    h.coupling = view.rectified ? QCoreApplication::translate("Form1", "c.c.")
                                : QCoreApplication::translate("Form1", "c.a.");
    h.version = QStringLiteral(VELMORIN_VERSION);
    h.timeBase = timeBaseText(view.timeBase);
    h.secondsPerPixel = view.timeBase.secondsPerPixel();
    for (int ch = 0; ch < 3; ++ch) h.shown[ch] = facts.shows(ch);
    return ::tracesCsv(traces_, h, csvFormat(programLanguage()));
}

bool Exporter::exportTraces(const QString& path, const QByteArray& csv) {
    return writeSafely(path, csv, QCoreApplication::translate("Export", "Esporta tracce"));
}

void Exporter::saveImageAs() {
    // The picture of the instant the user asked at; the animation runs on meanwhile.
    saveImageAs(sceneImage());
}

void Exporter::saveImageAs(const QImage& image) {
    const QString path = askSavePath(QCoreApplication::translate("Export", "Salva immagine"), QStringLiteral("png"),
                                     QCoreApplication::translate("Export", "Immagine PNG (*.png)"),
                                     QStandardPaths::PicturesLocation);
    if (!path.isEmpty()) saveImage(path, image);
}

void Exporter::exportTracesAs() {
    const QByteArray csv = tracesCsv();
    const QString path = askSavePath(QCoreApplication::translate("Export", "Esporta tracce"), QStringLiteral("csv"),
                                     QCoreApplication::translate("Export", "Tabella CSV (*.csv)"),
                                     QStandardPaths::DocumentsLocation);
    if (!path.isEmpty()) exportTraces(path, csv);
}

QString Exporter::askSavePath(const QString& title, const QString& suffix, const QString& filter, int place) {
    QString folder = lastFolder_;
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::StandardLocation(place));
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    const QString name = proposedFileName(windingFacts(view_->state.WindingMode).translatedCaption(),
                                          QDateTime::currentDateTime(), suffix);
    // Qt's dialog asks before it replaces a file.
    QFileDialog dialog(&window_, title, QDir(folder).filePath(name), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    dialog.setFont(font_());
    if (execWithKeys(&dialog, &window_) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString path = dialog.selectedFiles().first();
    lastFolder_ = QFileInfo(path).absolutePath();
    return path;
}

bool Exporter::writeSafely(const QString& path, const QByteArray& data, const QString& title) {
    const SaveResult result = saveAtomically(path, data);
    if (!result.ok()) showWriteError(title, saveFailureText(result, path));
    return result.ok();
}

void Exporter::showWriteError(const QString& title, const QString& text) {
    // Window-modal and open: the animation runs on behind it.
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, &window_);
    box->setObjectName(QStringLiteral("writeError"));
    // A file's name is never read as markup.
    box->setTextFormat(Qt::PlainText);
    box->setFont(font_());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    openWithKeys(box, &window_);
}
