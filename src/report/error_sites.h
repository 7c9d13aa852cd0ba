#pragma once
// Where each unchecked operation sits, as the run-time error report shows
// it: the segment names the module, the offset the operation.
#include "console/runtime_stop.h"

namespace Site {
inline constexpr ErrorSite ColourTableOpen{0x0001, 0x0010};
inline constexpr ErrorSite ColourTableRead{0x0001, 0x0020};
inline constexpr ErrorSite UserFileSize{0x0001, 0x0030};
inline constexpr ErrorSite UserFileRead{0x0001, 0x0040};
inline constexpr ErrorSite BulletinWrite{0x0002, 0x0010};
inline constexpr ErrorSite BulletinClose{0x0002, 0x0020};
inline constexpr ErrorSite ConfigOpen{0x0003, 0x0010};
inline constexpr ErrorSite ConfigSize{0x0003, 0x0020};
inline constexpr ErrorSite ConfigRead{0x0003, 0x0030};
inline constexpr ErrorSite ConfigWrite{0x0003, 0x0040};
inline constexpr ErrorSite ColourCodeRange{0x0004, 0x0010};
inline constexpr ErrorSite DateSettingsAlloc{0x0005, 0x0010};
inline constexpr ErrorSite OutOfMemory{0x0005, 0x0020};
}  // namespace Site
