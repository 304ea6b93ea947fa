// SPDX-License-Identifier: MIT
#include "xsession.h"

#include <QCoreApplication>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "wm_delete.h"
#include <X11/Xutil.h>

namespace {

// dpy_ is stored as void* in the class; every use casts it back through here.
Display* asDisplay(void* d) { return static_cast<Display*>(d); }

// Display n counts as taken when its socket or its lock file exists under /tmp.
bool displayFree(int n) {
    return !QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
           !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n));
}

// Errors about windows that vanished while we looked at them are expected.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

// Display numbers are tried from a PID-dependent start in steps of 7 below 400, e.g. PID 1234
// starts at 90 + 34 = 124, then 131, 138. display_ is set only after a client has connected, so
// ok() stays false on failure. The X error handler is process-wide and is installed first, so that
// later queries on windows that have vanished are ignored.
XServer::XServer(int width, int height, bool resets) {
    XSetErrorHandler(ignoreErrors);
    for (int n = 90 + int(QCoreApplication::applicationPid() % 50); n < 400; n += 7) {
        if (!displayFree(n)) continue;
        const QString name = QStringLiteral(":%1").arg(n);
        xvfb_.setProgram(QStringLiteral("Xvfb"));
        QStringList arguments{name,
                              QStringLiteral("-screen"),
                              QStringLiteral("0"),
                              QStringLiteral("%1x%2x24").arg(width).arg(height),
                              QStringLiteral("-nolisten"),
                              QStringLiteral("tcp")};
        // Without it Xvfb resets when our probe disconnects and refuses the program for a moment.
        if (!resets) arguments << QStringLiteral("-noreset");
        xvfb_.setArguments(arguments);
        xvfb_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        xvfb_.start();
        // If Xvfb cannot be started at all, no further display numbers are tried.
        if (!xvfb_.waitForStarted(5000)) return;
        const QDeadlineTimer deadline(10000);
        // The server is polled every 50 ms for up to 10 s. If Xvfb exits early, for instance
        // because another server took the number, the loop ends and the next number is tried.
        while (!deadline.hasExpired() && xvfb_.state() == QProcess::Running) {
            if (Display* d = XOpenDisplay(name.toLatin1().constData())) {
                XCloseDisplay(d);
                display_ = name;
                return;
            }
            QThread::msleep(50);
        }
        // The failed Xvfb is reaped before the same QProcess is reused for the next number.
        xvfb_.kill();
        xvfb_.waitForFinished(3000);
    }
}

XServer::~XServer() {
    if (xvfb_.state() != QProcess::NotRunning) {
        // terminate asks for an orderly exit; kill follows only if the server is still alive after
        // 3 s.
        xvfb_.terminate();
        if (!xvfb_.waitForFinished(3000)) {
            xvfb_.kill();
            xvfb_.waitForFinished(3000);
        }
    }
}

// The manager's readiness is judged by ownership of the WM_S0 selection. Waiting stops after 10 s,
// when openbox exits, or at once if the display cannot be opened.
WindowManager::WindowManager(const XServer& server) {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("DISPLAY"), server.display());
    wm_.setProcessEnvironment(e);
    wm_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // --sm-disable keeps openbox from contacting a session manager.
    wm_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    wm_.waitForStarted(5000);
    // openbox takes the screen before the program maps its window: it owns the WM selection then.
    Display* d = XOpenDisplay(server.display().toLatin1().constData());
    const QDeadlineTimer deadline(10000);
    if (d) {
        const Atom selection = XInternAtom(d, "WM_S0", False);
        while (!deadline.hasExpired() && running() && XGetSelectionOwner(d, selection) == None) QThread::msleep(50);
        XCloseDisplay(d);
    }
}

WindowManager::~WindowManager() {
    wm_.kill();
    wm_.waitForFinished(3000);
}

