// SPDX-License-Identifier: MIT
#include "palettes/palettes.h"

#include "elements/client_area.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

// changed must hold a callable, since set() calls it with no check, and the scene must outlive
// this object.
Palettes::Palettes(ClientArea* scene, std::function<void()> changed) : scene_(scene), changed_(std::move(changed)) {}

// The scheme handed over has only its palette set; its other fields keep ColourScheme's defaults.
void Palettes::set(Palette p) {
    current_ = p;
    ColourScheme s;
    s.palette = p;
    scene_->setScheme(s);
    changed_();
}

void Palettes::fillMenu(QMenu* menu) {
    auto* group = new QActionGroup(menu);
    for (const PaletteRow& row : kPalettes) {
        QAction* a = menu->addAction(QCoreApplication::translate("Form1", row.menuText));
        a->setCheckable(true);
        a->setActionGroup(group);
        a->setData(int(row.id));
        // Each action captures its own row's id by value, so triggering it selects that palette.
        QObject::connect(a, &QAction::triggered, menu, [this, p = row.id] { set(p); });
    }
    // set() never touches the menu, so the checks are refreshed from current_ each time it opens,
    // covering palettes chosen elsewhere.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu] {
        for (QAction* a : menu->actions()) a->setChecked(a->data().toInt() == int(current_));
    });
}
