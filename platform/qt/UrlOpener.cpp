#include "platform/qt/UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

bool OpenUrlInBrowser(const QString& address) {
    // Only web addresses: the address is built from a constant, but nothing else may be launched.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace platform
