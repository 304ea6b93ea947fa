// SPDX-License-Identifier: MIT
#pragma once

#include "elements/announcer.h"
#include "elements/canvas.h"
#include "elements/colour.h"
#include "elements/colour_scheme.h"
#include "elements/graphic.h"
#include "elements/mapping.h"
#include "elements/standing_layer.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class OptionButton;

// The inside of a container: background or canvas picture, then the
// graphical elements, then (by Qt) the child widgets.
// A windowed element that places itself by its container's mapping.
class PlacedElement {
public:
    virtual void place() = 0;

protected:
    ~PlacedElement() = default;
};

class ClientArea final : public QWidget, public GraphicOwner {
public:
    // container: the client area this one lies in (none for the window's own).
    ClientArea(QWidget* parent, int unit, Colour back, bool canvas, ClientArea* container = nullptr);
    int unit() const { return unit_; }
    Colour backColor() const { return back_; }
    void setBackColor(Colour c);

    template <class T, class... Args>
    T* add(Args&&... args) {
        auto item = std::make_unique<T>(this, std::forward<Args>(args)...);
        T* raw = item.get();
        graphics_.push_back(std::move(item));
        if (layered_ + 1 == graphics_.size() && raw->drawsOnLayer()) ++layered_;
        layer_.invalidate();
        entries_.push_back(Entry{raw, nullptr});
        return raw;
    }
    // Graphical elements and windowed children in the order they were made,
    // which no raising of a widget changes (assistive technology reads it).
    struct Entry {
        Graphic* graphic;
        QWidget* widget;
    };
    const std::vector<Entry>& entries() const { return entries_; }
    ClientArea* rootArea() const { return root_; }
    // The window's client area holds the one announcer of the scene.
    Announcer& announcer() { return *root_->announcer_; }
    void announceChange(Graphic* g) override;
    void graphicChanged(const Graphic& g) override;

    // ---- palette --------------------------------------------------------
    const ColourScheme& scheme() const override { return root_->scheme_; }
    // Window's client area only: repaints the scene, canvases included.
    void setScheme(const ColourScheme& s);
    QColor paintColour(Colour c, ColourUse use) const override { return toQColor(scheme().map(c, use)); }
    // The option buttons of this container: one group, one selected.
    std::vector<OptionButton*>& options() { return options_; }

    // ---- the canvas, for canvases only -----------------------------------
    bool isCanvas() const override { return canvas_.has_value(); }
    // The picture as shown, in device pixels.
    const QImage& canvas() { return canvas_->image(); }
    Canvas* canvasPicture() { return canvas_ ? &*canvas_ : nullptr; }
    void clearCanvas();
    // Segments beneath whatever the canvas shows, kept through every clear.
    void setUnderlay(std::vector<QLineF> lines, Colour c);
    void drawSegment(float x1, float y1, float x2, float y2, Colour c);
    // In this client area's layout pixels.
    void blockCopy(int x, int y, int w, int h, const QImage& src, int sx, int sy);
    const QImage& scaledPicture(const QImage& picture);
    void resizeCanvas();
    // The leading elements that draw on a layer stand on the canvas's
    // standing layer (on unless turned off, for comparison).
    void setStandingLayer(bool on);
    const StandingLayer& standingLayer() const { return layer_; }
    // Marks the canvas for repainting, but where panels stand on it (opaque
    // all over, their own changes marked apart) only while the layer is in use:
    // without it the elements beneath would be drawn through a clip of many rectangles.
    void updateContent();
    // Paints everything marked in the window now, past the window's frame pacing.
    void paintNow();

    // ---- mapping from this container's unit to its widget's pixels --------
    // Device pixels per layout pixel; only the window's client area sets it.
    double scale() const { return root_->scale_; }
    void setScale(double s);
    Mapping mapping() const override { return Mapping{unit_, scale(), origin_, deviceOrigin_}; }
    void repaintArea(const QRect& r) override;
    int mapX(double v) const { return mapping().mapX(v); }
    int mapY(double v) const { return mapping().mapY(v); }
    QPointF mapPoint(double x, double y) const { return mapping().mapPoint(x, y); }
    QRect mapRect(double left, double top, double width, double height) const {
        return mapping().mapRect(left, top, width, height);
    }
    int borderPixels() const { return mapping().borderPixels(); }
    QFont scaledFont(const QFont& base) const { return mapping().scaledFont(base); }
    // Where this client area lies: layout pixels from the scene's origin and
    // the whole pixel its widget starts at.
    void setOrigin(QPointF layout, QPoint device);
    QPointF layoutOrigin() const { return origin_; }
    QPoint deviceOrigin() const { return deviceOrigin_; }
    // Windowed children follow the mapping; the font is given at scale 1.
    void placeChild(QWidget* w, ElementBox box);
    // A placed child's new box.
    void movePlaced(QWidget* w, ElementBox box);
    void addPanel(PlacedElement* p, QWidget* w);
    // Places the windowed children, panels and canvas by the current mapping.
    void relayout();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int unit_;
    Colour back_;
    ClientArea* root_;
    double scale_ = 1.0;
    QPointF origin_;
    QPoint deviceOrigin_;
    std::optional<Canvas> canvas_;
    ColourScheme scheme_;
    std::unique_ptr<Announcer> announcer_;
    std::vector<std::unique_ptr<Graphic>> graphics_;
    std::vector<Entry> entries_;
    std::vector<OptionButton*> options_;
    struct Child {
        QWidget* widget;
        ElementBox box;
        QFont font;
    };
    std::vector<Child> children_;
    std::vector<PlacedElement*> panels_;
    std::vector<QWidget*> panelWidgets_;
    const StandingLayer* usableLayer();
    const QRegion& openRegion();
    StandingLayer layer_;
    bool layerOn_ = true;
    size_t layered_ = 0;                              // graphics_[0, layered_) stand on the layer
    std::vector<QRect> panelRects_, panelRectsSeen_;  // of the shown panels, for openRegion
    QRegion open_;
    QRect openRect_;
    QRect marked_;  // a canvas's area marked since its last paint
};

// Drawing surface of a canvas's persistent picture: the target of block
// copies, given in its layout pixels.
struct Surface {
    ClientArea* canvas = nullptr;
    explicit operator bool() const { return canvas && canvas->isCanvas(); }
};
