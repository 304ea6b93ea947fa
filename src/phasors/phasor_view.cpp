// SPDX-License-Identifier: MIT
#include "phasors/phasor_view.h"

#include "elements/classic_colours.h"
#include "elements/instrument_colours.h"
#include "induction/flux_math.h"
#include "phasors/phasor_place_math.h"
#include "windings/winding_math.h"
#include "windings/winding_table.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// Layout of the view at scale 1: the diagram on the left, the readings on the
// right; the view widens and lengthens as its texts need.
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

constexpr int kFontPixels = 13, kLineHeight = 22, kFirstLine = 24, kSwatch = 24, kMargin = 8;

// The sine windings, whose coils are drawn as a schematic.
bool textbookTraces(int mode) { return mode >= 2 && !windingFacts(mode).hubWinding(); }

}  // namespace

int PhasorView::rotorDegrees() const { return (phaseDegrees(set_.reference, 1) + 360) % 360; }

PhasorView::PhasorView(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // The keys stay with the scene: V closes the view it opened.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The main window's moves, full screen and zoom: the view keeps beside it, on the screen.
    if (parent) parent->installEventFilter(this);
    rescale(1);
    retell();
}

void PhasorView::setPictureActions(std::function<void(const QImage&)> copy, std::function<void(const QImage&)> save) {
    copy_ = std::move(copy);
    save_ = std::move(save);
}

QImage PhasorView::picture() { return grab().toImage().convertToFormat(QImage::Format_RGB32); }

void PhasorView::contextMenuEvent(QContextMenuEvent* e) {
    QMenu menu(this);
    menu.setFont(textFont());
    const QImage image = picture();
    QAction* copy = menu.addAction(QCoreApplication::translate("Menu", "Copia immagine"));
    QAction* save = menu.addAction(QCoreApplication::translate("Menu", "Salva immagine…"));
    copy->setEnabled(bool(copy_));
    save->setEnabled(bool(save_));
    QAction* chosen = menu.exec(e->globalPos());
    if (chosen == copy) copy_(image);
    else if (chosen == save) save_(image);
    e->accept();
}

// Clicked, the view takes the keys; they are the scene's all the same.
void PhasorView::keyPressEvent(QKeyEvent* e) {
    if (!parentWidget()) return QWidget::keyPressEvent(e);
    // Where the key is heard: the window whose control it works.
    if (isActiveWindow()) parentWidget()->activateWindow();
    QCoreApplication::sendEvent(parentWidget(), e);
}

bool PhasorView::eventFilter(QObject* watched, QEvent* e) {
    const QEvent::Type t = e->type();
    if (watched == parentWidget() && isVisible() &&
        (t == QEvent::Move || t == QEvent::Resize || t == QEvent::WindowStateChange))
        place();
    return false;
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
    const QSize outer = fixedSize_.grownBy(frameMargins());
    // move() places a window's frame.
    const QPoint at = placeBeside(main->frameGeometry(), outer, screen->availableGeometry());
    if (at != pos()) move(at);
}

bool PhasorView::onScreen() const {
    const QWidget* main = parentWidget();
    const QScreen* screen = main ? main->screen() : this->screen();
    return !screen || screen->availableGeometry().contains(frameGeometry());
}

void PhasorView::resizeEvent(QResizeEvent* e) {
    // Without a window manager any size gets through; the view keeps its own.
    if (size() != fixedSize_) {
        resize(fixedSize_);
        return;
    }
    for (QWidget* r : readings_) r->resize(size());
    QWidget::resizeEvent(e);
    // Grown where it stood, it may reach past the screen's edge.
    if (isVisible() && !onScreen()) place();
}

