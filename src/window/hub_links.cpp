// SPDX-License-Identifier: MIT
// The series connection of the hub phase: coils 3, 4 and 5 between two terminals.
#include "window/form1.h"
#include "windings/winding_math.h"

void Form1::ShowHubLinks() {
    for (int j = 52; j <= 59; ++j) {
        Pc(j)->setVisible(true);
        Pc(j)->setBackColor(Colour(kGreen));
    }
    // 95 is the hub coil span taken as a whole number.
    const float first3 = Pc(3)->left(), first4 = Pc(4)->left(), first5 = Pc(5)->left();
    Pc(52)->setLeft(first3);
    Pc(53)->setLeft(first3 + 95.0f);
    Pc(53)->setHeight(40);
    Pc(54)->setLeft(first4);
    Pc(54)->setHeight(60);
    Pc(55)->setLeft(first4 + 95.0f);
    Pc(55)->setHeight(40);
    Pc(56)->setLeft(first5);
    Pc(56)->setHeight(60);
    Pc(57)->setLeft(first5 + 95.0f);
    Pc(58)->setLeft(Pc(53)->left());
    Pc(58)->setWidth(118);
    Pc(59)->setLeft(Pc(54)->left());
    Pc(59)->setWidth(119);
    Pc(58)->setTop(288);
    Pc(59)->setTop(312);
    Po1->setVisible(true);
    Po2->setVisible(true);
    Po1->setLeft(Pc(52)->left());
    Po2->setLeft(Pc(57)->left());
}
