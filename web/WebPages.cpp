/*
 * Builds each of the publisher's page addresses from one of two hosts and a fixed path, and hands
 * it to a Browser. address() has no side effects, so open() is the only step that reaches the
 * desktop.
 */
#include "WebPages.h"

#include "Browser.h"

#include <QString>
#include <QUrl>

namespace WebPages {

QString webSiteHost()
{
    return QStringLiteral("www.kzsoftworks.example");
}

QString helpSiteHost()
{
    return QStringLiteral("help.kzsoftworks.example");
}

QUrl address(Page page)
{
    const QString web = QStringLiteral("https://") + webSiteHost();
    const QString help = QStringLiteral("https://") + helpSiteHost();
    const QString folder = QStringLiteral("/kz-free-life-path-number/");
    // Program pages share one folder on the web host, and donation and branding pages sit on the
    // help host.
    switch (page) {
    case Page::Home:
        return QUrl(web); // the bare host, no slash after it
    case Page::OnlineHelp:
        return QUrl(web + folder + QStringLiteral("kz-free-life-path-number-help.html"));
    case Page::Download:
        return QUrl(web + folder + QStringLiteral("download-kz-free-life-path-number.html"));
    case Page::Catalogue:
        return QUrl(web + QStringLiteral("/zelvora"));
    case Page::Donate:
        return QUrl(help + QStringLiteral("/donate.html"));
    case Page::CoBrand:
        return QUrl(help + QStringLiteral("/co-brand.html"));
    case Page::FullBrand:
        return QUrl(help + QStringLiteral("/fully-branded.html"));
    }
    // Only a Page value outside the enum gets here, and it yields an empty QUrl.
    return {};
}

void open(Browser &browser, Page page)
{
    browser.openUrl(address(page));
}

} // namespace WebPages
