// SPDX-License-Identifier: MIT
#include "phasors/phasor_view.h"

#include "elements/classic_colours.h"
#include "elements/instrument_colours.h"
#include "phasors/phasor_place_math.h"
#include "windings/winding_math.h"
#include "windings/winding_table.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// Layout of the view at scale 1: the diagram on the left, the readings on the right.
constexpr int kWidth = 430, kHeight = 250, kCentre = 125, kRadius = 100, kTextX = 260;
constexpr int kQuietTicks = 50;  // a second of rotor ticks

// A line of the view as a screen reader reaches it: its words asked of the
// view when read, so that a turning rotor sends no news.
class LineAccessible final : public QAccessibleWidget {
public:
    LineAccessible(QWidget* line, const PhasorView* view, int index)
        : QAccessibleWidget(line, QAccessible::StaticText), view_(view), index_(index) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? view_->spokenLines().value(index_) : QString();
    }

private:
    const PhasorView* view_;
    int index_;
};

}  // namespace

int PhasorView::rotorDegrees() const { return (phaseDegrees(set_.reference, 1) + 360) % 360; }

PhasorView::PhasorView(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // The keys stay with the scene: V closes the view it opened.
    setAttribute(Qt::WA_ShowWithoutActivating);
    rescale(1);
    retell();
}

// Clicked, the view takes the keys; they are the scene's all the same.
void PhasorView::keyPressEvent(QKeyEvent* e) {
    if (!parentWidget()) return QWidget::keyPressEvent(e);
    // Where the key is heard: the window whose control it works.
    if (isActiveWindow()) parentWidget()->activateWindow();
    QCoreApplication::sendEvent(parentWidget(), e);
}

void PhasorView::toggle() {
    if (isVisible()) {
        if (isActiveWindow() && parentWidget()) parentWidget()->activateWindow();
        hide();
        return;
    }
    retell();
    rescale(sceneScale_);
    place();
    show();
    // A screen reader hears the view as it opens, on its first line; Tab
    // walks the others. Without one, the keys stay with the scene.
    if (!QAccessible::isActive() || readings_.empty()) return;
    activateWindow();
    readings_.front()->setFocus(Qt::OtherFocusReason);
}

QMargins PhasorView::frameMargins() const {
    // Before its first show the view has no frame yet: the main window's stands for it.
    if (isVisible() && windowHandle()) return windowHandle()->frameMargins();
    if (const QWidget* main = parentWidget(); main && main->windowHandle()) return main->windowHandle()->frameMargins();
    return {};
}

void PhasorView::place() {
    const QWidget* main = parentWidget();
    const QScreen* screen = main ? main->screen() : this->screen();
    if (!main || !screen) return;
    const QSize outer = size().grownBy(frameMargins());
    // move() places a window's frame.
    move(placeBeside(main->frameGeometry(), outer, screen->availableGeometry()));
}

void PhasorView::resizeEvent(QResizeEvent* e) {
    // Without a window manager any size gets through; the view keeps its own.
    if (size() != fixedSize_) {
        resize(fixedSize_);
        return;
    }
    for (QWidget* r : readings_) r->resize(size());
    QWidget::resizeEvent(e);
}

void PhasorView::formEvent(FormEvent event, const FormView& view) {
    // A scope tick changes nothing here: the angle moves with the rotor.
    if (event == FormEvent::ScopeTick || event == FormEvent::SweepWrap) return;
    const WindowState& s = view.state;
    mode_ = s.WindingMode;
    set_ = phasors(mode_, s.RotorAngle, s.Speed, s.PitchOffset, s.PolePitch);
    scheme_ = view.scheme;
    if (event == FormEvent::Scale) {
        rescale(view.scale);
        // The main window grew, shrank or changed screen: the view keeps beside it, on the screen.
        if (isVisible()) place();
    }
    // Hidden too: a screen reader may read it from the tree at any time.
    const QStringList now = lines();
    if (event != FormEvent::RotorTick || view.held || now != toldLines_ || ++quietTicks_ >= kQuietTicks) {
        toldLines_ = now;
        quietTicks_ = 0;
        retell();
    }
    if (isVisible()) update();
}

QStringList PhasorView::lines() const {
    const QLocale locale;
    const QString unit = set_.meter ? QStringLiteral("mV") : QStringLiteral("u");
    QStringList out;
    for (int i = 0; i < set_.count; ++i) {
        const Phasor& p = set_.phasor[i];
        const int deg = p.degrees;
        const QString angle = (deg > 0   ? QStringLiteral("+")
                               : deg < 0 ? QStringLiteral("−")
                                         : QString()) +
                              QString::number(std::abs(deg)) + QStringLiteral("°");
        out << QStringLiteral("%1  %2  %3 %4")
                   .arg(QString::fromUtf8(p.name), angle, locale.toString(std::abs(p.at), 'f', 2), unit);
    }
    return out;
}

void PhasorView::rescale(double scale) {
    sceneScale_ = scale;
    // No larger than the screen's free area, as the main window is kept.
    scale_ = scale;
    const QWidget* main = parentWidget();
    if (const QScreen* screen = main ? main->screen() : this->screen())
        scale_ = fittingViewScale(scale_, QSize(kWidth, kHeight), frameMargins(), screen->availableGeometry().size());
    fixedSize_ = QSize(int(std::lround(kWidth * scale_)), int(std::lround(kHeight * scale_)));
    setFixedSize(fixedSize_);
    update();
}