// The child is pointed at the server's display, and QT_QPA_PLATFORM and WAYLAND_DISPLAY are
// removed so the test's own environment cannot steer it elsewhere. The extra entries are applied
// last, so they override both.
RunningProgram::RunningProgram(const XServer& server, const QString& program, const QStringList& env,
                               const QStringList& args)
    : display_(server.display()) {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("DISPLAY"), display_);
    e.remove(QStringLiteral("QT_QPA_PLATFORM"));
    e.remove(QStringLiteral("WAYLAND_DISPLAY"));
    for (const QString& kv : env) {
        // Each entry is split at its first '=', so "A=b=c" sets A to "b=c". An entry with no '='
        // gives eq = -1, and the whole string becomes both key and value.
        const int eq = kv.indexOf(QLatin1Char('='));
        e.insert(kv.left(eq), kv.mid(eq + 1));
    }
    process_.setProcessEnvironment(e);
    // Merged channels let output() return stdout and stderr together.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start(program, args);
    process_.waitForStarted(10000);
    // This is a separate connection for the window queries. If it is null, they return empty
    // results.
    dpy_ = XOpenDisplay(display_.toLatin1().constData());
}

RunningProgram::~RunningProgram() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
    if (dpy_) XCloseDisplay(asDisplay(dpy_));
}

// The program's mapped top-level window among the children of w, and of their
// children: a window manager puts it inside a frame of its own.
static Window findOurs(Display* d, Window w, int depth) {
    // The search is depth first and returns the first match. Class names are compared
    // case-insensitively, and mapped windows of 100 px width or less are passed over. A depth of 2
    // from the root reaches a client inside a window manager's frame.
    Window root = 0, parent = 0, *children = nullptr, found = 0;
    unsigned int count = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &count)) return 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XClassHint hint{};
        XWindowAttributes attrs{};
        if (XGetClassHint(d, children[i], &hint)) {
            const bool ours = hint.res_class && QByteArray(hint.res_class).toLower() == "velmorin";
            if (hint.res_name) XFree(hint.res_name);
            if (hint.res_class) XFree(hint.res_class);
            if (ours && XGetWindowAttributes(d, children[i], &attrs) && attrs.map_state == IsViewable &&
                attrs.width > 100)
                found = children[i];
        }
        // Only a child that did not match is searched further down.
        if (!found && depth > 0) found = findOurs(d, children[i], depth - 1);
    }
    if (children) XFree(children);
    return found;
}

// Every mapped window of the program among the children of w and theirs.
static void collectOurs(Display* d, Window w, int depth, std::vector<Window>* out) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    // A matching window is collected and not descended into, so nested windows of the class are
    // not collected twice.
    if (!XQueryTree(d, w, &root, &parent, &children, &count)) return;
    for (unsigned int i = 0; i < count; ++i) {
        XClassHint hint{};
        XWindowAttributes attrs{};
        bool ours = false;
        if (XGetClassHint(d, children[i], &hint)) {
            ours = hint.res_class && QByteArray(hint.res_class).toLower() == "velmorin";
            if (hint.res_name) XFree(hint.res_name);
            if (hint.res_class) XFree(hint.res_class);
        }
        if (ours && XGetWindowAttributes(d, children[i], &attrs) && attrs.map_state == IsViewable)
            out->push_back(children[i]);
        else if (depth > 0) collectOurs(d, children[i], depth - 1, out);
    }
    if (children) XFree(children);
}

// WM_NAME bytes are decoded as UTF-8, whatever encoding the property declares.
static QString titleOf(Display* d, Window w) {
    XTextProperty prop{};
    if (!XGetWMName(d, w, &prop) || !prop.value) return {};
    const QString t = QString::fromUtf8(reinterpret_cast<const char*>(prop.value), int(prop.nitems));
    XFree(prop.value);
    return t;
}

// What a window manager's frame adds around w (_NET_FRAME_EXTENTS); none without one.
static QMargins extentsOf(Display* d, Window w) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom extents = XInternAtom(d, "_NET_FRAME_EXTENTS", False);
    QMargins m;
    // Format-32 property data comes back from Xlib as an array of long. The property order is
    // left, right, top, bottom, while QMargins takes left, top, right, bottom; hence v[2] and v[1]
    // are swapped.
    if (XGetWindowProperty(d, w, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        data && format == 32 && count == 4) {
        const auto* v = reinterpret_cast<const long*>(data);
        m = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));  // left, top, right, bottom
    }
    if (data) XFree(data);
    return m;
}

