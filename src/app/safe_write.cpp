// SPDX-License-Identifier: MIT
#include "app/safe_write.h"

#include "app/file_name_math.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#ifdef Q_OS_WIN
#include "app/file_checks_windows.h"
#else
#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// QSaveFile writes to the name followed by ".XXXXXX".
constexpr qsizetype kTemporarySuffix = 7;

#ifdef Q_OS_WIN
// The suffix is fixed to the seven characters of ".XXXXXX" that the Windows check is given.
bool temporaryNameTooLong(const QString& path) { return ::temporaryNameTooLong(path, kTemporarySuffix); }
#else
// A path that does not exist yet, or that stat cannot read, passes: the save itself then decides.
bool isOtherThanAFile(const QString& path) {
    struct stat st {};
    // stat follows every link: what would really be replaced.
    if (stat(QFile::encodeName(path).constData(), &st) != 0) return false;
    return !S_ISREG(st.st_mode);
}

bool temporaryNameTooLong(const QString& path) {
    const QFileInfo file(path);
    // The limit of the folder's file system, NAME_MAX when pathconf gives none. It is compared in
    // bytes of the file encoding, so with 255 a name of 249 bytes is refused, 249 plus 7 being
    // 256.
    long most = pathconf(QFile::encodeName(file.absolutePath()).constData(), _PC_NAME_MAX);
    if (most <= 0) most = NAME_MAX;
    return QFile::encodeName(file.fileName()).size() + kTemporarySuffix > most;
}
#endif

}  // namespace

SaveResult saveAtomically(const QString& path, const QByteArray& data) {
    // Both checks run before QSaveFile opens, so a refused save creates no temporary.
    if (isOtherThanAFile(path)) return {SaveOutcome::NotRegular, {}};
    if (temporaryNameTooLong(path)) return {SaveOutcome::NameTooLong, {}};
    QSaveFile file(path);
    const QString folder = QFileInfo(path).absolutePath();
    // Unbuffered: a buffered write reports success, and the flush that fails
    // inside commit() goes unreported in Qt 6.4, which would rename a cut copy
    // over the old file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QFileInfo dir(folder);
        // Folder shut only for an existing folder without write permission; a missing folder stays
        // Failed.
        const bool shut = dir.isDir() && !dir.isWritable();
        return {shut ? SaveOutcome::FolderShut : SaveOutcome::Failed, file.errorString()};
    }
    // A short write, a failed flush or a latched error each stop before commit, so the old file is
    // not replaced; commit is what renames the temporary over it.
    if (file.write(data) == data.size() && file.flush() && file.error() == QFileDevice::NoError && file.commit())
        return {};
    const QString detail = file.errorString();
    // Disk full only when the free space is known (not negative) and below the whole data, as with
    // 10 MB to save and 4 MB free.
    const qint64 room = QStorageInfo(folder).bytesAvailable();
    return {room >= 0 && room < data.size() ? SaveOutcome::DiskFull : SaveOutcome::Failed, detail};
}

QString saveFailureText(const SaveResult& result, const QString& path) {
    const QFileInfo file(path);
    // Name cut to 60 characters, folder to 100, both escaped.
    const QString name = shownFileName(file.fileName());
    const QString folder = shownFolder(file.absolutePath());
    QString text;
    switch (result.outcome) {
    case SaveOutcome::Saved: return {};
    case SaveOutcome::NotRegular:
        text = QCoreApplication::translate("Export",
                                           "Il file «%1» non è stato salvato: nella cartella «%2» quel nome è un "
                                           "dispositivo, una FIFO, un socket o una cartella, non un file ordinario.")
                   .arg(name, folder);
        break;
    case SaveOutcome::NameTooLong:
        text = QCoreApplication::translate("Export", "Il file «%1» non è stato salvato: il nome è troppo lungo.")
                   .arg(name);
        break;
    case SaveOutcome::FolderShut:
        text = QCoreApplication::translate("Export",
                                           "Il file «%1» non è stato salvato: nella cartella «%2» non si può scrivere.")
                   .arg(name, folder);
        break;
    case SaveOutcome::DiskFull:
        text = QCoreApplication::translate("Export", "Il file «%1» non è stato salvato: il disco è pieno.").arg(name);
        break;
    case SaveOutcome::Failed:
        // The system's detail is escaped and cut like a name.
        text = QCoreApplication::translate("Export", "Il file «%1» non è stato salvato (%2).")
                   .arg(name, shownFileName(result.detail));
        break;
    }
    // Every failure gets the same second line; Saved returned empty above.
    return text + QLatin1Char('\n') +
           QCoreApplication::translate(
               "Export",
               "Un file con lo stesso nome, se c'era, è rimasto com'era. Scegliere un'altra cartella o liberare "
               "spazio e riprovare.");
}
