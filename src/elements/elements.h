// SPDX-License-Identifier: MIT
// The scene elements of the window, built on Qt Widgets.
//
// Windowed elements (picture boxes, frames, buttons, the text box) are real
// child widgets. Graphical elements (lines, labels, circles, the image) have no
// widget: the client area of their container paints them beneath its children.
// Geometry is kept as float in the container's unit (pixels, or 1/15 px in the
// fine-unit containers) and reads back exactly. The root client area holds the
// one factor from layout pixels to device pixels (display scale times zoom);
// every element maps its edges through it in scene coordinates, so edges that
// meet in the layout meet on the screen at any factor.
#pragma once

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// 32-bit colour: blue * 65536 + green * 256 + red, or with the top bit set the
// low byte names a desktop colour (5 window background, 8 window text).
using Colour = uint32_t;
inline constexpr Colour kWindowBackground = 0x80000005u;
inline constexpr Colour kWindowText = 0x80000008u;
inline constexpr Colour kButtonFace = 0x8000000Fu;
QColor toQColor(Colour c);

// Nearest whole pixel of a coordinate given in a container unit.
int toPixel(double value, int unit);

// Font by point size, set in pixels so the layout does not follow the dpi.
QFont elementFont(const char* family, double points);

// The keyboard focus, seen from the back of a classroom: a strong blue ring
// 2 px wide inside r with a white line within, clear on a raised or pressed face.
inline constexpr QRgb kFocusRing = 0x0040D0;
void paintFocusRing(QPainter& p, const QRect& r);

enum class Border { None, Thin };

class ClientArea;

// Base of the graphical elements: painted by their container, clipped to it.
class Graphic {
public:
    explicit Graphic(ClientArea* owner);
    virtual ~Graphic() = default;
    Graphic(const Graphic&) = delete;
    Graphic& operator=(const Graphic&) = delete;

    bool visible() const { return visible_; }
    void setVisible(bool v);

    virtual void paint(QPainter& p) const = 0;
    // Pixels of the client area the element may touch.
    virtual QRect bounds() const = 0;

protected:
    // Call before a change with the old bounds; repaints old and new place.
    void touched(const QRect& before);
    ClientArea* owner_;
    bool visible_ = true;
};

class Line final : public Graphic {
public:
    Line(ClientArea* owner, float x1, float y1, float x2, float y2, int16_t width, Colour colour);
    float x1() const { return x1_; }
    float y1() const { return y1_; }
    float x2() const { return x2_; }
    float y2() const { return y2_; }
    int16_t borderWidth() const { return width_; }
    Colour borderColor() const { return colour_; }
    void setX1(float v);
    void setY1(float v);
    void setX2(float v);
    void setY2(float v);
    void setBorderWidth(int16_t w);
    void setBorderColor(Colour c);
    void paint(QPainter& p) const override;
    QRect bounds() const override;

private:
    void set(float& field, float v);
    void paintCached(QPainter& p, const QLineF& l, double w, const QColor& colour) const;
    float x1_, y1_, x2_, y2_;
    int16_t width_;
    Colour colour_;
    // The last smoothed stroke of a slanted thick line, and what it was made for.
    struct CacheKey {
        QLineF line;
        double width = 0;
        QRgb colour = 0;
        qreal scale = 0, dx = 0, dy = 0;
        bool operator==(const CacheKey&) const = default;
    };
    mutable CacheKey cacheKey_;
    mutable QImage cache_;
};

struct LabelStyle {
    const char* family = "MS Sans Serif";
    double points = 8.25;
    Colour fore = kWindowText;
    Colour back = kButtonFace;
    bool transparent = false;
    Border border = Border::None;
    Qt::Alignment align = Qt::AlignLeft;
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

class Label final : public BoxGraphic {
public:
    Label(ClientArea* owner, float left, float top, float width, float height, QString caption,
          const LabelStyle& style);
    const QString& caption() const { return caption_; }
    void setCaption(const QString& c);
    void paint(QPainter& p) const override;

private:
    QString caption_;
    LabelStyle style_;
    mutable QFont font_;
    mutable double fontScale_ = 0;
};

// Filled circle without outline.
class Shape final : public BoxGraphic {
public:
    Shape(ClientArea* owner, float left, float top, float width, float height, Colour fill);
    void paint(QPainter& p) const override;

private:
    Colour fill_;
};

// A picture stretched to fill its box.
class Image final : public BoxGraphic {
public:
    Image(ClientArea* owner, float left, float top, float width, float height, QImage picture);
    void paint(QPainter& p) const override;

private:
    QImage picture_;
};

// Drawing surface of a canvas's persistent picture: the target of block copies.
// With a canvas, copies are given in its layout pixels and mapped to the device.
struct Surface {
    QImage* image = nullptr;
    class ClientArea* canvas = nullptr;
    explicit operator bool() const { return image != nullptr; }
};

// Position and size of a windowed element, in its container's unit.
struct ElementBox {
    float left = 0, top = 0, width = 0, height = 0;
};

// The inside of a container: background or canvas picture, then the
// graphical elements, then (by Qt) the child widgets.
class ClientArea final : public QWidget {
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
        return raw;
    }
    // The option buttons of this container: one group, one selected.
    std::vector<class OptionButton*>& options() { return options_; }

