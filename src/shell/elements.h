// The scene elements of the window, built on Qt Widgets.
//
// Windowed elements (picture boxes, frames, buttons, the text box) are real
// child widgets. Graphical elements (lines, labels, circles, the image) have no
// widget: the client area of their container paints them beneath its children.
// Geometry is kept as float in the container's unit (pixels, or 1/15 px in the
// fine-unit containers), reads back exactly and shows at the nearest pixel.
#pragma once

#include <QFont>
#include <QImage>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTimer>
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
    int unit() const;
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
    float x1_, y1_, x2_, y2_;
    int16_t width_;
    Colour colour_;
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
    QFont font_;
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
struct Surface {
    QImage* image = nullptr;
    explicit operator bool() const { return image != nullptr; }
};

// The inside of a container: background or canvas picture, then the
// graphical elements, then (by Qt) the child widgets.
class ClientArea final : public QWidget {
public:
    ClientArea(QWidget* parent, int unit, Colour back, bool canvas);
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

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int unit_;
    Colour back_;
    QImage canvas_;
    std::vector<std::unique_ptr<Graphic>> graphics_;
    std::vector<class OptionButton*> options_;
};

// Position and size of a windowed element, in its container's unit.
struct ElementBox {
    float left = 0, top = 0, width = 0, height = 0;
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
    Surface hDC() { return Surface{&client_->canvas()}; }
    void Refresh();
    void Cls() { client_->clearCanvas(); }
    void Line(float x1, float y1, float x2, float y2, Colour c) { client_->drawSegment(x1, y1, x2, y2, c); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void place();
    int containerUnit_;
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
};

// Multi-line, editable, without scroll bars; CR LF shows as a line break.
class TextBox final : public QPlainTextEdit {
public:
    TextBox(ClientArea* container, ElementBox box, const QString& text, QFont font);
    QString text() const { return text_; }
    void setText(const QString& t);

protected:
    // Every paste path (keys, middle click, context menu, drop) ends here.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    QString text_;
};

// Periodic timer on Qt's precise timer type.
class Timer final : public QObject {
public:
    Timer(QObject* parent, int intervalMs, bool enabled, std::function<void()> onTimer);
    bool enabled() const { return timer_.isActive(); }
    void setEnabled(bool e);
    int interval() const { return timer_.interval(); }
    // Ticks delivered so far, for the rate diagnostics.
    uint64_t ticks() const { return ticks_; }

private:
    QTimer timer_;
    uint64_t ticks_ = 0;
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
