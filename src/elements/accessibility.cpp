// SPDX-License-Identifier: MIT
#include "elements/accessibility.h"

#include "elements/client_area.h"
#include "elements/command_button.h"
#include "elements/label.h"
#include "elements/panel.h"
#include "elements/readout.h"
#include "elements/toggle_button.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QVariant>
#include <QWindow>

namespace {

const char* const kSpokenName = "velmorinSpokenName";
const char* const kGreyedReason = "velmorinGreyedReason";

// Graphical elements of the scene lie in client areas.
ClientArea* areaOf(const Graphic* g) { return dynamic_cast<ClientArea*>(g->owner()); }

Panel* panelOf(const ClientArea* a) { return a == a->rootArea() ? nullptr : dynamic_cast<Panel*>(a->parentWidget()); }

bool named(const Panel* p) { return p && !p->accessibleName().isEmpty(); }

// The node that stands for what a client area holds: the nearest named
// panel's client area, or the window's.
QAccessibleInterface* shownNode(ClientArea* a) {
    while (a != a->rootArea() && !named(panelOf(a))) a = panelOf(a)->container();
    return QAccessible::queryAccessibleInterface(a);
}

void collect(ClientArea* a, QList<QAccessibleInterface*>& out) {
    for (const ClientArea::Entry& e : a->entries()) {
        if (e.graphic) {
            if (!e.graphic->visible()) continue;
            // A focusable readout is there as its widget.
            if (auto* r = dynamic_cast<Readout*>(e.graphic); r && r->focusWidget()) continue;
            if (QAccessibleInterface* i = e.graphic->accessible()) out << i;
            continue;
        }
        if (e.widget->isHidden()) continue;
        if (auto* p = dynamic_cast<Panel*>(e.widget)) {
            if (named(p)) out << QAccessible::queryAccessibleInterface(p->client());
            else collect(p->client(), out);  // a strip or a plain box: only what it holds
            continue;
        }
        if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(e.widget)) out << i;
    }
}

QList<QAccessibleInterface*> shownChildren(ClientArea* a) {
    QList<QAccessibleInterface*> out;
    collect(a, out);
    return out;
}

// A client area: the window's, or a named panel's (a group, the rotor view).
class AreaAccessible final : public QAccessibleWidget {
public:
    explicit AreaAccessible(ClientArea* a) : QAccessibleWidget(a, QAccessible::Client) {}
    ClientArea* area() const { return static_cast<ClientArea*>(widget()); }
    Panel* panel() const { return panelOf(area()); }

    QAccessible::Role role() const override {
        return panel() ? QAccessible::Role(panel()->accessibleRole()) : QAccessible::Client;
    }
    QString text(QAccessible::Text t) const override {
        if (Panel* p = panel()) {
            if (t == QAccessible::Name) return p->accessibleName();
            if (t == QAccessible::Description) return p->accessibleDescription();
            return {};
        }
        return QAccessibleWidget::text(t);
    }
    QAccessibleInterface* parent() const override {
        if (Panel* p = panel()) return shownNode(p->container());
        return QAccessibleWidget::parent();
    }
    int childCount() const override { return int(shownChildren(area()).size()); }
    QAccessibleInterface* child(int i) const override {
        const auto c = shownChildren(area());
        return i >= 0 && i < c.size() ? c.at(i) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return int(shownChildren(area()).indexOf(const_cast<QAccessibleInterface*>(child)));
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (QAccessibleInterface* c : shownChildren(area()))
            if (c->rect().contains(x, y)) return c;
        return nullptr;
    }
};

// A control: runs its own click for every action, as a mouse click would, so
// the program is always in the state it shows.
class ButtonAccessible final : public QAccessibleWidget {
public:
    explicit ButtonAccessible(QAbstractButton* b) : QAccessibleWidget(b, QAccessible::Button) {}
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
    bool option() const { return dynamic_cast<OptionButton*>(button()) != nullptr; }

    // "Hold" is a check box drawn as a button: its state is what matters.
    QAccessible::Role role() const override {
        if (option()) return QAccessible::RadioButton;
        return button()->isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString spoken = button()->property(kSpokenName).toString();
            if (!spoken.isEmpty()) return spoken;
            return button()->accessibleName().isEmpty() ? button()->text() : button()->accessibleName();
        }
        const QString why = button()->property(kGreyedReason).toString();
        if (t == QAccessible::Description && !why.isEmpty() && !button()->isEnabled()) {
            const QString tip = QAccessibleWidget::text(t);
            return tip.isEmpty() ? why : tip + QLatin1Char('\n') + why;
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (button()->isCheckable()) {
            s.checkable = true;
            s.checked = button()->isChecked();
        }
        if (button()->isDown()) s.pressed = true;
        return s;
    }
    QAccessibleInterface* parent() const override {
        if (auto* a = dynamic_cast<ClientArea*>(button()->parentWidget())) return shownNode(a);
        return QAccessibleWidget::parent();
    }
    QStringList actionNames() const override {
        QStringList names{pressAction()};
        if (button()->isCheckable()) names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction() || action == toggleAction()) {
            if (button()->isEnabled()) button()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction() || action == toggleAction()) return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
};

