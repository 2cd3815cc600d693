#pragma once

#include <QString>

// Qt underlines a caption's shortcut letter by drawing it apart from its
// neighbours, which cuts a joined script's word in two (Arabic "&ملف" shows
// its first letter alone) and parts a letter from the marks on it.
namespace ShortcutLetters {

// The caption as given where its shortcut letter joins nothing and carries
// no mark; otherwise the words unmarked and the same letter in brackets
// after them ("ملف (&م)"), as Chinese and Japanese write shortcuts, so the
// key stays the same. "&&" is a plain "&" and stays.
QString keepWordsWhole(const QString &caption);

} // namespace ShortcutLetters
