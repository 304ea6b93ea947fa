// SPDX-License-Identifier: MIT
// Telling the parts beside the window what happened.
#include "window/form1.h"

#include <algorithm>

void Form1::addListener(FormListener* listener) { listeners_.push_back(listener); }

void Form1::removeListener(FormListener* listener) { std::erase(listeners_, listener); }

FormView Form1::view() const {
    FormView v{state};
    v.gain = OpOs3->value() ? 10 : OpOS2->value() ? 2 : 1;
    v.rectified = OpOsC->value() != 0;
    v.held = ChH->value() != 0;
    v.timeBase = timeBase();
    v.flux = flux_;
    v.scheme = client->scheme();
    v.scale = client->scale();
    return v;
}

void Form1::setFlux(bool on) {
    flux_ = on;
    tell(FormEvent::Flux);
}

void Form1::tell(FormEvent event) {
    if (listeners_.empty()) return;
    const FormView v = view();
    // A listener may remove itself while being told.
    const std::vector<FormListener*> now = listeners_;
    for (FormListener* l : now) l->formEvent(event, v);
}
