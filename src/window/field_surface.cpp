// SPDX-License-Identifier: MIT
// Loading and releasing the field image the window holds.
#include "rotor/field_image.h"
#include "window/form1.h"

int32_t Form1::GenerateDC(const QString& FileName) {
    QImage picture = loadFieldImage(FileName);
    if (picture.isNull()) return 0;
    return surfaces_.create(std::move(picture));
}

int32_t Form1::DeleteFieldDC(int32_t handle) {
    if (handle <= 0) return 0;
    // The rotor view lets go of the picture's pixels too; it keeps what it shows.
    if (handle == state.FieldDC)
        if (Canvas* view = Pc0->client()->canvasPicture()) view->releaseSources();
    return surfaces_.release(handle) ? 1 : 0;
}

void Form1::LoadField(const char* name) {
    // Release first, so that never more than one field image is held.
    DeleteFieldDC(state.FieldDC);
    state.FieldDC = 0;
    state.FieldDC = GenerateDC(programDir_ + QLatin1Char('/') + QLatin1String(name));
}
