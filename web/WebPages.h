#pragma once

class Browser;
class QString;
class QUrl;

// The publisher's pages. Every page the program opens goes through open().
namespace WebPages {

// The two hosts of the publisher, kept together here and nowhere else.
QString webSiteHost();
QString helpSiteHost();

enum class Page { Home, OnlineHelp, Download, Catalogue, Donate, CoBrand, FullBrand };
QUrl address(Page page);

// Hands the page to the desktop's browser.
void open(Browser &browser, Page page);

} // namespace WebPages
