// SPDX-License-Identifier: MIT
// Drives the real program on its own Xvfb display: start, find the window,
// look at its pixels, click, close. Every wait is bounded.
#pragma once

#include <QImage>
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

// How long a real-window test waits for a window manager or the program to
// reach a state: on a machine loaded seven to one a full-screen change has
// taken over eight seconds. Only a bound; the tests wait for the state itself.
constexpr int kSettleMs = 20000;

class XServer {
public:
    // resets: as Xvfb starts by default, resetting whenever its last client leaves.
    explicit XServer(int width = 1280, int height = 800, bool resets = false);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    bool ok() const { return !display_.isEmpty(); }
    const QString& display() const { return display_; }

private:
    QProcess xvfb_;
    QString display_;
};

// A window manager (openbox) on the server's display, for as long as it lives.
class WindowManager {
public:
    explicit WindowManager(const XServer& server);
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    bool running() const { return wm_.state() == QProcess::Running; }

private:
    QProcess wm_;
};

class RunningProgram {
public:
    // Starts program on the server's display with the extra environment and arguments given.
    RunningProgram(const XServer& server, const QString& program, const QStringList& env = {},
                   const QStringList& args = {});
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // The program's top-level window once it is mapped; false after timeoutMs.
    bool waitForWindow(int timeoutMs = 40000);
    // Outer geometry of the client area on the screen.
    QRect geometry() const;
    // What the window manager's frame adds around it (_NET_FRAME_EXTENTS), and
    // the frame's outer geometry; no margins without a window manager.
    QMargins frameExtents() const;
    QRect frameGeometry() const;
    QString title() const;
    // What the screen shows of the window's client area, 0xRRGGBB per pixel.
    QImage grab() const;
    // The titles of the program's mapped windows (the main window, dialogs, panels), and where the one
    // of a title stands on the screen with its frame (empty when it is not mapped).
    QStringList windowTitles() const;
    QRect frameGeometryOf(const QString& title) const;
    // Waits until a window of the title is mapped, or is not, within the bound.
    bool waitForTitle(const QString& title, bool mapped = true, int timeoutMs = kSettleMs) const;
    // Waits until the window of the title holds the keyboard focus: mapped is not yet focused,
    // and keys sent before would go to the window behind it.
    bool waitForFocus(const QString& title, int timeoutMs = kSettleMs) const;
    // The title of the program's window that has the keyboard focus, empty for none.
    QString focusedTitle() const;
    // Asks the X server to resize the program's window of that title, as any client may.
    void resizeWindow(const QString& title, QSize size) const;
    // Clicks at a point of the client area with xdotool, and waits for it to be handled.
    void click(int x, int y, int button = 1) const;
    void key(const QString& keys) const;
    // Types text as a keyboard would, into whatever has the focus.
    void type(const QString& text) const;
    // Asks the window to close as its title bar's close button does; the exit code or -1.
    int close(int timeoutMs = 10000);
    bool running() const { return process_.state() != QProcess::NotRunning; }
    // What the program has printed so far.
    QString output();
    qint64 pid() const { return process_.processId(); }

private:
    void xdotool(const QStringList& args) const;
    QProcess process_;
    QString display_;
    void* dpy_ = nullptr;       // Display*
    unsigned long window_ = 0;  // Window
};

// The whole screen of a display, 0xRRGGBB per pixel; null when it cannot be read.
QImage grabScreen(const QString& display);
// Sends keys to whatever has the focus on a display, with xdotool.
void sendKeys(const QString& display, const QStringList& args);

// Bytes of resident memory of a process, from /proc.
long residentKiB(qint64 pid);
