#include "AppIcon.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>

namespace AppIcon {

QIcon icon()
{
    // One icon for the whole run: Qt's pixmap cache keeps what each icon
    // renders, so a new icon per window would pile up copies in it. The
    // build puts every size the windows need in the resource, named by size.
    static const QIcon icon = [] {
        QIcon sizes;
        const QDir folder(QStringLiteral(":/icons"));
        const QStringList files = folder.entryList(QDir::Files);
        for (const QString &file : files) {
            const int size = QFileInfo(file).baseName().toInt();
            sizes.addFile(folder.filePath(file), QSize(size, size));
        }
        return sizes;
    }();
    return icon;
}

} // namespace AppIcon
