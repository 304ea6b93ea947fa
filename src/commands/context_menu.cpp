// SPDX-License-Identifier: MIT
// The window's context menu and its "Informazioni" panel.
#include "app/dialog_focus.h"
#include "commands/commands.h"
#include "elements/accessibility.h"
#include "elements/client_area.h"
#include "scope/scope_readout_math.h"

#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

QAction* Commands::addItem(QMenu* menu, const CommandRow& row) {
    // The key shows in the menu's shortcut column; the key itself comes by keyPress.
    const QString key = keyName(table_, row.command);
    const QString text = QCoreApplication::translate("Menu", row.menu);
    auto* a = new QAction(key.isEmpty() ? text : text + QLatin1Char('\t') + key, menu);
    a->setEnabled(!row.enabled || row.enabled(target_));
    if (!a->isEnabled() && row.greyed) {
        const QString why = QCoreApplication::translate("Menu", row.greyed(target_));
        a->setToolTip(text + QStringLiteral(": ") + why);
        // A screen reader has no tooltip to read.
        setGreyedReason(a, why);
        menu->setToolTipsVisible(true);
    }
    menu->addAction(a);
    if (row.checked) {
        a->setCheckable(true);
        a->setChecked(row.checked(target_));
    }
    const Command c = row.command;
    // A dialog opens only once the menu has gone.
    if (row.dialog)
        connect(a, &QAction::triggered, this, [this, c] {
            QMetaObject::invokeMethod(
                this, [this, c] { run(c); }, Qt::QueuedConnection);
        });
    else connect(a, &QAction::triggered, this, [this, c] { run(c); });
    return a;
}

void Commands::addTimeBases(QMenu* menu) {
    menu->setFont(window_.sceneFont());
    auto* group = new QActionGroup(menu);
    for (int i = 0; i < kTimeBaseCount; ++i) {
        QAction* a = menu->addAction(timeBaseText(kTimeBases[i]));
        a->setCheckable(true);
        a->setChecked(i == window_.timeBaseIndex());
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, i] { window_.setTimeBase(i); });
    }
    // The key cycles; the menu names it once, on the submenu's own item.
    menu->menuAction()->setText(menu->title() + QLatin1Char('\t') + keyName(table_, Command::TimeBase));
}

QMenu* Commands::buildContextMenu() {
    auto* menu = new QMenu(&w_);
    menu->setObjectName(QStringLiteral("contextMenu"));
    menu->setToolTipsVisible(true);
    menu->setFont(window_.sceneFont());
    std::vector<const CommandRow*> items;
    for (const CommandRow& row : table_)
        if (row.menuGroup) items.push_back(&row);
    std::stable_sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->menuGroup < b->menuGroup; });
    int group = 0;
    for (const CommandRow* row : items) {
        if (group && row->menuGroup / 10 != group) menu->addSeparator();
        group = row->menuGroup / 10;
        if (row->command == Command::Colours) {
            QMenu* colours = menu->addMenu(QCoreApplication::translate("Form1", "Colori"));
            colours->setFont(menu->font());  // a submenu is a window of its own: the zoom does not reach it
            window_.fillColoursMenu(colours);
        } else if (row->command == Command::TimeBase) {
            addTimeBases(menu->addMenu(QCoreApplication::translate("Menu", row->menu)));
        } else {
            addItem(menu, *row);
        }
    }
    return menu;
}

void Commands::showContextMenu(QPoint globalPos) {
    // The Menu key may bring both its key press and the platform's menu request.
    if (contextMenu_ && contextMenu_->isVisible()) return;
    QMenu* menu = buildContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    contextMenu_ = menu;
    menu->popup(globalPos);
}

void Commands::contextMenu(QContextMenuEvent* e) {
    // Reached from every element but the description box, which keeps its own menu.
    QPoint at = e->globalPos();
    if (e->reason() != QContextMenuEvent::Mouse) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !w_.isAncestorOf(focus)) focus = window_.scene();
        at = focus->mapToGlobal(focus->rect().center());
    }
    showContextMenu(at);
    e->accept();
}

void Commands::showAbout() {
    auto* box = new QMessageBox(
        QMessageBox::NoIcon, QCoreApplication::translate("Menu", "Informazioni"),
        QStringLiteral("<p><b>Velmorin %1</b></p><p>%2</p><p>%3</p>")
            .arg(QStringLiteral(VELMORIN_VERSION),
                 QCoreApplication::translate("Menu",
                                             "L'induzione elettromagnetica nelle piccole macchine elettriche: "
                                             "generatori a magneti permanenti, per la classe.")
                     .toHtmlEscaped(),
                 QCoreApplication::translate("Menu", "Licenza MIT.").toHtmlEscaped()),
        QMessageBox::Ok, &w_);
    box->setObjectName(QStringLiteral("about"));
    box->setIconPixmap(w_.windowIcon().pixmap(64));
    box->setFont(window_.sceneFont());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    openWithKeys(box, &w_);
}
