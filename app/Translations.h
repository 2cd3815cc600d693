#pragma once

#include <QStringList>

// The program in the reader's language: its own texts from the translations
// built into it, Qt's standard texts (message box buttons, edit menus) from
// Qt's own. English, and any language without a translation, loads nothing.
namespace Translations {

// Installs the program's translation for the first of the languages, in
// the order given (as QLocale::uiLanguages() lists the user's), that has
// one: for its region where there is one, else another of the same
// language. Stops at English. Replaces what an earlier call installed, and
// makes the language chosen, as the reader's region writes it, the default
// locale, English where nothing was installed, and the direction its
// language is written in (right to left for Arabic and Hebrew) the
// application's layout direction. Answers the language installed, empty for
// none.
QString install(const QStringList &languages);

// Qt's own texts in the installed language, once; nothing without one.
// Deferred until they are needed, so start-up loads one translation.
void installQtTexts();

// The languages the program has been translated into.
QStringList available();

} // namespace Translations
