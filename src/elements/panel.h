// SPDX-License-Identifier: MIT
#pragma once

#include "elements/client_area.h"
#include <QWidget>

// Picture box or frame: the outer widget draws the border, the client area
// (inset by the border) paints the content and parents the children.
class Panel : public QWidget, public PlacedElement {
public:
    Panel(ClientArea* container, ElementBox box, Border border, Colour back, int innerUnit, bool canvas);

    float left() const { return box_.left; }
    float top() const { return box_.top; }
    float width() const { return box_.width; }
    float height() const { return box_.height; }
    void setLeft(float v);
    void setTop(float v);
    void setWidth(float v);
    void setHeight(float v);
    // Visible as set, whether or not the container shows (Qt skips unchanged writes).
    bool visible() const { return !isHidden(); }
    Colour backColor() const { return client_->backColor(); }
    void setBackColor(Colour c) { client_->setBackColor(c); }
    ClientArea* client() const { return client_; }
    ClientArea* container() const { return container_; }
    // What a named panel is to assistive technology; an unnamed one is not
    // there at all, only what it holds.
    int accessibleRole() const { return role_; }
    void setAccessibleRole(int role) { role_ = role; }

    // Canvas operations.
    Surface hDC() { return Surface{client_}; }
    void Refresh();
    void Cls() { client_->clearCanvas(); }
    void Line(float x1, float y1, float x2, float y2, Colour c) { client_->drawSegment(x1, y1, x2, y2, c); }

    // Follows the container's mapping (after a change of scale).
    void place() override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    ClientArea* container_;
    ElementBox box_;
    Border border_;
    ClientArea* client_;
    int role_ = 0x14;  // QAccessible::Grouping
};

using PictureBox = Panel;
using Frame = Panel;

// Geometry helper for the plain windowed elements (buttons, text box).
void placeWidget(QWidget* w, ClientArea* container, ElementBox box);
