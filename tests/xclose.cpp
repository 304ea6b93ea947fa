// SPDX-License-Identifier: MIT
// Asks every visible window of class "velmorin" to close, as a window
// manager's close button does (WM_DELETE_WINDOW), for scripts that need a
// graceful exit. Exit code 0 when a window was asked, 1 when none was found.
#include <X11/Xlib.h>

#include "wm_delete.h"
#include <X11/Xutil.h>

#include <cstdio>
#include <strings.h>

namespace {

int ignoreErrors(Display*, XErrorEvent*) {
    return 0;  // a window may vanish while we look at it
}

bool ours(Display* d, Window w) {
    XClassHint hint{};
    if (!XGetClassHint(d, w, &hint)) return false;
    const bool match = hint.res_class && strcasecmp(hint.res_class, "velmorin") == 0;
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    XWindowAttributes attrs{};
    return match && XGetWindowAttributes(d, w, &attrs) && attrs.map_state == IsViewable;
}

// Searches below a window manager's frames too.
int closeAll(Display* d, Window w) {
    if (ours(d, w)) {
        sendDeleteWindow(d, w);
        return 1;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    int sent = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i) sent += closeAll(d, children[i]);
        if (children) XFree(children);
    }
    return sent;
}

}  // namespace

int main() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "xclose: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const int sent = closeAll(d, DefaultRootWindow(d));
    XSync(d, False);
    XCloseDisplay(d);
    if (sent == 0) std::fprintf(stderr, "xclose: no velmorin window\n");
    return sent > 0 ? 0 : 1;
}
