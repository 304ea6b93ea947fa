// SPDX-License-Identifier: MIT
// The palettes of the scene, chosen on the command line or from the context menu.
#include "window/form1.h"

#include <QActionGroup>

void Form1::setColourScheme(Palette p) {
    ColourScheme s;
    s.palette = p;
    client->setScheme(s);
    tell(FormEvent::Palette);
}

void Form1::addPaletteMenu(QMenu* menu) {
    QMenu* colours = menu->addMenu(QCoreApplication::translate("Form1", "Colori"));
    colours->setFont(menu->font());  // a submenu is a window of its own: the zoom does not reach it
    auto* group = new QActionGroup(colours);
    const std::pair<Palette, const char*> choices[] = {
        {Palette::Classic, QT_TRANSLATE_NOOP("Form1", "Classici")},
        {Palette::Projector, QT_TRANSLATE_NOOP("Form1", "Per il proiettore")},
        {Palette::Colorblind, QT_TRANSLATE_NOOP("Form1", "Per chi confonde i colori")},
    };
    for (const auto& [palette, text] : choices) {
        QAction* a = colours->addAction(QCoreApplication::translate("Form1", text));
        a->setCheckable(true);
        a->setActionGroup(group);
        a->setData(int(palette));
        connect(a, &QAction::triggered, this, [this, p = palette] { setColourScheme(p); });
    }
    connect(colours, &QMenu::aboutToShow, colours, [this, colours] {
        for (QAction* a : colours->actions()) a->setChecked(a->data().toInt() == int(colourScheme()));
    });
}
