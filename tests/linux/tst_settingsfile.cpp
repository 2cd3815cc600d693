/*
 * Tests on Linux how QtServices reads and writes settings and takes the instance lock when their
 * paths hold something other than a plain file. initTestCase points the per-user folders into a
 * temporary home once. Before each test, init clears the settings path and recreates an owner-only
 * runtime folder. The helper prepare plants a regular file, FIFO, socket, directory or symbolic
 * link at a path and answers its lstat mode. stateOf reads that mode again later, to show the
 * thing was left as it was. The data-driven tests pair each kind with the state
 * SettingsFile::inspect should report and whether a write may go through.
 */
#include "AppInfo.h"
#include "QtServices.h"
#include "SettingsFile.h"
#include "TemporaryHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// The settings file and the instance lock on Linux, against whatever can be
// found at their paths in a temporary home: only a regular file of the
// program's own is ever read, written or replaced.
class TestSettingsFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void settingsAreTheFileQSettingsUses();
    void badSettingsFilesReadAsNothing_data();
    void badSettingsFilesReadAsNothing();
    void settingsThatCannotBeWrittenSaySo();
    void onlyARegularFileIsReadOrWritten_data();
    void onlyARegularFileIsReadOrWritten();
    void aBusyOrBrokenSettingsLockSkipsTheWrite_data();
    void aBusyOrBrokenSettingsLockSkipsTheWrite();
    void whatIsNoFileInTheLocksPlaceIsCleared_data();
    void whatIsNoFileInTheLocksPlaceIsCleared();

private:
    // Taken from SettingsFile itself, so the tests look exactly where the program looks rather
    // than at a path of their own.
    static QString settingsPath() { return SettingsFile::path(); }
    QString lockPath() const;
    // Every path the tests touch lies under this folder once useTemporaryHome has set the
    // environment; it lives as long as the test object.
    QTemporaryDir m_home;
};

void TestSettingsFile::initTestCase()
{
    // Runs before any test makes a QtServices or QSettings, so every path they build falls inside
    // the temporary home.
    QVERIFY(useTemporaryHome(m_home));
}

void TestSettingsFile::init()
{
    // QSettings settles its folder once per process, so each test starts by
    // clearing whatever the previous one left there.
    QFile::remove(settingsPath());
    // A directory may be left at the settings path itself (the directory row,
    // settingsThatCannotBeWrittenSaySo), which QFile::remove alone would not clear.
    QDir(settingsPath()).removeRecursively();
    // The runtime folder, where the instance lock lives, is emptied and remade each time with
    // owner-only permissions.
    QDir(m_home.filePath(QStringLiteral("runtime"))).removeRecursively();
    QDir().mkpath(m_home.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(m_home.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString TestSettingsFile::lockPath() const
{
    // The path where the tests expect QtServices to take the instance lock inside the runtime
    // folder.
    return m_home.filePath(QStringLiteral("runtime/KZLifePathNumber.lock"));
}

namespace {

// What a test puts where a file is expected; answers how to tell it is
// still there, unchanged.
QString prepare(const QString &kind, const QString &path)
{
    // The path in local 8-bit form, as the POSIX calls below take it.
    const QByteArray name = QFile::encodeName(path);
    // A ".target" beside the path is what the link kinds point to; any left by an earlier row goes
    // first, so a dangling link really dangles.
    const QString beside = path + QStringLiteral(".target");
    QFile::remove(beside);
    ::unlink(QFile::encodeName(beside).constData());
    if (kind == QLatin1String("regular")) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // Group A with keys B and C; onlyARegularFileIsReadOrWritten later checks that C survives
        // a write to B.
        file.write("[A]\nB=2026-01-02\nC=kept\n");
    } else if (kind == QLatin1String("oversized")) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("[A]\nB=2026-01-02\n");
        // A short valid header plus maximumSize filler bytes, so the file is larger than
        // SettingsFile::maximumSize and inspect reports Oversized.
        file.write(QByteArray(SettingsFile::maximumSize, '#'));
    } else if (kind == QLatin1String("FIFO")) {
        ::mkfifo(name.constData(), 0600);
    } else if (kind == QLatin1String("directory")) {
        QDir().mkpath(path);
    } else if (kind == QLatin1String("socket")) {
        // Binding a Unix socket leaves a socket node at the path; the descriptor is closed at
        // once, since only the node matters.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // qstrncpy stops at the size of sun_path and always ends the copy with a terminator.
        qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
        ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
        ::close(fd);
    } else if (kind == QLatin1String("link to a device")) {
        QFile::link(QStringLiteral("/dev/null"), path);
    } else if (kind == QLatin1String("link to a FIFO")) {
        ::mkfifo(QFile::encodeName(beside).constData(), 0600);
        // The FIFO at the target was made with 0600, which later reads back from lstat as "mode
        // 10600".
        QFile::link(beside, path);
    } else if (kind == QLatin1String("dangling link")) {
        QFile::link(beside, path);
    } else if (kind == QLatin1String("link to a file")) {
        QFile file(beside);
        file.open(QIODevice::WriteOnly);
        file.write("[A]\nB=2026-01-02\n");
        QFile::link(beside, path);
    } else if (kind == QLatin1String("junk") || kind == QLatin1String("empty") || kind == QLatin1String("binary")) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // "empty" writes nothing, leaving a file of length zero.
        if (kind == QLatin1String("junk"))
            file.write("not a lock\nat all\n");
        else if (kind == QLatin1String("binary"))
            file.write(QByteArray("\x00\xff\x13\x80\n\x01", 6));
    }
    struct stat info = {};
    // lstat, not stat, so a link reports its own mode rather than its target's; a kind matching no
    // branch, such as "absent", leaves nothing and answers "absent".
    if (::lstat(name.constData(), &info) != 0)
        return QStringLiteral("absent");
    // The raw st_mode in octal, file type bits included: a FIFO with 0600 gives "mode 10600".
    return QStringLiteral("mode %1").arg(info.st_mode, 0, 8);
}

// The same reading as prepare's answer, so the two strings compare directly.
QString stateOf(const QString &path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("absent");
    return QStringLiteral("mode %1").arg(info.st_mode, 0, 8);
}

} // namespace

