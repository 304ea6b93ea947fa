// SPDX-License-Identifier: MIT
#pragma once

#include "elements/mapping.h"
#include <QFont>
#include <QPushButton>
#include <QString>

class ClientArea;

// A push button placed by ElementBox within a ClientArea, which paints its own focus ring and
// hatched locked look.
class CommandButton final : public QPushButton {
public:
    CommandButton(ClientArea* container, ElementBox box, const QString& caption, QFont font);

protected:
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
};
