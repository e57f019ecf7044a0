#pragma once

// The program's one-line rights notice: the calculator window's own hint, and the line under
// the name in the about window.
inline constexpr char rightsNotice[] = "Copyright \u00a9 2026 the Paytrove developers";
