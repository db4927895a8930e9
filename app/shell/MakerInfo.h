#pragma once

// The maker's addresses, shown and opened by the about box. The install files carry the same
// web address (the build reads it from here).
inline constexpr char kMakerWebSite[] = "https://kairova.example.org";
inline constexpr char kMakerMailAddress[] = "support@kairova.example.org";