void PhasorView::formEvent(FormEvent event, const FormView& view) {
    // A scope tick changes nothing here: the angle moves with the rotor.
    if (event == FormEvent::ScopeTick || event == FormEvent::SweepWrap) return;
    const WindowState& s = view.state;
    mode_ = s.WindingMode;
    set_ = phasors(mode_, s.RotorAngle, s.Speed, s.PitchOffset, s.PolePitch);
    flux_ = view.flux;
    if (flux_ && set_.meter) set_.phasor[set_.count++] = meterFlux(mode_, s.RotorAngle, s.PitchOffset, s.PolePitch);
    scheme_ = view.scheme;
    // Another winding or the flux changes the texts, and so the size.
    if (event == FormEvent::Scale || event == FormEvent::Mode || event == FormEvent::Flux ||
        event == FormEvent::Loaded) {
        if (event == FormEvent::Scale) sceneScale_ = view.scale;
        rescale(sceneScale_);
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

QString PhasorView::line(const Phasor& p, double value) const {
    const QString unit = set_.meter ? QStringLiteral("mV") : QStringLiteral("u");
    const int deg = p.degrees;
    const QString angle = (deg > 0   ? QStringLiteral("+")
                           : deg < 0 ? QStringLiteral("−")
                                     : QString()) +
                          QString::number(std::abs(deg)) + QStringLiteral("°");
    return QStringLiteral("%1  %2  %3 %4")
        .arg(QString::fromUtf8(p.name), angle, QLocale().toString(value, 'f', 2),
             p.flux ? unit + QStringLiteral("·s") : unit);
}

QStringList PhasorView::lines() const {
    QStringList out;
    for (int i = 0; i < set_.count; ++i) out << line(set_.phasor[i], std::abs(set_.phasor[i].at));
    return out;
}

QFont PhasorView::textFont() const {
    QFont f = QApplication::font();
    f.setPixelSize(std::max(1, int(std::lround(kFontPixels * scale_))));
    return f;
}

std::vector<PhasorView::PlacedText> PhasorView::texts() const {
    const double s = scale_;
    const QFontMetricsF fm(textFont());
    const double width = fixedSize_.width();
    std::vector<PlacedText> out;
    double y = kFirstLine * s;
    out.push_back({windingFacts(mode_).translatedCaption(), QPointF(kTextX * s, y)});
    y += kLineHeight * s;
    out.push_back({tr("angolo elettrico %1°").arg(rotorDegrees()), QPointF(kTextX * s, y)});
    y += (kLineHeight + 6) * s;
    const QStringList text = lines();
    for (const QString& t : text) {
        out.push_back({t, QPointF((kTextX + kSwatch) * s, y)});
        y += kLineHeight * s;
    }
    // The note under the readings, the schematic's under the diagram and the readings.
    const double wrap = width - (kTextX + kMargin) * s;
    const QString note = set_.meter ? tr("verticale: lettura dello strumento") : tr("verticale: valore delle tracce");
    y += -kLineHeight * s + 10 * s;
    out.push_back({note, QPointF(kTextX * s, y), wrap});
    y += fm.boundingRect(QRectF(0, 0, wrap, 1e6), Qt::TextWordWrap, note).height();
    if (textbookTraces(mode_)) {
        // The formulas stay whole on their lines.
        QStringList formulas = tr("sin θ, sin(θ ± 120°), sin(θ + 90°)").split(QStringLiteral(", "));
        for (QString& f : formulas) f.replace(QLatin1Char(' '), QChar::Nbsp);
        const QString schematic = tr("Le bobine sono disegnate come uno schema; le tracce sono %1: in un'immagine "
                                     "ferma il posto di una bobina non ne dà la fase.")
                                      .arg(formulas.join(QStringLiteral(", ")));
        out.push_back({schematic, QPointF(kMargin * s, std::max(y, kHeight * s) + 4 * s), width - 2 * kMargin * s});
    }
    return out;
}

QSize PhasorView::neededSize() const {
    const double s = scale_;
    const QFontMetricsF fm(textFont());
    double right = kWidth * s;
    // Each reading at its widest: the longest arrow, the widest angle.
    const double flux = set_.meter ? meterFluxFullScale(mode_) : 0;
    for (int i = 0; i < set_.count; ++i) {
        Phasor widest = set_.phasor[i];
        widest.degrees = -180;
        const double w = fm.horizontalAdvance(line(widest, widest.flux ? flux : set_.fullScale));
        right = std::max(right, (kTextX + kSwatch + kMargin) * s + w);
    }
    right = std::max(right, kTextX * s + kMargin * s + fm.horizontalAdvance(windingFacts(mode_).translatedCaption()));
    right = std::max(right, kTextX * s + kMargin * s + fm.horizontalAdvance(tr("angolo elettrico %1°").arg(359)));
    const int w = int(std::ceil(right));
    double bottom = kHeight * s;
    const std::vector<PlacedText> all = texts();
    for (const PlacedText& t : all) {
        const double b = t.wrap > 0
                             ? t.at.y() + fm.boundingRect(QRectF(0, 0, t.wrap, 1e6), Qt::TextWordWrap, t.text).height()
                             : t.at.y() + fm.descent();
        bottom = std::max(bottom, b + kMargin * s);
    }
    return QSize(w, int(std::ceil(bottom)));
}

void PhasorView::rescale(double scale) {
    sceneScale_ = scale;
    // No larger than the screen's free area, as the main window is kept.
    scale_ = scale;
    const QWidget* main = parentWidget();
    // The texts' room first at the wanted scale, then the scale that fits the screen.
    fixedSize_ = QSize(int(std::lround(kWidth * scale_)), int(std::lround(kHeight * scale_)));
    fixedSize_ = neededSize();
    if (const QScreen* screen = main ? main->screen() : this->screen()) {
        const QSize base(int(std::ceil(fixedSize_.width() / scale_)), int(std::ceil(fixedSize_.height() / scale_)));
        scale_ = fittingViewScale(scale_, base, frameMargins(), screen->availableGeometry().size());
    }
    // texts() wraps within the width: a second pass settles the height.
    fixedSize_ = QSize(int(std::lround(kWidth * scale_)), int(std::lround(kHeight * scale_)));
    fixedSize_ = neededSize();
    fixedSize_ = neededSize();
    setFixedSize(fixedSize_);
    update();
}

void PhasorView::retell() {
    setWindowTitle(tr("Diagramma dei fasori"));
    // Told also while closed: a screen reader hears of a change only.
    if (accessibleName() != windowTitle()) setAccessibleName(windowTitle());
    const QString angle = QString::number(rotorDegrees()) + QStringLiteral("°");
    const QString lead = tr("%1, angolo elettrico %2: ").arg(windingFacts(mode_).translatedCaption(), angle);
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
    switch (c) {
    case PhasorColour::Reading: return QColor(Qt::black);
    case PhasorColour::Coil3: return scheme_.coil(0);
    case PhasorColour::Coil4: return scheme_.coil(1);
    case PhasorColour::Coil5: return scheme_.coil(2);
    default: return toQColor(scheme_.map(kTraceColours[int(c)], ColourUse::Trace));
    }
}

void PhasorView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), toQColor(kScopeScreen));
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    p.scale(scale_, scale_);
    const QPointF centre(kCentre, kCentre);
    const double unit = kRadius / set_.fullScale;
    const double fluxUnit = set_.meter ? kRadius / meterFluxFullScale(mode_) : 0;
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
        const QPointF tip = centre + QPointF(ph.at.real(), -ph.at.imag()) * (ph.flux ? fluxUnit : unit);
        const QColor colour = colourOf(ph.colour);
        const double width = (ph.sum ? 3 : 2) * std::max(1, scheme_.traceWidth());
        // Its projection: the value the trace or the needle shows now.
        p.setPen(QPen(colour, thin, Qt::DashLine));
        p.drawLine(tip, QPointF(kCentre, tip.y()));
        const double len = std::hypot(tip.x() - kCentre, tip.y() - kCentre);
        const QPointF dir = len > 0 ? (tip - centre) / len : QPointF();
        // The shaft stops inside the head, so that the head's point stays sharp; the flux's is dashed, as on the scope.
        p.setPen(QPen(colour, width, ph.flux ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap));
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

    // The readings' swatches, in the layout's units.
    double y = kFirstLine + 2 * kLineHeight + 6;
    for (int i = 0; i < set_.count; ++i) {
        const Phasor& ph = set_.phasor[i];
        p.setPen(QPen(colourOf(ph.colour), ph.sum ? 4 : 3, ph.flux ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(kTextX, y - 4), QPointF(kTextX + 16, y - 4));
        y += kLineHeight;
    }
    p.restore();

    // The texts in the view's own pixels, measured as they are drawn.
    p.setFont(textFont());
    p.setPen(Qt::black);
    for (const PlacedText& t : texts()) {
        if (t.wrap > 0) p.drawText(QRectF(t.at, QSizeF(t.wrap, height() - t.at.y())), Qt::TextWordWrap, t.text);
        else p.drawText(t.at, t.text);
    }
}
