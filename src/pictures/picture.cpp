// SPDX-License-Identifier: MIT
#include "pictures/picture.h"

#include "pictures/picture_math.h"

#include <QCoreApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

namespace {

// One side of a coil: fills half a slot beside its tooth, drawn with the
// tooth pointing up from the centre.
QPolygonF coilSide(double toothHalf, double r0, double r1, double halfPitch, double gap, bool right) {
    const double s = std::sin(halfPitch * kDeg), c = std::cos(halfPitch * kDeg);
    // edge(r) is the x, at radius r, of the slot's centre line moved gap towards the tooth, square
    // to that line; it reduces to r·tan(halfPitch) − gap/cos(halfPitch). With halfPitch 15, gap 2,
    // r 114: 30.55 − 2.07 ≈ 28.5.
    auto edge = [&](double r) { return (r - gap * s) / c * s - gap * c; };
    const double k = right ? 1.0 : -1.0;
    // The inner edge stands 1.5 px off the tooth's side, so a thin gap shows between copper and
    // iron; k mirrors the same shape to the left.
    const double x0 = toothHalf + 1.5;
    return QPolygonF(
        {QPointF(k * x0, -r1), QPointF(k * edge(r1), -r1), QPointF(k * edge(r0), -r0), QPointF(k * x0, -r0)});
}

void drawLabel(QPainter& p, const QString& text, QPointF at, QPointF target) {
    const QPointF elbow(at.x() - 10, at.y());
    QPainterPath leader;
    leader.moveTo(at);
    leader.lineTo(elbow);
    leader.lineTo(target);
    // A white halo keeps the leader readable where it crosses dark parts.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 200), 5.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(leader);
    // The dark stroke goes over the halo, so 1.4 px of white shows on each side of it.
    p.setPen(QPen(QColor(40, 48, 60), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(leader);
    p.setPen(QPen(Qt::white, 2.0));
    p.setBrush(QColor(40, 48, 60));
    p.drawEllipse(target, 4.5, 4.5);
    p.setPen(QColor(30, 38, 52));
    p.setFont(boldFont(21));
    // The box starts 4 px right of the anchor and is centred on its height, so the leader meets
    // the middle of the text.
    p.drawText(QRectF(at.x() + 4, at.y() - 14, 120, 28), Qt::AlignLeft | Qt::AlignVCenter, text);
}

}  // namespace

QImage machinePicture() {
    // RGB32 has no alpha; the gradient below covers every pixel, which a new QImage leaves unset.
    QImage img(411, 239, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The window squeezes the picture into 201 x 153: drawing on a canvas of
    // that shape keeps the machine round where it is actually seen.
    constexpr double W = 402, H = 306;
    // 402 x 306 is twice 201 x 153; the factors 411/402 ≈ 1.02 and 239/306 ≈ 0.78 stretch it into
    // the stored image, and the window's squeeze undoes them.
    p.scale(img.width() / W, img.height() / H);

    QLinearGradient bg(0, 0, 0, H);
    bg.setColorAt(0.0, QColor(250, 252, 255));
    bg.setColorAt(1.0, QColor(218, 228, 240));
    p.fillRect(QRectF(0, 0, W, H), bg);

    const QPointF c(150, 153);
    // From outside in: yoke 141 to 116, teeth down to 84, shoes 84 to 74, an air gap, then magnets
    // from 69 to 45.
    const double rOut = 141, rYoke = 116, rTooth = 84, rShoe = 74;
    const double rMagOut = 69, rMagIn = 45, rShaft = 14;
    constexpr int nSlots = 12, nPoles = 8;
    const double pitch = 360.0 / nSlots;
    const double toothHalf = 9;

    // Soft shadow under the machine.
    QRadialGradient shadow(c + QPointF(5, 8), rOut + 12);
    shadow.setColorAt(0.85, QColor(40, 60, 90, 70));
    shadow.setColorAt(1.0, QColor(40, 60, 90, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(c + QPointF(5, 8), rOut + 12, rOut + 12);

    // Stator: yoke, teeth and shoes as one piece of iron.
    QPainterPath stator = disc(c, rOut).subtracted(disc(c, rYoke));
    for (int i = 0; i < nSlots; ++i) {
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(i * pitch);
        QPainterPath tooth;
        // Each tooth reaches 2 px into the yoke and 1 px into its shoe, so the union leaves no
        // seam.
        tooth.addRect(QRectF(-toothHalf, -rYoke - 2, 2 * toothHalf, rYoke + 2 - rTooth + 1));
        stator = stator.united(t.map(tooth));
        // Shoes span 11° on each side of the tooth; with the 30° pitch the opening between two
        // shoes is 8°.
        stator = stator.united(ringSector(c, rShoe, rTooth + 1, i * pitch - 11, i * pitch + 11));
    }
    // As one outline, the pen strokes only the edge of the iron, not the joins of its pieces.
    stator = stator.simplified();
    p.setBrush(shaded(c, rOut, QColor(236, 240, 245), QColor(178, 188, 200), QColor(118, 130, 146)));
    p.setPen(QPen(QColor(62, 72, 88), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(stator);

    // Coils: both sides of every slot, copper with the turns hinted.
    for (int i = 0; i < nSlots; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * pitch);
        for (bool right : {false, true}) {
            // Copper stays 2 px off the shoe, the yoke and the slot's middle, so the coils of
            // neighbouring teeth never touch.
            const QPolygonF side = coilSide(toothHalf, rTooth + 2, rYoke - 2, pitch / 2, 2.0, right);
            QLinearGradient g(0, -rYoke, 0, -rTooth);
            g.setColorAt(0.0, kCopperLight);
            g.setColorAt(0.5, kCopper);
            g.setColorAt(1.0, QColor(170, 86, 30));
            p.setBrush(g);
            p.setPen(Qt::NoPen);
            p.drawPolygon(side);
            p.save();
            QPainterPath clip;
            clip.addPolygon(side);
            // The clip keeps the turn lines inside this side; the restore drops it before the
            // outline, which then covers their ends.
            p.setClipPath(clip);
            p.setPen(QPen(QColor(130, 62, 20, 170), 1.3));
            for (double y = -rYoke + 1; y < -rTooth; y += 4.6) p.drawLine(QPointF(-60, y), QPointF(60, y));
            p.restore();
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(kCopperDark), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolygon(side);
        }
        p.restore();
    }

    // Rotor iron behind the magnets.
    p.setBrush(shaded(c, rMagOut, QColor(150, 158, 170), QColor(88, 96, 110), QColor(48, 54, 64)));
    p.setPen(QPen(QColor(30, 34, 42), 2.0));
    // The disc's radius is 2 less than the magnets' outer one; it shows in the 4° left between
    // neighbouring magnets and in the ring around the hub.
    p.drawEllipse(c, rMagOut - 2, rMagOut - 2);

    // Magnets, alternating north and south.
    const double polePitch = 360.0 / nPoles;
    p.setFont(boldFont(19));
    for (int i = 0; i < nPoles; ++i) {
        const bool north = i % 2 == 0;
        const double a = i * polePitch + polePitch / 2;
        const QColor base(north ? kNorth : kSouth);
        p.setBrush(shaded(c, rMagOut, base.lighter(160), base, base.darker(135)));
        p.setPen(QPen(base.darker(190), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Pole i is centred at 22.5 + 45·i degrees and trimmed 2° each side.
        p.drawPath(ringSector(c, rMagIn, rMagOut, a - polePitch / 2 + 2, a + polePitch / 2 - 2));
        p.setPen(Qt::white);
        const QPointF at = polar(c, (rMagIn + rMagOut) / 2, a);
        p.drawText(QRectF(at.x() - 14, at.y() - 13, 28, 26), Qt::AlignCenter,
                   north ? QStringLiteral("N") : QStringLiteral("S"));
    }

    // Rotor hub, with an arrow for the sense of rotation.
    p.setBrush(shaded(c, rMagIn, QColor(168, 176, 188), QColor(110, 118, 132), QColor(70, 76, 88)));
    p.setPen(QPen(QColor(30, 34, 42), 2.0));
    p.drawEllipse(c, rMagIn - 3, rMagIn - 3);

    const double rArrow = 30;
    QPainterPath arc;
    arc.moveTo(polar(c, rArrow, 200));
    // polar counts clockwise, so the arc runs from 200° past 270° to 330°, and the head at 350°
    // points the rotation clockwise.
    for (int d = 202; d <= 330; d += 2) arc.lineTo(polar(c, rArrow, d));
    p.setBrush(Qt::NoBrush);
    // Flat caps end the stroke at 330°, just beyond the head's base at 328°, so no gap opens
    // between them.
    p.setPen(QPen(QColor(255, 214, 64), 4.5, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arc);
    const QPointF tip = polar(c, rArrow, 350);
    QPolygonF head({tip, polar(c, rArrow + 8, 328), polar(c, rArrow - 8, 328)});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 214, 64));
    p.drawPolygon(head);

    // Shaft with its key.
    p.setBrush(shaded(c, rShaft, QColor(250, 250, 252), QColor(200, 206, 214), QColor(130, 138, 150)));
    p.setPen(QPen(QColor(30, 34, 42), 2.0));
    p.drawEllipse(c, rShaft, rShaft);
    p.setBrush(QColor(60, 66, 78));
    p.setPen(Qt::NoPen);
    // The 7 x 7 key starts 1 px above the shaft's top and reaches 6 px into it, a notch through
    // the outline.
    p.drawRect(QRectF(c.x() - 3.5, c.y() - rShaft - 1, 7, 7));

    // Names of the parts.
    const double lx = 302;
    // Each target radius falls inside its part: 129 in the yoke, 100 among the coils, 63 in the
    // magnets, 30 on the hub, 6 on the shaft.
    drawLabel(p, QCoreApplication::translate("Picture", "Statore"), QPointF(lx, 34), polar(c, 129, 38));
    drawLabel(p, QCoreApplication::translate("Picture", "Bobine"), QPointF(lx, 94), polar(c, 100, 66));
    drawLabel(p, QCoreApplication::translate("Picture", "Magneti"), QPointF(lx, 154), polar(c, 63, 93));
    drawLabel(p, QCoreApplication::translate("Picture", "Rotore"), QPointF(lx, 214), polar(c, 30, 124));
    drawLabel(p, QCoreApplication::translate("Picture", "Albero"), QPointF(lx, 272), polar(c, 6, 165));
    return img;
}
