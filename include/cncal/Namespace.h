// How the library's headers open its namespace.
//
// Everything public lives in cncal::v0, an inline namespace: programs write cncal::SolarToLunar,
// and their objects name cncal::v0::SolarToLunar, so that an incompatible later version can
// come as cncal::v1 beside it and a program built against one never runs against the other.
// The library's own code is compiled with hidden symbols; this namespace alone is visible
// outside it. 0.x releases keep the v0 interface and its objects' layout; a release that
// cannot comes with cncal::v1 and a new major version (soname).
#pragma once

#define CNCAL_BEGIN_NAMESPACE \
    namespace cncal {         \
    inline namespace [[gnu::visibility("default")]] v0 {
#define CNCAL_END_NAMESPACE \
    }                       \
    }
