// SPDX-License-Identifier: MIT
#pragma once

#include <QPainter>
#include <QRect>

enum class Border { None, Thin };

class ClientArea;
class QAccessibleInterface;

// Base of the graphical elements: painted by their container, clipped to it.
class Graphic {
public:
    explicit Graphic(ClientArea* owner);
    virtual ~Graphic();
    Graphic(const Graphic&) = delete;
    Graphic& operator=(const Graphic&) = delete;

    bool visible() const { return visible_; }
    void setVisible(bool v);

    virtual void paint(QPainter& p) const = 0;
    // Pixels of the client area the element may touch.
    virtual QRect bounds() const = 0;
    ClientArea* owner() const { return owner_; }

    // What assistive technology sees of it: nothing, unless it shows text or a value.
    virtual QAccessibleInterface* accessible() { return nullptr; }
    // Tells assistive technology of a change (the announcer decides when).
    virtual void announce() {}
    unsigned& accessibleId() { return accessibleId_; }

protected:
    // Call before a change with the old bounds; repaints old and new place.
    void touched(const QRect& before);
    ClientArea* owner_;
    bool visible_ = true;

private:
    unsigned accessibleId_ = 0;
};

// A graphical element with a box: label, circle, image.
class BoxGraphic : public Graphic {
public:
    BoxGraphic(ClientArea* owner, float left, float top, float width, float height);
    float left() const { return left_; }
    float top() const { return top_; }
    void setLeft(float v);
    void setTop(float v);
    QRect bounds() const override;

private:
    float left_, top_, width_, height_;
};
