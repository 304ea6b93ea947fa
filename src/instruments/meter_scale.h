// SPDX-License-Identifier: MIT
// The meter's scale: marks and numbers in mV where the needle stands for them.
#pragma once

class ClientArea;

// Adds the scale to the meter panel's client area. Added before the needle
// and the zero mark, so that both lie over it.
void addMeterScale(ClientArea* meter);
