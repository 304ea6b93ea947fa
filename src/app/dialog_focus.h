// SPDX-License-Identifier: MIT
// A box or panel the keys reach at once, and that hands them back when it goes.
#pragma once

class QDialog;
class QWidget;

// Shows dialog (window-modal when it is modal) with the keyboard on it, raised
// and active: without a window manager nobody else moves the keys there, and
// the keys would stay with a window the dialog blocks. When it closes the
// window that had the keys gets them back, or back if that one went.
void openWithKeys(QDialog* dialog, QWidget* back);
// The same for a dialog that runs its own loop (QDialog::exec); its result.
int execWithKeys(QDialog* dialog, QWidget* back);
