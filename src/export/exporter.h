// SPDX-License-Identifier: MIT
// The picture of the scene and the traces of the sweep, written only when the
// user asks, and atomically; what a failed write tells the user.
#pragma once

#include "export/meter_record.h"
#include "scope/time_base.h"
#include "scope/trace_record.h"
#include "state/form_listener.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>

class ClientArea;
class QWidget;

class Exporter final : public FormListener {
public:
    // window: the dialogs' parent; scene: the root client area pictured;
    // font: the scene's font for the dialogs; state: the window state, as the
    // first view until the window tells another.
    Exporter(QWidget& window, ClientArea& scene, std::function<QFont()> font, const WindowState& state);

    void formEvent(FormEvent event, const FormView& view) override;
    void tracePlotted(int channel, float x, float top, const FormView& view) override;

    QImage sceneImage() const;
    void copyImage();
    void copyImage(const QImage& image);  // another picture, as the scene's
    // The oscilloscope's traces or, where the meter shows the voltage, its record.
    QByteArray tracesCsv() const;
    // Write without a dialog; false, and an Italian message shown, on failure.
    bool saveImage(const QString& path, const QImage& image);
    bool exportTraces(const QString& path, const QByteArray& csv);
    void saveImageAs();  // through the save dialog
    void saveImageAs(const QImage& image);
    void exportTracesAs();  // through the save dialog
    // The current sweep as plotted, since the winding, gain, coupling or time
    // base last changed.
    const TraceRecord& traces() const { return traces_; }
    // The meter's readings since the winding or the turn's span last changed.
    const MeterRecord& meterRecord() const { return meter_; }

private:
    QString askSavePath(const QString& title, const QString& suffix, const QString& filter, int place);
    bool writeSafely(const QString& path, const QByteArray& data, const QString& title);
    void showWriteError(const QString& title, const QString& text);

    QWidget& window_;
    ClientArea& scene_;
    std::function<QFont()> font_;
    // What a record's header names: a change of it starts a new record, so
    // that every row is what the header says.
    struct Setup {
        int16_t mode = -1;
        int gain = 0;
        bool rectified = false;
        TimeBase timeBase;
        int32_t pitchOffset = 0;
        bool operator==(const Setup&) const = default;
    };
    void follow(const FormView& view);
    void recordMeter(const FormView& view);

    std::optional<FormView> view_;  // as last told
    Setup setup_;
    TraceRecord traces_;
    MeterRecord meter_;
    QString lastFolder_;
};
