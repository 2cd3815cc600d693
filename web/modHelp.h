#pragma once

class QString;
class QUrl;
class Services;

// The publisher's pages, one routine per page. Every page opening of the
// program goes through OpenInBrowser.
namespace modHelp {

// The two hosts of the publisher, kept together here and nowhere else.
QString webSiteHost();
QString helpSiteHost();

enum class Page { Home, OnlineHelp, Download, Catalogue, Donate, CoBrand, FullBrand };
QUrl pageAddress(Page page);

void OpenInBrowser(Services &services, const QUrl &address);

void OpenHomePage(Services &services);
void OpenOnlineHelp(Services &services);
void OpenDownloadPage(Services &services);
void OpenCataloguePage(Services &services);
void OpenDonatePage(Services &services);
void OpenCoBrandPage(Services &services);
void OpenFullBrandPage(Services &services);

} // namespace modHelp
