// SPDX-License-Identifier: MIT
// The key help, a small panel beside the scene that follows its scale.
#include "app/dialog_focus.h"
#include "commands/commands.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The panel can stay open while the teacher works: every key but Escape,
// which closes it, goes on to the window.
class KeyHelpPanel final : public QDialog {
public:
    explicit KeyHelpPanel(QWidget* window) : QDialog(window) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) QDialog::keyPressEvent(e);
        else QCoreApplication::sendEvent(parentWidget(), e);
    }
};

}  // namespace

void Commands::showKeyHelp() {
    if (!keyHelp_) {
        auto* panel = new KeyHelpPanel(&w_);
        panel->setObjectName(QStringLiteral("keyHelp"));
        panel->setWindowTitle(QCoreApplication::translate("Keys", "Tasti"));
        QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">");
        for (const KeyHelpRow& row : keyHelpRows(table_))
            html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                        .arg(row.keys.toHtmlEscaped(), row.action.toHtmlEscaped());
        html += QStringLiteral("</table>");
        auto* text = new QLabel(html, panel);
        text->setTextFormat(Qt::RichText);
        auto* layout = new QVBoxLayout(panel);
        layout->addWidget(text);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        keyHelp_ = panel;
    }
    scalePanels();
    openWithKeys(keyHelp_, &w_);
}

void Commands::scalePanels() {
    if (keyHelp_) keyHelp_->setFont(window_.sceneFont());
}
