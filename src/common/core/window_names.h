#pragma once
// The object names of the program's windows, in one place: windows show one another by
// these constants, never by a spelled-out name. A name that no window answers to is a
// programming error (Windows::show throws std::logic_error). The reference-table viewers
// take their names from their pages' data.
namespace qelvan::names {

inline constexpr const char* mainMenu = "Form1";
inline constexpr const char* about = "frmAbout";
inline constexpr const char* backwater = "Form2";
inline constexpr const char* bridgeWave = "Form3";
inline constexpr const char* trapezoid = "Form4";
inline constexpr const char* scourChooser = "Form5";
inline constexpr const char* railwayScour = "Form6";
inline constexpr const char* highwayScour = "Form12";
inline constexpr const char* leveeScour = "Form19";
inline constexpr const char* dischargeSplit = "Form20";
inline constexpr const char* allowableVelocity = "Form21";
inline constexpr const char* naturalSection = "jyl";
inline constexpr const char* ratingTable = "swll"; // the rating table opened from jyl
inline constexpr const char* floodplainSection = "Tcjyl";
inline constexpr const char* weir = "ylzhF";
inline constexpr const char* waveRunup = "浪高";
inline constexpr const char* manual = "frmHelp";
inline constexpr const char* sectionEditor = "dmbj";     // 断面编辑
inline constexpr const char* projectInfo = "frmProject"; // the project's data

} // namespace qelvan::names
