// SPDX-License-Identifier: MIT
#include "app/app.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Built first, so Qt removes its own options from argv before Google Test reads the rest.
    QApplication app(argc, argv);
    configureApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
