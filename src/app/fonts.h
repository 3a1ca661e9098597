#pragma once
namespace qelvan {
// Resolves the Windows font families the layouts name (隶书, 宋体) to the CJK fonts of
// this system when the real ones are missing, and makes 宋体 9 pt the default.
void installFontFallbacks();
} // namespace qelvan
