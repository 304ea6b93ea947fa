// SPDX-License-Identifier: MIT
// The window's context menu and its "Informazioni" panel.
#include "window/form1.h"
#include "window/keys_math.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace {

// The key shows in the menu's shortcut column; the key handling stays the window's own.
QAction* addItem(QMenu* menu, const QString& text, const QString& key, bool enabled) {
    QAction* a = menu->addAction(key.isEmpty() ? text : text + QLatin1Char('\t') + key);
    a->setEnabled(enabled);
    return a;
}

}  // namespace

QMenu* Form1::buildContextMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("contextMenu"));
    menu->setFont(sceneFont());
    const bool held = ChH->value() != 0;
    const auto now = [this](auto f) { return [this, f] { (this->*f)(); }; };
    // A dialog opens only once the menu has gone.
    const auto later = [this](auto f) {
        return [this, f] { QMetaObject::invokeMethod(this, f, Qt::QueuedConnection); };
    };

    connect(addItem(menu, QCoreApplication::translate("Menu", "Passo avanti"), keyName(KeyCommand::Step), held),
            &QAction::triggered, this, now(&Form1::StepHeld));
    menu->addSeparator();
    connect(addItem(menu, QCoreApplication::translate("Menu", "Copia immagine"), keyName(KeyCommand::CopyImage), true),
            &QAction::triggered, this, now(&Form1::copyImage));
    connect(addItem(menu, QCoreApplication::translate("Menu", "Salva immagine…"), keyName(KeyCommand::SaveImage), true),
            &QAction::triggered, this, later([this] { saveImageAs(); }));
    connect(addItem(menu, QCoreApplication::translate("Menu", "Esporta tracce…"), keyName(KeyCommand::ExportTraces),
                    Pc7->visible()),
            &QAction::triggered, this, later([this] { exportTracesAs(); }));
    menu->addSeparator();
    QAction* full = addItem(menu, QCoreApplication::translate("Menu", "Schermo intero"), QStringLiteral("F11"), true);
    full->setCheckable(true);
    full->setChecked(fullScreen());
    connect(full, &QAction::triggered, this, [this](bool on) { setFullScreen(on); });
    // The zoom steps size the window; full screen keeps its size.
    const bool sized = !fullScreen();
    const auto* larger = std::upper_bound(std::begin(kZoomSteps), std::end(kZoomSteps), zoom());
    connect(addItem(menu, QCoreApplication::translate("Menu", "Ingrandisci"), QStringLiteral("Ctrl++"),
                    sized && larger != std::end(kZoomSteps) && zoomFits(*larger)),
            &QAction::triggered, this, [this] { stepZoom(+1); });
    connect(addItem(menu, QCoreApplication::translate("Menu", "Riduci"), QStringLiteral("Ctrl+-"),
                    sized && zoom() > kZoomSteps[0]),
            &QAction::triggered, this, [this] { stepZoom(-1); });
    connect(
        addItem(menu, QCoreApplication::translate("Menu", "100 %"), QStringLiteral("Ctrl+0"), sized && zoom() != 100),
        &QAction::triggered, this, [this] { setZoom(100); });
    addPaletteMenu(menu);  // "Colori": the palette, for as long as the program runs
    menu->addSeparator();
    connect(addItem(menu, QCoreApplication::translate("Menu", "Tasti…"), keyName(KeyCommand::Help), true),
            &QAction::triggered, this, later([this] { showKeyHelp(); }));
    connect(addItem(menu, QCoreApplication::translate("Menu", "Informazioni"), QString(), true), &QAction::triggered,
            this, later([this] { showAbout(); }));
    return menu;
}

void Form1::showContextMenu(QPoint globalPos) {
    // The Menu key may bring both its key press and the platform's menu request.
    if (contextMenu_ && contextMenu_->isVisible()) return;
    QMenu* menu = buildContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    contextMenu_ = menu;
    menu->popup(globalPos);
}

void Form1::contextMenuEvent(QContextMenuEvent* e) {
    // Reached from every element but the description box, which keeps its own menu.
    QPoint at = e->globalPos();
    if (e->reason() != QContextMenuEvent::Mouse) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !isAncestorOf(focus)) focus = client;
        at = focus->mapToGlobal(focus->rect().center());
    }
    showContextMenu(at);
    e->accept();
}

void Form1::showAbout() {
    auto* box = new QMessageBox(
        QMessageBox::NoIcon, QCoreApplication::translate("Menu", "Informazioni"),
        QStringLiteral("<p><b>Velmorin %1</b></p><p>%2</p><p>%3</p>")
            .arg(QStringLiteral(VELMORIN_VERSION),
                 QCoreApplication::translate("Menu",
                                             "L'induzione elettromagnetica nelle piccole macchine elettriche: "
                                             "generatori a magneti permanenti, per la classe.")
                     .toHtmlEscaped(),
                 QCoreApplication::translate("Menu", "Licenza MIT.").toHtmlEscaped()),
        QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("about"));
    box->setIconPixmap(windowIcon().pixmap(64));
    box->setFont(sceneFont());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
