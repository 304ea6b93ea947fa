// SPDX-License-Identifier: MIT
#include "pictures/icon.h"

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

// The icon, on a 256-unit square; shared by the painted and the SVG icon.
constexpr double kIconCoilOut = 122, kIconCoilIn = 88;
// Radii in icon units from the centre (128, 128): the coil ring spans 88 to 122, the rotor disc
// 78, and the magnets a ring from 34 to 72 inside it.
constexpr double kIconRotor = 78, kIconMagnetOut = 72, kIconMagnetIn = 34, kIconShaft = 18;
constexpr int kIconPoles = 6, kIconTurns = 36;
// Both are in degrees: the gap between neighbouring magnets, and how far each turn line's outer
// end leads its inner end.
constexpr double kIconMagnetGap = 4, kIconTurnSlant = 6;
constexpr QRgb kIconBore = 0xffdee4ec;

}  // namespace

// The 256-unit layout is scaled to size pixels, e.g. size 32 gives a scale of 0.125 and px = 8
// icon units per device pixel, on a transparent background.
QImage iconPicture(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    const QPointF c(128, 128);
    const double px = 256.0 / size;  // one device pixel, in icon units

    // Copper winding around the rotor, shaded like a tube.
    QRadialGradient tube(c, kIconCoilOut);
    // The gradient runs from the centre to radius 122, so the first stop at 88/122 ≈ 0.72 sits on
    // the ring's inner edge and nothing below it shows.
    tube.setColorAt(kIconCoilIn / kIconCoilOut, kCopperDark);
    tube.setColorAt(0.80, kCopper);
    tube.setColorAt(0.87, kCopperLight);
    tube.setColorAt(0.95, kCopper);
    tube.setColorAt(1.0, kCopperDark);
    // The ring is a path difference, so both the fill and the later clip cover only the ring,
    // never the bore.
    const QPainterPath coil = disc(c, kIconCoilOut).subtracted(disc(c, kIconCoilIn));
    p.setPen(Qt::NoPen);
    p.setBrush(tube);
    p.drawPath(coil);
    // Turns only where there are pixels enough to show them.
    if (size >= 32) {
        p.save();
        p.setClipPath(coil);
        QColor turn(kCopperDark);
        turn.setAlpha(190);
        // At least 4 units wide, or one device pixel where that is wider: at size 16, px = 16 and
        // the pen is 16 units.
        p.setPen(QPen(turn, std::max(4.0, px)));
        // 36 turns from 64 pixels up, 18 from 32 to 63.
        const int turns = size >= 64 ? kIconTurns : kIconTurns / 2;
        for (int i = 0; i < turns; ++i) {
            const double a = i * 360.0 / turns;
            // Each line starts 2 units inside the ring and ends 2 units outside it, so the clip
            // trims both ends exactly to the ring's edges.
            p.drawLine(polar(c, kIconCoilIn - 2, a), polar(c, kIconCoilOut + 2, a + kIconTurnSlant));
        }
        p.restore();
    }
    p.setBrush(Qt::NoBrush);
    // The outline is 5 units, or 0.6 device pixel where that is wider.
    p.setPen(QPen(QColor(kCopperDark), std::max(5.0, 0.6 * px)));
    p.drawPath(coil);

    // A pale bore keeps the dark rotor apart from any background.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kIconBore));
    // Radius 86 fills the space between the rotor's edge at 78 and the coil.
    p.drawEllipse(c, kIconCoilIn - 2, kIconCoilIn - 2);

    // Rotor: iron, then the magnets, then the shaft. Six poles blur into
    // mud at the smallest sizes, four still read as alternating.
    p.setBrush(shaded(c, kIconRotor, QColor(120, 128, 142), QColor(66, 72, 84), QColor(36, 40, 48)));
    p.drawEllipse(c, kIconRotor, kIconRotor);
    const int poles = size < 24 ? 4 : kIconPoles;
    const double pitch = 360.0 / poles;
    // The gap grows with px, so at small sizes the magnets stay apart by a span tied to a device
    // pixel rather than to the fixed 4°.
    const double gap = std::max(kIconMagnetGap, 0.7 * px / kIconMagnetOut / kDeg);
    for (int i = 0; i < poles; ++i) {
        const QColor base(i % 2 == 0 ? kNorth : kSouth);
        const double a = i * pitch;
        p.setBrush(shaded(c, kIconMagnetOut, base.lighter(135), base, base.darker(140)));
        // Each sector starts gap/2 after its pitch boundary and ends gap/2 before the next one:
        // with 6 poles and a 4° gap, sector 0 spans 2° to 58°.
        p.drawPath(ringSector(c, kIconMagnetIn, kIconMagnetOut, a + gap / 2, a + pitch - gap / 2));
    }
    p.setBrush(shaded(c, kIconShaft, QColor(255, 255, 255), QColor(206, 212, 220), QColor(140, 148, 160)));
    p.drawEllipse(c, kIconShaft, kIconShaft);
    return img;
}

