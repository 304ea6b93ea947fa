// SPDX-License-Identifier: MIT
#pragma once

#include "elements/colour_scheme.h"
#include "elements/mapping.h"

#include <QPainter>
#include <QRect>

enum class Border { None, Thin };

class Graphic;
class QAccessibleInterface;

// What a graphical element needs of the container that paints it.
class GraphicOwner {
public:
    virtual Mapping mapping() const = 0;
    // Marks pixels of the container for repainting.
    virtual void repaintArea(const QRect& r) = 0;
    // A scene colour as the palette in force paints it.
    virtual QColor paintColour(Colour c, ColourUse use) const = 0;
    virtual const ColourScheme& scheme() const = 0;
    virtual bool isCanvas() const = 0;
    // A graphical element changed its look or place (its area is marked apart).
    virtual void graphicChanged(const Graphic& g) { (void)g; }
    // Tells assistive technology of a change, at the scene's pace.
    virtual void announceChange(Graphic* g) = 0;

protected:
    ~GraphicOwner() = default;
};

// Base of the graphical elements: painted by their container, clipped to it.
class Graphic {
public:
    explicit Graphic(GraphicOwner* owner);
    virtual ~Graphic();
    Graphic(const Graphic&) = delete;
    Graphic& operator=(const Graphic&) = delete;

    bool visible() const { return visible_; }
    void setVisible(bool v);

    virtual void paint(QPainter& p) const = 0;
    // Pixels of the client area the element may touch.
    virtual QRect bounds() const = 0;
    // Paints the same pixels over a transparent picture blended over the
    // canvas as over the canvas itself, so that it can stand on a canvas's
    // standing layer while it does not change.
    virtual bool drawsOnLayer() const { return false; }
    GraphicOwner* owner() const { return owner_; }

    // What assistive technology sees of it: nothing, unless it shows text or a value.
    virtual QAccessibleInterface* accessible() { return nullptr; }
    // Tells assistive technology of a change (the announcer decides when).
    virtual void announce() {}
    unsigned& accessibleId() { return accessibleId_; }

protected:
    // Call before a change with the old bounds; repaints old and new place.
    void touched(const QRect& before);
    Mapping map() const { return owner_->mapping(); }
    GraphicOwner* owner_;
    bool visible_ = true;

private:
    unsigned accessibleId_ = 0;
};

// A graphical element with a box: label, circle, image.
class BoxGraphic : public Graphic {
public:
    BoxGraphic(GraphicOwner* owner, float left, float top, float width, float height);
    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return width_; }
    float height() const { return height_; }
    void setLeft(float v);
    void setTop(float v);
    void setWidth(float v);
    QRect bounds() const override;

private:
    float left_, top_, width_, height_;
};