    bool isCanvas() const { return !canvas_.isNull(); }
    QImage& canvas() { return canvas_; }
    void clearCanvas();
    void drawSegment(float x1, float y1, float x2, float y2, Colour c);
    void resizeCanvas();

    // ---- mapping from this container's unit to its widget's pixels --------
    // Device pixels per layout pixel; only the window's client area sets it.
    double scale() const { return root_->scale_; }
    void setScale(double s);
    // Whole pixel of a coordinate, and its unrounded place (for lines).
    int mapX(double v) const;
    int mapY(double v) const;
    QPointF mapPoint(double x, double y) const;
    QRect mapRect(double left, double top, double width, double height) const;
    // A thin border, at least one pixel on every side.
    int borderPixels() const;
    // Font of the given points at the current scale.
    QFont scaledFont(const QFont& base) const;
    // Where this client area lies: layout pixels from the scene's origin and
    // the whole pixel its widget starts at.
    void setOrigin(QPointF layout, QPoint device);
    QPointF layoutOrigin() const { return origin_; }
    QPoint deviceOrigin() const { return deviceOrigin_; }
    // Windowed children follow the mapping; the font is given at scale 1.
    void placeChild(QWidget* w, ElementBox box);
    void addPanel(class Panel* p) { panels_.push_back(p); }
    // A picture scaled to the canvas's device pixels, made once per picture
    // and scale; its left and right edges wrap (field pictures are one turn).
    const QImage& scaledPicture(const QImage& picture);
    // Block copies are remembered (the last few cover the picture) and made
    // again from their source when the scale changes, so that a canvas at
    // rest is as sharp as a moving one.
    struct BlockCopy {
        QImage source;  // shares the pixels, copies nothing
        int x, y, w, h, sx, sy;
    };
    void noteCopy(BlockCopy c);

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
    QImage canvas_;
    QImage scaled_;
    std::vector<BlockCopy> copies_;
    qint64 scaledKey_ = 0;
    double scaledFactor_ = 0;
    std::vector<std::unique_ptr<Graphic>> graphics_;
    std::vector<class OptionButton*> options_;
    struct Child {
        QWidget* widget;
        ElementBox box;
        QFont font;
    };
    std::vector<Child> children_;
    std::vector<class Panel*> panels_;
};

// Picture box or frame: the outer widget draws the border, the client area
// (inset by the border) paints the content and parents the children.
class Panel : public QWidget {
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

    // Canvas operations.
    Surface hDC() { return Surface{&client_->canvas(), client_}; }
    void Refresh();
    void Cls() { client_->clearCanvas(); }
    void Line(float x1, float y1, float x2, float y2, Colour c) { client_->drawSegment(x1, y1, x2, y2, c); }

    // Follows the container's mapping (after a change of scale).
    void place();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    ClientArea* container_;
    ElementBox box_;
    Border border_;
    ClientArea* client_;
};

using PictureBox = Panel;
using Frame = Panel;

// Geometry helper for the plain windowed elements (buttons, text box).
void placeWidget(QWidget* w, ClientArea* container, ElementBox box);

// A push button that stays pressed in while it is on.
class ToggleButton : public QPushButton {
public:
    ToggleButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    QPalette pressed_;
};

// Option button: one of its container's group is selected.
class OptionButton final : public ToggleButton {
public:
    OptionButton(ClientArea* container, ElementBox box, const QString& caption, QFont font, bool selected);
    bool value() const { return isChecked(); }
    QString caption() const { return text(); }

protected:
    // A click selects; only selecting another option clears this one.
    void nextCheckState() override;
};

// Check box drawn as a toggle button; Value 0 or 1.
class CheckBox final : public ToggleButton {
public:
    CheckBox(ClientArea* container, ElementBox box, const QString& caption, QFont font);
    int16_t value() const { return isChecked() ? 1 : 0; }
};

class CommandButton final : public QPushButton {
public:
    CommandButton(ClientArea* container, ElementBox box, const QString& caption, QFont font);

protected:
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
};

// Multi-line, editable, without scroll bars; CR LF shows as a line break.
class TextBox final : public QPlainTextEdit {
public:
    TextBox(ClientArea* container, ElementBox box, const QString& text, QFont font);
    // What the box shows, typing included, with CR LF line breaks.
    QString text() const;
    void setText(const QString& t);

protected:
    // Paints the focus frame over the box's own frame.
    bool event(QEvent* e) override;
    // Every paste path (keys, middle click, context menu, drop) ends here.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    QRect shownRect() const;
};

// An element array: every index in [first, last] has an element. An operation
// on any other index is refused (returns false) and changes nothing.
template <class T>
class ElementArray {
public:
    ElementArray() = default;
    explicit ElementArray(int size) : items_(size, nullptr) {}
    void set(int i, T* e) { items_.at(i) = e; }
    int size() const { return int(items_.size()); }
    bool has(int i) const { return i >= 0 && i < size() && items_[i]; }
    T* operator()(int i) const { return has(i) ? items_[i] : nullptr; }
    template <class F>
    bool apply(int i, F&& f) const {
        if (!has(i)) return false;
        f(*items_[i]);
        return true;
    }

private:
    std::vector<T*> items_;
};
