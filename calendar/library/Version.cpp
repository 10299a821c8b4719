// The version compiled into the library.
#include "cncal/Version.h"

CNCAL_BEGIN_NAMESPACE

const char* LibraryVersion() noexcept {
    return CNCAL_VERSION_STRING;
}

CNCAL_END_NAMESPACE
