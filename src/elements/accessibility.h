// SPDX-License-Identifier: MIT
// What assistive technology sees of the scene: the controls with their roles,
// states and actions, the captions and readouts as text and values, the
// named panels as groups, in the order the scene made them. Decorative
// strips, unnamed panels and hidden elements are not there.
#pragma once

#include <QString>

class Graphic;
class Panel;
class QAction;
class QAccessibleInterface;
class QWidget;

// Once, before the first window shows.
void installSceneAccessibility();

// The name assistive technology speaks for a control whose caption is a
// symbol ("+" is "Più veloce"); the caption stays the control's own name.
void setSpokenName(QWidget* w, const QString& name);

// A greyed menu item's reason, its description to assistive technology (Qt's
// own item has none). Before the item joins its menu.
void setGreyedReason(QAction* item, const QString& why);
// A control's reason while it is greyed, added to its description.
void setGreyedReason(QWidget* control, const QString& why);

// Interface of a graphical element, made on first use and kept until the element goes.
QAccessibleInterface* accessibleFor(Graphic* g);

// Takes the focus to w so that a screen reader speaks it; where w has it
// already, a read-only reading or a command button is told afresh, so that a
// key's new reading is heard every time.
void focusToHear(QWidget* w);

// A named panel's description (the rotor view says what it shows) and its news.
void describePanel(Panel* p, const QString& description);