void TestSettingsFile::settingsAreTheFileQSettingsUses()
{
    QtServices services;
    // The key "A/B" is stored as key B in group A of the file.
    QVERIFY(services.writeSetting(QStringLiteral("A/B"), QStringLiteral("2026-12-12")));
    // Written at once, as readable text.
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("B=2026-12-12"));
    // The file QSettings itself would use, so older copies read it too.
    QCOMPARE(settingsPath(), QSettings().fileName());
    // QSettings reads back the value the services wrote, so both see the same content.
    QCOMPARE(QSettings().value(QStringLiteral("A/B")).toString(), QStringLiteral("2026-12-12"));
}

void TestSettingsFile::badSettingsFilesReadAsNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    // Content that must not be taken as a stored value: unparseable bytes, a value in QSettings'
    // @Variant form, and a comma-separated list.
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe[[[\x01=\n\x02", 10);
    QTest::newRow("stored as a binary date") << QByteArray("[A]\nB=@Variant(\\0\\0\\0\\xe\\0%\\x8a\\x9b)\n");
    QTest::newRow("a list") << QByteArray("[A]\nB=1, 2\n");
}

void TestSettingsFile::badSettingsFilesReadAsNothing()
{
    QFETCH(QByteArray, content);
    QDir().mkpath(QFileInfo(settingsPath()).absolutePath());
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    QtServices services;
    // Unusable content reads as no value, yet the write afterwards succeeds and a read then finds
    // it.
    QVERIFY(!services.readSetting(QStringLiteral("A/B")));
    QVERIFY(services.writeSetting(QStringLiteral("A/B"), QStringLiteral("2026-12-12")));
    QCOMPARE(services.readSetting(QStringLiteral("A/B")), std::optional<QString>(QStringLiteral("2026-12-12")));
}

void TestSettingsFile::settingsThatCannotBeWrittenSaySo()
{
    // A folder where the file should be: neither readable nor writable, even for root.
    QVERIFY(QDir().mkpath(settingsPath()));
    QtServices services;
    QVERIFY(!services.readSetting(QStringLiteral("A/B")));
    QVERIFY(!services.writeSetting(QStringLiteral("A/B"), QStringLiteral("2026-12-12")));
}

void TestSettingsFile::onlyARegularFileIsReadOrWritten_data()
{
    QTest::addColumn<QString>("kind");
    // Compared as int, the enum cast on both sides.
    QTest::addColumn<int>("state");      // SettingsFile::State
    QTest::addColumn<QString>("stored"); // null: nothing usable is stored
    QTest::addColumn<bool>("written");

    using SettingsFile::State;
    // "absent" matches no branch in prepare, so nothing is made at the path.
    QTest::newRow("nothing") << "absent" << int(State::Absent) << QString() << true;
    QTest::newRow("settings file") << "regular" << int(State::Usable) << "2026-01-02" << true;
    QTest::newRow("link to a settings file") << "link to a file" << int(State::Usable) << "2026-01-02" << true;
    QTest::newRow("larger than any settings file") << "oversized" << int(State::Oversized) << QString() << true;
    // Each of these reads as nothing and refuses the write, even when the link's target exists.
    QTest::newRow("FIFO") << "FIFO" << int(State::NotAFile) << QString() << false;
    QTest::newRow("socket") << "socket" << int(State::NotAFile) << QString() << false;
    QTest::newRow("directory") << "directory" << int(State::NotAFile) << QString() << false;
    QTest::newRow("link to a device") << "link to a device" << int(State::NotAFile) << QString() << false;
    QTest::newRow("link to a FIFO") << "link to a FIFO" << int(State::NotAFile) << QString() << false;
    QTest::newRow("dangling link") << "dangling link" << int(State::NotAFile) << QString() << false;
}

void TestSettingsFile::onlyARegularFileIsReadOrWritten()
{
    QFETCH(QString, kind);
    QFETCH(int, state);
    QFETCH(QString, stored);
    QFETCH(bool, written);

    QDir().mkpath(QFileInfo(settingsPath()).absolutePath());
    // The mode before the services run, to compare with afterwards.
    const QString before = prepare(kind, settingsPath());
    QCOMPARE(int(SettingsFile::inspect(settingsPath())), state);

    QtServices services;
    // A null stored value means no reading is expected at all.
    QCOMPARE(services.readSetting(QStringLiteral("A/B")), stored.isNull() ? std::nullopt : std::optional(stored));
    QCOMPARE(services.writeSetting(QStringLiteral("A/B"), QStringLiteral("2026-12-12")), written);
    if (written) {
        QCOMPARE(services.readSetting(QStringLiteral("A/B")), std::optional(QStringLiteral("2026-12-12")));
        // The filler of the oversized row is not carried into the rewritten file.
        QVERIFY(QFileInfo(settingsPath()).size() < SettingsFile::maximumSize);
        // What else the file held is kept, and a link stays a link.
        if (kind == QLatin1String("regular"))
            QCOMPARE(services.readSetting(QStringLiteral("A/C")), std::optional(QStringLiteral("kept")));
        // A link still has the same lstat mode after the write, so the write went through the link
        // rather than replacing it with a file.
        if (kind.startsWith(QLatin1String("link")))
            QCOMPARE(stateOf(settingsPath()), before);
    } else {
        // A refused write leaves the path as it was and creates nothing at the link target: only
        // the planted FIFO is there, and for the dangling link nothing.
        QCOMPARE(stateOf(settingsPath()), before);
        QCOMPARE(stateOf(settingsPath() + QStringLiteral(".target")),
                 kind == QLatin1String("link to a FIFO") ? QStringLiteral("mode 10600") : QStringLiteral("absent"));
    }
    // init clears only the settings path, so the target is removed here for the next row.
    QFile::remove(settingsPath() + QStringLiteral(".target"));
}

void TestSettingsFile::aBusyOrBrokenSettingsLockSkipsTheWrite_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("directory") << "directory";
    QTest::newRow("FIFO") << "FIFO";
    // A freshly written file of junk in the lock's place, which the write also declines to take
    // over.
    QTest::newRow("junk, just made") << "junk";
}

void TestSettingsFile::aBusyOrBrokenSettingsLockSkipsTheWrite()
{
    QFETCH(QString, kind);
    QDir().mkpath(QFileInfo(settingsPath()).absolutePath());
    prepare(QStringLiteral("regular"), settingsPath());
    // The lock file beside the settings file, at its path plus ".lock".
    const QString lock = settingsPath() + QStringLiteral(".lock");
    const QString before = prepare(kind, lock);

    QtServices services;
    // Reading never waits on the lock; writing gives up and says so.
    QCOMPARE(services.readSetting(QStringLiteral("A/B")), std::optional(QStringLiteral("2026-01-02")));
    QVERIFY(!services.writeSetting(QStringLiteral("A/B"), QStringLiteral("2026-12-12")));
    QCOMPARE(services.readSetting(QStringLiteral("A/B")), std::optional(QStringLiteral("2026-01-02")));
    // The lock's place is untouched: the write neither removed nor replaced it.
    QCOMPARE(stateOf(lock), before);
    // Both removals, since the row may have left a directory or a file.
    QDir(lock).removeRecursively();
    QFile::remove(lock);
}

void TestSettingsFile::whatIsNoFileInTheLocksPlaceIsCleared_data()
{
    QTest::addColumn<QString>("kind");
    // Three kinds of thing that are no regular file, planted where the instance lock goes.
    for (const char *kind : {"dangling link", "FIFO", "socket"})
        QTest::newRow(kind) << kind;
}

void TestSettingsFile::whatIsNoFileInTheLocksPlaceIsCleared()
{
    QFETCH(QString, kind);
    prepare(kind, lockPath());
    {
        QtServices services;
        // Taken despite what was planted there.
        QCOMPARE(services.lockSingleInstance(), InstanceLock::Acquired);
        // A plain file in its place now, and held: another start is refused.
        QVERIFY(QFileInfo(lockPath()).isFile() && !QFileInfo(lockPath()).isSymLink());
        // A second QtServices while the first still lives is refused.
        QCOMPARE(QtServices().lockSingleInstance(), InstanceLock::HeldElsewhere);
    }
    // Released with its holder.
    QCOMPARE(QtServices().lockSingleInstance(), InstanceLock::Acquired);
    QFile::remove(lockPath());
    QFile::remove(lockPath() + QStringLiteral(".target"));
}

QTEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
