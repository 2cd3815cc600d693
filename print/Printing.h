#pragma once

#include <QtGlobal>

class QTextDocument;
class QWidget;

enum class PrintOutcome { Printed, Cancelled, Failed };

// Printing a document, as a window asks for it.
class Printing
{
public:
    Q_DISABLE_COPY_MOVE(Printing)
    virtual ~Printing() = default;

    // Asks in the platform's print dialog where and how to print; on OK
    // prints the document, laid out for the paper chosen. Cancel prints
    // nothing. Answers Failed when the printer could not be written to, or
    // printing could not be had at all.
    virtual PrintOutcome print(QWidget *parent, const QTextDocument &document) = 0;

protected:
    Printing() = default;
};
