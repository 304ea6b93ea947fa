// SPDX-License-Identifier: MIT
// The texts of the controls that follow the state, free of the window.
#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>

// Tooltip of "+" (faster) or "-": what it does and the speed now, 0 to 10.
QString speedTip(bool faster, double speed);

// Tooltip of "<--->" (wider) or ">---<": what it does and the turn's span now,
// in pole pitches, as the pitch readout shows it.
QString pitchTip(bool wider, int32_t pitchOffset, const QLocale& locale = QLocale());

// The speed as assistive technology says it: "5 su 10".
QString speedValueText(double speed);