// Whether the grab shows a painted scene: an unpainted window is one colour.
static bool painted(const QImage& shot) {
    // Every 7th pixel is sampled in both directions, and the result is true as soon as 4 distinct
    // colours have been seen; a grab of one or two colours counts as unpainted.
    if (shot.isNull()) return false;
    QList<QRgb> seen;
    for (int y = 0; y < shot.height(); y += 7)
        for (int x = 0; x < shot.width(); x += 7)
            if (const QRgb c = shot.pixel(x, y); !seen.contains(c) && (seen << c).size() >= 4) return true;
    return false;
}

// The window is looked up again on every pass, since a frame can reparent it. window_ keeps the
// last lookup even when the wait fails.
bool RunningProgram::waitForWindow(int timeoutMs) {
    Display* d = asDisplay(dpy_);
    if (!d) return false;
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired() && running()) {
        window_ = findOurs(d, DefaultRootWindow(d), 2);
        // Mapped is not yet painted: on a busy machine the first grab can still be black.
        if (window_ && painted(grab())) return true;
        QThread::msleep(50);
    }
    return false;
}

QStringList RunningProgram::windowTitles() const {
    Display* d = asDisplay(dpy_);
    std::vector<Window> ours;
    if (d) collectOurs(d, DefaultRootWindow(d), 2, &ours);
    QStringList titles;
    for (Window w : ours) titles << titleOf(d, w);
    return titles;
}

// The first of the program's windows with that title decides the result. Its origin is translated
// to root coordinates, then the frame extents are added.
QRect RunningProgram::frameGeometryOf(const QString& title) const {
    Display* d = asDisplay(dpy_);
    std::vector<Window> ours;
    if (d) collectOurs(d, DefaultRootWindow(d), 2, &ours);
    for (Window w : ours) {
        if (titleOf(d, w) != title) continue;
        XWindowAttributes attrs{};
        if (!XGetWindowAttributes(d, w, &attrs)) return {};
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &child);
        return QRect(x, y, attrs.width, attrs.height).marginsAdded(extentsOf(d, w));
    }
    return {};
}

// Every mapped window with that title is resized. XFlush sends the requests without waiting for
// the window manager's answer.
void RunningProgram::resizeWindow(const QString& title, QSize size) const {
    Display* d = asDisplay(dpy_);
    std::vector<Window> ours;
    if (d) collectOurs(d, DefaultRootWindow(d), 2, &ours);
    for (Window w : ours)
        if (titleOf(d, w) == title) XResizeWindow(d, w, unsigned(size.width()), unsigned(size.height()));
    if (d) XFlush(d);
}

QString RunningProgram::focusedTitle() const {
    Display* d = asDisplay(dpy_);
    if (!d) return {};
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(d, &focus, &revert);
    std::vector<Window> ours;
    collectOurs(d, DefaultRootWindow(d), 2, &ours);
    // The focus may sit on a child of the window that carries the title.
    for (int up = 0; focus > PointerRoot && up < 8; ++up) {
        if (std::find(ours.begin(), ours.end(), focus) != ours.end()) return titleOf(d, focus);
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(d, focus, &root, &parent, &children, &count)) break;
        if (children) XFree(children);
        focus = parent;
    }
    return {};
}

