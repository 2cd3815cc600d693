/*
 * Builds the addresses of the publisher's pages over plain http from two hosts and fixed paths,
 * and opens them through Services. pageAddress() only builds an address. OpenInBrowser() is the
 * one call here that reaches Services, and each Open...Page routine pairs it with one Page value.
 */
#include "modHelp.h"

#include "Services.h"

#include <QString>
#include <QUrl>

namespace modHelp {

QString webSiteHost()
{
    return QStringLiteral("www.kzsoftworks.example");
}

QString helpSiteHost()
{
    return QStringLiteral("help.kzsoftworks.example");
}

QUrl pageAddress(Page page)
{
    // Each address is a plain string join, so a host with a scheme or a trailing slash would come
    // out doubled in every page.
    const QString web = QStringLiteral("http://") + webSiteHost();
    const QString help = QStringLiteral("http://") + helpSiteHost();
    const QString folder = QStringLiteral("/kz-free-life-path-number/");
    switch (page) {
    case Page::Home:
        return QUrl(web);  // the bare host, no slash after it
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

void OpenInBrowser(Services &services, const QUrl &address)
{
    services.openUrl(address);
}

// Each routine opens one fixed page and returns nothing, so the caller learns nothing of the
// outcome.
void OpenHomePage(Services &services) { OpenInBrowser(services, pageAddress(Page::Home)); }
void OpenOnlineHelp(Services &services) { OpenInBrowser(services, pageAddress(Page::OnlineHelp)); }
void OpenDownloadPage(Services &services) { OpenInBrowser(services, pageAddress(Page::Download)); }
void OpenCataloguePage(Services &services) { OpenInBrowser(services, pageAddress(Page::Catalogue)); }
void OpenDonatePage(Services &services) { OpenInBrowser(services, pageAddress(Page::Donate)); }
void OpenCoBrandPage(Services &services) { OpenInBrowser(services, pageAddress(Page::CoBrand)); }
void OpenFullBrandPage(Services &services) { OpenInBrowser(services, pageAddress(Page::FullBrand)); }

} // namespace modHelp