void PhasorView::retell() {
    setWindowTitle(tr("Diagramma dei fasori"));
    // Told also while closed: a screen reader hears of a change only.
    if (accessibleName() != windowTitle()) setAccessibleName(windowTitle());
    const QString angle = QString::number(rotorDegrees()) + QStringLiteral("°");
    const QString lead = tr("%1, angolo del rotore %2: ").arg(windingFacts(mode_).translatedCaption(), angle);
    const QString description = lead + lines().join(QStringLiteral("; "));
    if (description != accessibleDescription()) setAccessibleDescription(description);
    // The same, a line at a time; the first without the colon that leads to the others.
    QString head = lead.trimmed();
    if (head.endsWith(QLatin1Char(':'))) head = head.chopped(1).trimmed();
    spoken_ = QStringList{head} + lines();
    while (readings_.size() < size_t(spoken_.size())) {
        auto* r = new QWidget(this);
        r->setFocusPolicy(Qt::TabFocus);
        r->setAttribute(Qt::WA_TransparentForMouseEvents);
        r->resize(size());
        QAccessible::registerAccessibleInterface(new LineAccessible(r, this, int(readings_.size())));
        readings_.push_back(r);
    }
    for (size_t i = 0; i < readings_.size(); ++i) {
        const bool shown = i < size_t(spoken_.size());
        if (shown == readings_[i]->isHidden()) readings_[i]->setVisible(shown);
    }
}

QColor PhasorView::colourOf(PhasorColour c) const {
    if (c == PhasorColour::Reading) return QColor(Qt::black);
    return toQColor(scheme_.map(kTraceColours[int(c)], ColourUse::Trace));
}

void PhasorView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), toQColor(kScopeScreen));
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale_, scale_);
    const QPointF centre(kCentre, kCentre);
    const double unit = kRadius / set_.fullScale;
    const double thin = 1 / scale_;  // one device pixel

    // The circle of the highest speed and the axes; the vertical one carries the values shown.
    p.setPen(QPen(toQColor(kGraticule), thin, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, kRadius, kRadius);
    p.setPen(QPen(toQColor(kGraticule), thin));
    p.drawLine(QPointF(kCentre - kRadius - 8, kCentre), QPointF(kCentre + kRadius + 8, kCentre));
    p.setPen(QPen(Qt::black, thin));
    p.drawLine(QPointF(kCentre, kCentre - kRadius - 8), QPointF(kCentre, kCentre + kRadius + 8));

    for (int i = 0; i < set_.count; ++i) {
        const Phasor& ph = set_.phasor[i];
        const QPointF tip = centre + QPointF(ph.at.real(), -ph.at.imag()) * unit;
        const QColor colour = colourOf(ph.colour);
        const double width = (ph.sum ? 3 : 2) * std::max(1, scheme_.traceWidth());
        // Its projection: the value the trace or the needle shows now.
        p.setPen(QPen(colour, thin, Qt::DashLine));
        p.drawLine(tip, QPointF(kCentre, tip.y()));
        const double len = std::hypot(tip.x() - kCentre, tip.y() - kCentre);
        const QPointF dir = len > 0 ? (tip - centre) / len : QPointF();
        // The shaft stops inside the head, so that the head's point stays sharp.
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(centre, len > 8 ? tip - dir * 6 : tip);
        if (len > 8) {
            const QPointF side(-dir.y(), dir.x());
            QPainterPath head;
            head.moveTo(tip);
            head.lineTo(tip - dir * 10 + side * 4);
            head.lineTo(tip - dir * 10 - side * 4);
            head.closeSubpath();
            p.fillPath(head, colour);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(QPointF(kCentre, tip.y()), 2.5, 2.5);
    }

    // The readings: a swatch of each colour, then the text in black.
    QFont f = QApplication::font();
    f.setPixelSize(13);
    p.setFont(f);
    const int lineHeight = 22;
    int y = 24;
    p.setPen(Qt::black);
    p.drawText(QPointF(kTextX, y), windingFacts(mode_).translatedCaption());
    y += lineHeight;
    p.drawText(QPointF(kTextX, y), tr("angolo del rotore %1°").arg(rotorDegrees()));
    y += lineHeight + 6;
    const QStringList text = lines();
    for (int i = 0; i < set_.count; ++i) {
        const Phasor& ph = set_.phasor[i];
        p.setPen(QPen(colourOf(ph.colour), ph.sum ? 4 : 3, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(kTextX, y - 4), QPointF(kTextX + 16, y - 4));
        p.setPen(Qt::black);
        p.drawText(QPointF(kTextX + 24, y), text[i]);
        y += lineHeight;
    }
    p.setPen(Qt::black);
    const QString note = set_.meter ? tr("verticale: lettura dello strumento") : tr("verticale: valore delle tracce");
    p.drawText(QRectF(kTextX, kHeight - 46, kWidth - kTextX - 6, 40), Qt::TextWordWrap | Qt::AlignBottom, note);
}
