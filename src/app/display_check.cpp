// SPDX-License-Identifier: MIT
#include "app/display_check.h"

#include "app/language.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QSettings>
#include <QStringList>
#include <QTranslator>

#include <X11/Xlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

const char kName[] = "velmorin";

// A value from outside, fit to be echoed in one line.
QString shown(const QString& value) {
    QString s = value.left(60);
    for (QChar& c : s)
        if (!c.isPrint()) c = QLatin1Char('?');
    return s;
}

// The value of Qt's own option (-name value, or --name value) as Qt reads it.
QString qtOption(int argc, char** argv, const char* name) {
    QString value;
    for (int i = 1; i + 1 < argc; ++i) {
        const char* a = argv[i];
        if (a[0] == '-' && a[1] == '-') ++a;
        if (a[0] == '-' && std::strcmp(a + 1, name) == 0) value = QString::fromLocal8Bit(argv[++i]);
    }
    return value;
}

// The platforms to try, in Qt's order: the ones named (named is set), or the
// desktop's. Qt itself tries Wayland first only in a Wayland session outside
// GNOME; a WAYLAND_DISPLAY alone comes after X11.
QStringList candidates(int argc, char** argv, bool* named) {
    QString given = qtOption(argc, argv, "platform");
    if (given.isEmpty()) given = qEnvironmentVariable("QT_QPA_PLATFORM");
    *named = !given.isEmpty();  // set but empty is unset, as Qt reads it
    if (*named) return given.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const bool waylandSession = qgetenv("XDG_SESSION_TYPE") == "wayland" &&
                                !qgetenv("XDG_CURRENT_DESKTOP").toLower().contains("gnome") &&
                                !qgetenv("XDG_SESSION_DESKTOP").toLower().contains("gnome");
    const bool wayland = waylandSession || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    const bool x11 = qEnvironmentVariableIsSet("DISPLAY") || !wayland;
    QStringList found;
    if (waylandSession) found << QStringLiteral("wayland");
    if (x11) found << QStringLiteral("xcb");
    if (wayland && !waylandSession) found << QStringLiteral("wayland");
    return found;
}

// The folder of the running program, where Qt looks for qt.conf and plugins.
QString programDir() { return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath(); }

