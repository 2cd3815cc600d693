#pragma once

#include <QDate>
#include <QString>

#include <memory>

class QTextDocument;

// The reading as it goes on paper.
namespace PrintedReading {

// What the printed page shows, every text as the reader sees it.
struct Values {
    QString programName;
    QString name;      // as typed
    QString birthDate; // in the reader's language and date order
    int number = 0;
    QString heading;
    QString generalParagraph;
    QString numberParagraph;
};

// The values of a reading: the program's title, the name as typed, the date
// of birth in the reader's long date format, the number and its texts.
Values values(int number, const QString &name, QDate birthDate);

// The reading typeset with the program's fonts at a size for reading. Its
// pages are not fixed yet: they follow from the paper it is printed on.
// Every value goes in as plain text, never as markup.
std::unique_ptr<QTextDocument> document(const Values &values);

} // namespace PrintedReading