// The do-while checks once even with a zero timeout. With mapped false, it waits for the title to
// disappear.
bool RunningProgram::waitForTitle(const QString& title, bool mapped, int timeoutMs) const {
    const QDeadlineTimer deadline(timeoutMs);
    do {
        if (windowTitles().contains(title) == mapped) return true;
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    return false;
}

bool RunningProgram::waitForFocus(const QString& title, int timeoutMs) const {
    const QDeadlineTimer deadline(timeoutMs);
    do {
        if (focusedTitle() == title) return true;
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    return false;
}

QRect RunningProgram::geometry() const {
    Display* d = asDisplay(dpy_);
    XWindowAttributes attrs{};
    // The window's origin is translated to root coordinates, because under a window manager its
    // position is relative to the frame.
    if (!window_ || !XGetWindowAttributes(d, window_, &attrs)) return {};
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(d, window_, DefaultRootWindow(d), 0, 0, &x, &y, &child);
    return QRect(x, y, attrs.width, attrs.height);
}

QMargins RunningProgram::frameExtents() const {
    if (!window_) return {};
    return extentsOf(asDisplay(dpy_), window_);
}

// Without a window manager the extents are zero and this equals geometry().
QRect RunningProgram::frameGeometry() const { return geometry().marginsAdded(frameExtents()); }

QString RunningProgram::title() const {
    Display* d = asDisplay(dpy_);
    XTextProperty prop{};
    if (!window_ || !XGetWMName(d, window_, &prop) || !prop.value) return {};
    const QString t = QString::fromUtf8(reinterpret_cast<const char*>(prop.value), int(prop.nitems));
    XFree(prop.value);
    return t;
}

// An X image as 0xRRGGBB pixels, the X image freed; null for none.
static QImage toImage(XImage* xi, QSize size) {
    if (!xi) return {};
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) img.setPixel(x, y, uint(XGetPixel(xi, x, y)) | 0xFF000000u);
    XDestroyImage(xi);
    return img;
}

// The rectangle is read from the root window, so anything covering the client area appears in the
// image.
QImage RunningProgram::grab() const {
    Display* d = asDisplay(dpy_);
    const QRect g = geometry();
    if (g.isEmpty()) return {};
    XImage* xi =
        XGetImage(d, DefaultRootWindow(d), g.x(), g.y(), unsigned(g.width()), unsigned(g.height()), AllPlanes, ZPixmap);
    return toImage(xi, g.size());
}

void RunningProgram::xdotool(const QStringList& args) const {
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("DISPLAY"), display_);
    p.setProcessEnvironment(e);
    p.start(QStringLiteral("xdotool"), args);
    p.waitForFinished(10000);
}

// x and y are relative to the client area's top-left corner. The 150 ms pause gives the program
// time to handle the click.
void RunningProgram::click(int x, int y, int button) const {
    const QRect g = geometry();
    xdotool({QStringLiteral("mousemove"), QString::number(g.x() + x), QString::number(g.y() + y),
             QStringLiteral("click"), QString::number(button)});
    QThread::msleep(150);
}

void RunningProgram::key(const QString& keys) const {
    xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30"), keys});
    QThread::msleep(150);
}

void RunningProgram::type(const QString& text) const {
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
    QThread::msleep(150);
}

// A timeout or an abnormal exit (crash, kill) returns -1; otherwise the program's own exit code is
// returned.
int RunningProgram::close(int timeoutMs) {
    Display* d = asDisplay(dpy_);
    if (window_ && d) {
        sendDeleteWindow(d, window_);
        XFlush(d);
    }
    if (!process_.waitForFinished(timeoutMs)) return -1;
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

QString RunningProgram::output() {
    // Without an event loop the pipe is only read when asked to.
    process_.waitForReadyRead(200);
    return QString::fromLocal8Bit(process_.readAll());
}

// A connection is opened and closed per call, independent of any RunningProgram.
QImage grabScreen(const QString& display) {
    Display* d = XOpenDisplay(display.toLatin1().constData());
    if (!d) return {};
    const Window root = DefaultRootWindow(d);
    XWindowAttributes attrs{};
    QImage img;
    if (XGetWindowAttributes(d, root, &attrs)) {
        img = toImage(XGetImage(d, root, 0, 0, unsigned(attrs.width), unsigned(attrs.height), AllPlanes, ZPixmap),
                      QSize(attrs.width, attrs.height));
    }
    XCloseDisplay(d);
    return img;
}

void sendKeys(const QString& display, const QStringList& args) {
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("DISPLAY"), display);
    p.setProcessEnvironment(e);
    p.start(QStringLiteral("xdotool"), args);
    p.waitForFinished(10000);
    QThread::msleep(150);
}

// A line such as "VmRSS:   12345 kB" yields "12345" after the label is cut and the rest trimmed
// and split, giving 12345. The result is -1 when the file or the line is missing, e.g. for a
// process that has ended.
long residentKiB(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}