// Qt's plugin folder as Qt will read it once the application object exists:
// a qt.conf beside the program names it, relative to its prefix, and the
// prefix relative to the program's folder. Before that object exists
// QLibraryInfo reads no such file.
QString pluginsPath(const QString& dir) {
    const QString conf = QDir(dir).filePath(QStringLiteral("qt.conf"));
    if (dir.isEmpty() || !QFileInfo(conf).isFile()) return QLibraryInfo::path(QLibraryInfo::PluginsPath);
    QSettings settings(conf, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Paths"));
    const QString prefix =
        QDir(dir).absoluteFilePath(settings.value(QStringLiteral("Prefix"), QStringLiteral(".")).toString());
    return QDir(prefix).absoluteFilePath(
        settings.value(QStringLiteral("Plugins"), QStringLiteral("plugins")).toString());
}

// Keys of the installed platform plugins, read from their metadata without loading them.
QStringList installedPlatforms() {
    QStringList dirs = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    QStringList roots = qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const QString dir = programDir();
    roots << pluginsPath(dir);
    if (!dir.isEmpty()) roots << dir;
    for (const QString& root : roots) dirs << root + QStringLiteral("/platforms");
    QStringList keys;
    for (const QString& dir : dirs) {
        for (const QString& file : QDir(dir).entryList(QDir::Files)) {
            const QJsonObject meta = QPluginLoader(QDir(dir).filePath(file)).metaData();
            for (const auto key :
                 meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray())
                if (!keys.contains(key.toString(), Qt::CaseInsensitive)) keys << key.toString();
        }
    }
    return keys;
}

bool xDisplayOpens(const QString& name, std::shared_ptr<void>* keepOpen) {
    Display* d = XOpenDisplay(name.toLocal8Bit().constData());
    if (!d) return false;
    if (keepOpen) *keepOpen = std::shared_ptr<void>(d, [](void* p) { XCloseDisplay(static_cast<Display*>(p)); });
    else XCloseDisplay(d);
    return true;
}

bool waylandSocketAnswers(const QString& name) {
    const QString path =
        name.startsWith(QLatin1Char('/')) ? name : qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/') + name;
    const QByteArray bytes = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (!path.startsWith(QLatin1Char('/')) || size_t(bytes.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

bool isWayland(const QString& key) { return key.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive); }

// Why the platform cannot start, in the language of texts, or nothing when it can.
QString problem(const QString& platform, bool named, int argc, char** argv, const QStringList& installed,
                const QTranslator& texts, std::shared_ptr<void>* keepOpen) {
    const QString key = platform.section(QLatin1Char(':'), 0, 0);
    const QString name = QLatin1String(kName);
    const auto say = [&texts](const char* source) { return programText(texts, "Display", source); };
    if (!installed.contains(key, Qt::CaseInsensitive)) {
        // The desktop's Wayland, or a Wayland asked for, without Debian's package of Qt's plugin.
        if (isWayland(key) && !named)
            return say(QT_TRANSLATE_NOOP("Display",
                                         "%1: per aprire la finestra su Wayland manca il pacchetto qt6-wayland; "
                                         "installarlo (sudo apt install qt6-wayland) o avviare una sessione X11"))
                .arg(name);
        if (isWayland(key))
            return say(QT_TRANSLATE_NOOP("Display",
                                         "%1: Qt non ha la piattaforma '%2' (QT_QPA_PLATFORM): manca il pacchetto "
                                         "qt6-wayland; installarlo (sudo apt install qt6-wayland) o togliere "
                                         "QT_QPA_PLATFORM"))
                .arg(name, shown(key));
        return say(QT_TRANSLATE_NOOP("Display",
                                     "%1: Qt non ha la piattaforma '%2' (QT_QPA_PLATFORM); quelle installate: %3"))
            .arg(name, shown(key), installed.join(QStringLiteral(", ")));
    }
    QString display;
    bool reached = true;
    if (key.compare(QLatin1String("xcb"), Qt::CaseInsensitive) == 0) {
        display = qtOption(argc, argv, "display");
        if (display.isEmpty()) display = qEnvironmentVariable("DISPLAY");
        reached = !display.isEmpty() && xDisplayOpens(display, keepOpen);
    } else if (isWayland(key)) {
        display = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
        reached = waylandSocketAnswers(display);
    }
    if (reached) return {};
    if (display.isEmpty())
        return say(QT_TRANSLATE_NOOP("Display",
                                     "%1: nessuno schermo su cui aprire la finestra (DISPLAY non è impostato); "
                                     "avviarlo da una sessione grafica, o senza schermo con: "
                                     "xvfb-run -s '-screen 0 1280x800x24' %1"))
            .arg(name);
    return say(QT_TRANSLATE_NOOP("Display",
                                 "%1: lo schermo '%2' non risponde; avviarlo da una sessione grafica, o senza schermo "
                                 "con: xvfb-run -s '-screen 0 1280x800x24' %1"))
        .arg(name, shown(display));
}

}  // namespace

bool displayAvailable(int argc, char** argv, const QString& language, std::shared_ptr<void>* keepOpen,
                      QString* platform) {
    const QStringList installed = installedPlatforms();
    QTranslator texts;
    loadProgramTexts(texts, language);
    bool named = false;
    const QStringList tried = candidates(argc, argv, &named);
    QString first;
    if (named && tried.isEmpty())
        first = programText(texts, "Display",
                            QT_TRANSLATE_NOOP("Display",
                                              "%1: QT_QPA_PLATFORM='%2' non nomina una piattaforma; "
                                              "quelle installate: %3"))
                    .arg(QLatin1String(kName), shown(qEnvironmentVariable("QT_QPA_PLATFORM")),
                         installed.join(QStringLiteral(", ")));
    for (const QString& candidate : tried) {
        const QString why = problem(candidate, named, argc, argv, installed, texts, keepOpen);
        if (why.isEmpty()) {
            if (platform) *platform = candidate;
            return true;
        }
        if (first.isEmpty()) first = why;
    }
    if (first.isEmpty()) return true;  // nothing to try: Qt's own default
    std::fputs((first + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    return false;
}
