// SPDX-License-Identifier: MIT
// The record shared by the window's handlers. Every field starts at 0 or
// empty; start-up gives them their working values.
#pragma once

#include <QString>

#include <cstdint>

struct WindowState {
    int32_t FieldDC = 0;       // handle of the field image in use; 0 = none
    float StripMidY = 0;       // rest height of markers in their strips
    double PolePitch = 0;      // px of one pole of the 8-pole image
    int32_t PitchOffset = 0;   // single-turn width beyond one pole pitch, px
    double Speed = 0;          // px of rotor travel per rotor tick, 0..10
    int16_t WindingMode = 0;   // 0..7, the selected winding
    int16_t ScopeX = 0;        // sweep position, 0..500
    float ScopePrevX[3] = {};  // where each trace ended
    int16_t ScopePrevY[3] = {};
    double RotorAngle = 0;  // electrical angle, radians, never reduced
    double HubSum = 0;      // series voltage of the hub phase
    int16_t HubChannel0 = 0;
    int32_t HubChannel2 = 0;
    QString WindingText[5];
    int16_t PoleCount = 0;
    double ScrollPos = 0;  // left edge of the view in the field image
};
