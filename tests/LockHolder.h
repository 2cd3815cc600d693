#pragma once

#include "InstanceChannel.h"
#include "SingleInstance.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <memory>

// Another copy that holds the instance lock: the test binary itself, run as
// "--hold-lock PATH", takes the lock and listens beside it as the program
// does, and keeps both until it is ended. It is a live copy to the test.
// "--hold-lock PATH silent" never listens: a copy still starting.
namespace LockHolder {

inline int hold(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QString path = QString::fromLocal8Bit(argv[2]);
    std::unique_ptr<SingleInstance::Hold> lock;
    if (SingleInstance::take(path, lock) != InstanceLock::Acquired)
        return 1;
    InstanceChannel channel;
    const bool silent = argc > 3 && qstrcmp(argv[3], "silent") == 0;
    if (!silent && !channel.listen(SingleInstance::channelBeside(path)))
        return 1;
    std::fputs("holding\n", stdout);
    std::fflush(stdout);
    return QCoreApplication::exec();
}

// Starts the holder; answers whether it holds the lock.
[[nodiscard]] inline bool start(QProcess &holder, const QString &lockPath, bool listening = true)
{
    QStringList arguments{QStringLiteral("--hold-lock"), lockPath};
    if (!listening)
        arguments.append(QStringLiteral("silent"));
    holder.start(QCoreApplication::applicationFilePath(), arguments);
    return holder.waitForReadyRead(30000) && holder.readAll().startsWith("holding");
}

} // namespace LockHolder

// QTEST_MAIN, with the lock holder behind "--hold-lock".
#define KZ_TEST_MAIN_WITH_LOCK_HOLDER(TestClass)                                                                       \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        if (argc >= 3 && qstrcmp(argv[1], "--hold-lock") == 0)                                                         \
            return LockHolder::hold(argc, argv);                                                                       \
        QApplication application(argc, argv);                                                                          \
        TestClass test;                                                                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
