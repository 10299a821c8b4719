// Hands a web address to the desktop's default browser. Windows take the opener as a value so
// tests can record addresses instead of launching a browser.
#pragma once

#include <QString>
#include <functional>

namespace platform {

using UrlOpener = std::function<void(const QString& address)>;

// Opens the address with the desktop's default handler; failures go unnoticed.
void OpenUrlInBrowser(const QString& address);

}  // namespace platform