// The same geometry is written as a fixed 256-unit SVG, always in full detail: 36 turns, 6 poles,
// the 4° gap and fixed stroke widths, with numbers to two decimals.
QByteArray iconSvg() {
    auto num = [](double v) { return QByteArray::number(v, 'f', 2); };
    // Returns "x y" joined by one space, which callers replace to split it into two attributes.
    auto pt = [&](double r, double deg) {
        const QPointF q = polar(QPointF(128, 128), r, deg);
        return num(q.x()) + ' ' + num(q.y());
    };
    auto hex = [](const QColor& col) { return col.name().toLatin1(); };
    auto stops = [&](std::initializer_list<std::pair<double, QColor>> list) {
        QByteArray s;
        for (const auto& [at, col] : list) s += "<stop offset=\"" + num(at) + "\" stop-color=\"" + hex(col) + "\"/>";
        return s;
    };
    // Same light as the painted icon: from the upper left.
    auto shade = [&](const char* id, double r, QColor light, QColor base, QColor dark) {
        // The focus lies 0.45 r up and left of the centre, so a radius of 78 puts it at (92.9,
        // 92.9).
        return "<radialGradient id=\"" + QByteArray(id) +
               "\" gradientUnits=\"userSpaceOnUse\" cx=\"128\" cy=\"128\" r=\"" + num(r) + "\" fx=\"" +
               num(128 - 0.45 * r) + "\" fy=\"" + num(128 - 0.45 * r) + "\">" +
               stops({{0.0, light}, {0.55, base}, {1.0, dark}}) + "</radialGradient>\n";
    };

    QByteArray svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
    svg += "<defs>\n";
    svg += "<radialGradient id=\"tube\" gradientUnits=\"userSpaceOnUse\" cx=\"128\" cy=\"128\" r=\"" +
           num(kIconCoilOut) + "\">" +
           stops({{kIconCoilIn / kIconCoilOut, kCopperDark},
                  {0.80, kCopper},
                  {0.87, kCopperLight},
                  {0.95, kCopper},
                  {1.0, kCopperDark}}) +
           "</radialGradient>\n";
    svg += shade("iron", kIconRotor, QColor(120, 128, 142), QColor(66, 72, 84), QColor(36, 40, 48));
    svg += shade("north", kIconMagnetOut, QColor(kNorth).lighter(135), kNorth, QColor(kNorth).darker(140));
    svg += shade("south", kIconMagnetOut, QColor(kSouth).lighter(135), kSouth, QColor(kSouth).darker(140));
    svg += shade("shaft", kIconShaft, QColor(255, 255, 255), QColor(206, 212, 220), QColor(140, 148, 160));
    // The clip is the whole outer disc; the turn lines begin on the coil's inner radius, so only
    // their outer ends need trimming.
    svg += "<clipPath id=\"coil\"><circle cx=\"128\" cy=\"128\" r=\"" + num(kIconCoilOut) + "\"/></clipPath>\n";
    svg += "</defs>\n";

    const double mid = (kIconCoilIn + kIconCoilOut) / 2;
    // One circle at the mid radius of 105, stroked 34 wide, covers the ring from 88 to 122.
    svg += "<circle cx=\"128\" cy=\"128\" r=\"" + num(mid) + "\" fill=\"none\" stroke=\"url(#tube)\" stroke-width=\"" +
           num(kIconCoilOut - kIconCoilIn) + "\"/>\n";
    svg += "<g clip-path=\"url(#coil)\" stroke=\"" + hex(kCopperDark) +
           "\" stroke-opacity=\"0.75\" stroke-width=\"4\">\n";
    for (int i = 0; i < kIconTurns; ++i) {
        const double a = i * 360.0 / kIconTurns;
        svg += "<line x1=\"" + pt(kIconCoilIn, a).replace(' ', "\" y1=\"") + "\" x2=\"" +
               pt(kIconCoilOut + 2, a + kIconTurnSlant).replace(' ', "\" y2=\"") + "\"/>\n";
    }
    svg += "</g>\n";
    svg += "<g fill=\"none\" stroke=\"" + hex(kCopperDark) + "\" stroke-width=\"5\">";
    svg += "<circle cx=\"128\" cy=\"128\" r=\"" + num(kIconCoilOut) + "\"/>";
    svg += "<circle cx=\"128\" cy=\"128\" r=\"" + num(kIconCoilIn) + "\"/></g>\n";

    svg += "<circle cx=\"128\" cy=\"128\" r=\"" + num(kIconCoilIn - 2) + "\" fill=\"" + hex(kIconBore) + "\"/>\n";
    svg += "<circle cx=\"128\" cy=\"128\" r=\"" + num(kIconRotor) + "\" fill=\"url(#iron)\"/>\n";
    const double pitch = 360.0 / kIconPoles;
    const QByteArray ro = num(kIconMagnetOut), ri = num(kIconMagnetIn);
    for (int i = 0; i < kIconPoles; ++i) {
        const double a0 = i * pitch + kIconMagnetGap / 2, a1 = (i + 1) * pitch - kIconMagnetGap / 2;
        // The outer arc sweeps forward from a0 to a1, a line runs inward, and the inner arc sweeps
        // back; the large-arc flag stays 0 because each sector spans 56°, under 180°.
        svg += "<path fill=\"url(#" + QByteArray(i % 2 == 0 ? "north" : "south") + ")\" d=\"M " +
               pt(kIconMagnetOut, a0) + " A " + ro + ' ' + ro + " 0 0 1 " + pt(kIconMagnetOut, a1) + " L " +
               pt(kIconMagnetIn, a1) + " A " + ri + ' ' + ri + " 0 0 0 " + pt(kIconMagnetIn, a0) + " Z\"/>\n";
    }
    svg += "<circle cx=\"128\" cy=\"128\" r=\"" + num(kIconShaft) + "\" fill=\"url(#shaft)\"/>\n";
    svg += "</svg>\n";
    return svg;
}
