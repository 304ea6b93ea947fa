// SPDX-License-Identifier: MIT
#include "app/dialog_focus.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace {

// The window that had the keys, or back.
QPointer<QWidget> keysNow(const QDialog* dialog, QWidget* back) {
    QPointer<QWidget> had = QApplication::activeWindow();
    if (!had || had == dialog) had = back;
    return had;
}

void handBack(const QPointer<QWidget>& had, const QPointer<QWidget>& back) {
    QWidget* to = had && had->isVisible() ? had.data() : back.data();
    if (!to) return;
    to->raise();
    to->activateWindow();
}

void takeKeys(QDialog* dialog) {
    // A native dialog (Windows' own file dialog) stands behind a hidden Qt
    // window that is never shown; activating that one would take the keys
    // from the system's dialog, which gives them to its own name field.
    if (dialog->testAttribute(Qt::WA_DontShowOnScreen)) return;
    dialog->raise();
    dialog->activateWindow();
}

// While a modal dialog is up, the keys belong to it: a window it blocks can
// still be handed them (the menu that opened it closing, a window manager's
// choice), and the keys would be lost there.
void keepKeys(QDialog* dialog) {
    if (dialog->windowModality() == Qt::NonModal) return;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, dialog, [dialog](QWindow* now) {
        if (!dialog->isVisible() || !now || now == dialog->windowHandle()) return;
        if (now->flags().testFlag(Qt::Popup)) return;  // a menu of the dialog's own
        QTimer::singleShot(0, dialog, [dialog] {
            if (dialog->isVisible()) takeKeys(dialog);
        });
    });
}

}  // namespace

void openWithKeys(QDialog* dialog, QWidget* back) {
    const QPointer<QWidget> had = keysNow(dialog, back);
    const QPointer<QWidget> fallback = back;
    QObject::connect(
        dialog, &QDialog::finished, dialog, [had, fallback] { handBack(had, fallback); }, Qt::SingleShotConnection);
    keepKeys(dialog);
    if (dialog->windowModality() != Qt::NonModal) dialog->open();
    else dialog->show();
    takeKeys(dialog);
}

int execWithKeys(QDialog* dialog, QWidget* back) {
    const QPointer<QWidget> had = keysNow(dialog, back);
    const QPointer<QWidget> fallback = back;
    keepKeys(dialog);
    QTimer::singleShot(0, dialog, [dialog] { takeKeys(dialog); });
    const int result = dialog->exec();
    handBack(had, fallback);
    return result;
}