bool usable(const QAbstractButton* b) { return b && b->isEnabled() && b->isVisible(); }

// A caption (static text, named by what it says) or a readout (a value). A
// readout with steps is a slider whose actions press its buttons; one without
// is read-only and offers no action at all, so none can claim to have acted.
class GraphicAccessible final : public QAccessibleInterface,
                                public QAccessibleValueInterface,
                                public QAccessibleActionInterface {
public:
    explicit GraphicAccessible(Graphic* g) : g_(g) {}
    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        QWidget* w = areaOf(g_)->window();
        return w ? w->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return shownNode(areaOf(g_)); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (auto* l = dynamic_cast<Label*>(g_)) return t == QAccessible::Name ? l->caption() : QString();
        auto* r = readout();
        if (t == QAccessible::Name) return r->name();
        if (t == QAccessible::Value || t == QAccessible::Description) return r->text();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        ClientArea* a = areaOf(g_);
        const QRect b = readout() ? readout()->box() : g_->bounds();
        return QRect(a->mapToGlobal(b.topLeft()), b.size());
    }
    QAccessible::Role role() const override {
        return readout() ? QAccessible::Role(readout()->accessibleRole()) : QAccessible::StaticText;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        if (!areaOf(g_)->isVisible()) s.invisible = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // Qt adds increase and decrease to whatever has a value: a read-only one has none.
        if (t == QAccessible::ValueInterface && stepped()) return static_cast<QAccessibleValueInterface*>(this);
        if (t == QAccessible::ActionInterface && stepped()) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    QVariant currentValue() const override { return readout()->value(); }
    // Step by step through the buttons, as a user would, until they refuse.
    void setCurrentValue(const QVariant& v) override {
        const double target = v.toDouble();
        for (int i = 0; i < 64; ++i) {
            QAbstractButton* b = target > readout()->value()   ? readout()->more()
                                 : target < readout()->value() ? readout()->less()
                                                               : nullptr;
            if (!usable(b)) return;
            b->click();
        }
    }
    QVariant maximumValue() const override { return readout()->maximum(); }
    // Locked, Qt's own increase and decrease find no step and report that they
    // did nothing (the minimum reads 0 on the bus either way).
    QVariant minimumValue() const override { return locked() ? QVariant() : QVariant(readout()->minimum()); }
    QVariant minimumStepSize() const override { return locked() ? QVariant() : QVariant(1); }

    // Offered only while its button works: a locked one is no action.
    QStringList actionNames() const override {
        QStringList names;
        if (usable(readout()->more())) names << increaseAction();
        if (usable(readout()->less())) names << decreaseAction();
        return names;
    }
    void doAction(const QString& action) override {
        QAbstractButton* b = action == increaseAction()   ? readout()->more()
                             : action == decreaseAction() ? readout()->less()
                                                          : nullptr;
        if (usable(b)) b->click();
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == increaseAction()) return {QStringLiteral("+")};
        if (action == decreaseAction()) return {QStringLiteral("-")};
        return {};
    }

private:
    Readout* readout() const { return dynamic_cast<Readout*>(g_); }
    bool stepped() const { return readout() && readout()->more(); }
    bool locked() const { return !usable(readout()->more()) && !usable(readout()->less()); }
    Graphic* g_;
};

// A readout reached with Tab: its name and reading, told as the readout tells them.
class ReadoutFocusAccessible final : public QAccessibleWidget {
public:
    explicit ReadoutFocusAccessible(ReadoutFocus* f) : QAccessibleWidget(f, QAccessible::Dial) {}
    Readout* readout() const { return static_cast<ReadoutFocus*>(widget())->readout(); }
    QAccessible::Role role() const override { return QAccessible::Role(readout()->accessibleRole()); }
    QString text(QAccessible::Text t) const override {
        // The reading in the name too: a screen reader speaks the name of
        // what has the focus, and a change of it, but not its description.
        if (t == QAccessible::Name)
            return readout()->text().isEmpty() || readout()->more()
                       ? readout()->name()
                       : readout()->name() + QStringLiteral(", ") + readout()->text();
        if (t == QAccessible::Value || t == QAccessible::Description) return readout()->text();
        return {};
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
    QAccessibleInterface* parent() const override {
        return shownNode(static_cast<ClientArea*>(widget()->parentWidget()));
    }
    // With steps, the readout's own value and actions (a value is spoken as it
    // changes under the focus); without, the widget's.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (readout()->more() && (t == QAccessible::ValueInterface || t == QAccessible::ActionInterface))
            return accessibleFor(readout())->interface_cast(t);
        return QAccessibleWidget::interface_cast(t);
    }
};

