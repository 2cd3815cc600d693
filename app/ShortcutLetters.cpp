#include "ShortcutLetters.h"

namespace ShortcutLetters {

namespace {

// Unicode's joining types: whether a letter joins the one before it (its
// right, in Arabic) and the one after it. A join-causing character, the
// tatweel among them, joins both.
bool joinsPrevious(QChar character)
{
    const QChar::JoiningType type = character.joiningType();
    return type == QChar::Joining_Dual || type == QChar::Joining_Right || type == QChar::Joining_Causing;
}

bool joinsNext(QChar character)
{
    const QChar::JoiningType type = character.joiningType();
    return type == QChar::Joining_Dual || type == QChar::Joining_Left || type == QChar::Joining_Causing;
}

// The letter at the position in the text without its "&", skipping the
// marks that joining looks through; null past either end.
QChar neighbour(const QString &text, qsizetype from, int step)
{
    for (qsizetype at = from; at >= 0 && at < text.size(); at += step) {
        if (text.at(at).joiningType() != QChar::Joining_Transparent)
            return text.at(at);
    }
    return {};
}

bool standsAlone(const QString &text, qsizetype letter)
{
    const QChar character = text.at(letter);
    if (letter + 1 < text.size() && text.at(letter + 1).isMark())
        return false;
    const QChar before = neighbour(text, letter - 1, -1);
    const QChar after = neighbour(text, letter + 1, 1);
    const bool joinedBefore = !before.isNull() && joinsNext(before) && joinsPrevious(character);
    const bool joinedAfter = !after.isNull() && joinsNext(character) && joinsPrevious(after);
    return !joinedBefore && !joinedAfter;
}

// Where the bracketed letter goes: before a closing ellipsis or a menu
// entry's key, as the words' own end.
qsizetype endOfWords(const QString &text)
{
    qsizetype end = text.indexOf(QLatin1Char('\t'));
    if (end < 0)
        end = text.size();
    for (const QStringView ellipsis : {QStringView(u"..."), QStringView(u"\u2026")}) {
        if (QStringView(text).first(end).endsWith(ellipsis))
            return end - ellipsis.size();
    }
    return end;
}

} // namespace

QString keepWordsWhole(const QString &caption)
{
    // The first "&" before anything but another "&" marks the letter, as Qt reads it.
    qsizetype marker = -1;
    for (qsizetype at = 0; at + 1 < caption.size(); ++at) {
        if (caption.at(at) != QLatin1Char('&'))
            continue;
        if (caption.at(at + 1) != QLatin1Char('&')) {
            marker = at;
            break;
        }
        ++at; // "&&"
    }
    if (marker < 0)
        return caption;
    QString words = caption;
    words.remove(marker, 1);
    if (words.at(marker).isSurrogate() || standsAlone(words, marker))
        return caption;
    const QString bracketed = QStringLiteral(" (&") + words.at(marker) + QLatin1Char(')');
    return words.insert(endOfWords(words), bracketed);
}

} // namespace ShortcutLetters
