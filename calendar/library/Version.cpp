// The version compiled into the library.
#include "cncal/Version.h"

namespace cncal {

const char* LibraryVersion() noexcept { return CNCAL_VERSION_STRING; }

}  // namespace cncal
