#pragma once

#include "Printing.h"

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

class QUrl;

// What differs between the platforms the program runs on. Each seam has one
// file per platform, in linux/ and windows/ beside this header; the build
// chooses the folder.
namespace Platform {

// Display.cpp: whether a graphical display may be reached at all, decided
// before Qt is asked to open one.
bool displayMayBeReachable();
// The package of the system that brings a Qt platform plugin by that name,
// or null where the platform has no such thing or the name is unknown.
const char *packageOfPlatformPlugin(const QByteArray &plugin);

// Terminal.cpp: makes what the program writes to its standard output and
// error reach the terminal it was started from, where the platform does not
// connect a graphical program to one by itself; called only when there is
// something to write.
void attachToTerminal();

// Settings.cpp: the per-user settings store. Reading answers nullopt for a
// missing, unreadable or mistyped value, and never blocks; writing answers
// whether the value reached the store.
std::optional<QString> readSetting(const QString &key);
bool writeSetting(const QString &key, const QString &value);

// Instance.cpp: where the per-user instance lock lives (empty where there
// is no such place); and clearing its place of anything that is not a plain
// file (answers whether a plain file or nothing is left there).
QString instanceLockFolder();
bool clearLockPlace(const QString &path);

// Where a second start reaches the running copy (InstanceChannel): the
// local server's name for a socket at that path beside the lock, reachable
// by this user alone.
QString instanceChannelName(const QString &pathBesideLock);
// Lets the running copy, asked by this second start, put its window in
// front, where the platform lets only the program in front do that.
void allowRunningCopyToComeForward();

// Activation.cpp: where the desktop lets a window come forward only with a
// token from the window the user last pressed a key or button in (Wayland),
// keeping one: from the call on, each such press in the program's windows
// asks for a token, while the window pressed in is still shown. Elsewhere
// these do nothing and no token is given.
void keepActivationTokens();
// The token asked for at the last press, once: empty where none was given,
// and after it has been taken.
QByteArray takeActivationToken();
// Lets the next window of this process that asks to come forward do so
// with a token that another process was given.
void useActivationToken(const QByteArray &token);

// Browser.cpp: the longest address, in encoded characters, that the desktop
// can hand to the browser; and handing an address to the desktop's browser
// without waiting for it. Where the platform tells that no browser could be
// started, failed is called, at most once, perhaps later.
qsizetype longestAddress();
void openUrl(const QUrl &url, const std::function<void()> &failed);

// Printing.cpp: the print dialog and the printing of the document
// (PrintedPages::askAndPrint). Linux loads it, on the first print, from the
// printing module installed beside the program; where that cannot be
// loaded, it says why in the log and answers Failed.
PrintOutcome print(QWidget *parent, const QTextDocument &document);

// Licences.cpp: the file that tells the user the program's terms and the
// licences of what it is linked with, where the program is installed.
QString licencesFile();

// TitleFont.cpp: the font the desktop's title bars are drawn in, as the
// desktop tells it; nullopt where it tells none the program can read. Read
// anew on each call, so a font changed meanwhile counts.
std::optional<QFont> titleBarFont();

} // namespace Platform