// A greyed item of a menu, which says why it cannot act; it offers no action.
class GreyedItemAccessible final : public QAccessibleInterface {
public:
    explicit GreyedItemAccessible(QAction* a) : a_(a) {}
    bool isValid() const override { return a_ && menu(); }
    QObject* object() const override { return a_; }
    QWindow* window() const override { return menu() ? menu()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return a_->text().remove(QLatin1Char('&'));
        if (t == QAccessible::Description) return a_->property(kGreyedReason).toString();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const QRect r = menu()->actionGeometry(a_);
        return QRect(menu()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.disabled = true;
        s.invisible = !menu()->isVisible() || !a_->isVisible();
        s.focused = menu()->activeAction() == a_;
        s.checkable = a_->isCheckable();
        s.checked = a_->isChecked();
        return s;
    }

private:
    QMenu* menu() const { return a_ ? qobject_cast<QMenu*>(a_->parent()) : nullptr; }
    QPointer<QAction> a_;
};

// The window that holds the scene.
class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}
};

QAccessibleInterface* sceneFactory(const QString&, QObject* o) {
    if (auto* f = dynamic_cast<ReadoutFocus*>(o)) return new ReadoutFocusAccessible(f);
    if (auto* a = qobject_cast<QAction*>(o); a && a->property(kGreyedReason).isValid())
        return new GreyedItemAccessible(a);
    if (auto* a = dynamic_cast<ClientArea*>(o)) return new AreaAccessible(a);
    // Asked while the button is still being made (its caption is set in
    // Qt's constructor): known by its container, its kind read later.
    auto* b = qobject_cast<QAbstractButton*>(o);
    if (b && dynamic_cast<ClientArea*>(b->parentWidget())) return new ButtonAccessible(b);
    auto* w = qobject_cast<QWidget*>(o);
    if (w && w->isWindow())
        for (QObject* c : w->children())
            if (auto* a = dynamic_cast<ClientArea*>(c); a && a == a->rootArea()) return new WindowAccessible(w);
    return nullptr;
}

}  // namespace

void installSceneAccessibility() { QAccessible::installFactory(sceneFactory); }

void setSpokenName(QWidget* w, const QString& name) { w->setProperty(kSpokenName, name); }

void setGreyedReason(QAction* item, const QString& why) { item->setProperty(kGreyedReason, why); }

void setGreyedReason(QWidget* control, const QString& why) { control->setProperty(kGreyedReason, why); }

QAccessibleInterface* accessibleFor(Graphic* g) {
    unsigned& id = g->accessibleId();
    if (!id) id = QAccessible::registerAccessibleInterface(new GraphicAccessible(g));
    return QAccessible::accessibleInterface(id);
}

// Here rather than with the elements, which then need not know this file.
QAccessibleInterface* Label::accessible() { return caption_.isEmpty() ? nullptr : accessibleFor(this); }

QAccessibleInterface* Readout::accessible() {
    return focus_ ? QAccessible::queryAccessibleInterface(focus_) : accessibleFor(this);
}

void focusToHear(QWidget* w) {
    if (!w->hasFocus()) return w->setFocus(Qt::ShortcutFocusReason);
    // A value or a state of what has the focus is heard as it changes; a
    // read-only readout's new words are not, nor a command button's new
    // description (the turn's span in "<--->"'s): Qt 6.4 sends a new name as
    // the object itself, which Orca cannot speak. A new object taking the
    // focus is spoken whole.
    auto* f = dynamic_cast<ReadoutFocus*>(w);
    const bool words = f ? !f->readout()->more() : dynamic_cast<CommandButton*>(w) != nullptr;
    if (!words) return;
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(w))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessibleEvent e(w, QAccessible::Focus);
    QAccessible::updateAccessibility(&e);
}

void describePanel(Panel* p, const QString& description) {
    if (p->accessibleDescription() == description) return;
    p->setAccessibleDescription(description);
    if (!QAccessible::isActive()) return;
    QAccessibleEvent e(QAccessible::queryAccessibleInterface(p->client()), QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&e);
}
