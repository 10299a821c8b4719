// Hands a web address to the desktop's default browser. Windows take the opener as a value so
// tests can record addresses instead of launching a browser.
#pragma once

#include <QString>
#include <functional>

namespace platform {

// Takes an address; returns false when the address could not be handed on (no browser, or the
// desktop's opener reported a failure), true otherwise.
using UrlOpener = std::function<bool(const QString& address)>;

// Opens an http or https address with the desktop's default handler; false for any other
// address and when the desktop reports that it could not open it.
bool OpenUrlInBrowser(const QString& address);

}  // namespace platform
