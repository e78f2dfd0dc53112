// The desktop files and icons, compiled into the program so that it can register itself with the
// desktop for the user when it was not installed.
#pragma once

namespace resources {

// The .desktop entry as installed; its Exec line starts with "numora ".
extern const char* const g_szDesktopEntry;
// The shared-mime-info package that names .sud files.
extern const char* const g_szMimeXml;
// The program's icon and the icon of a saved game, as SVG.
extern const char* const g_szAppIconSvg;
extern const char* const g_szDocumentIconSvg;

// The names the desktop knows the program and its files by.
inline constexpr const char* APP_ID = "io.github.numora.Numora";
inline constexpr const char* MIME_TYPE = "application/x-numora-sudoku";
inline constexpr const char* DOCUMENT_ICON = "application-x-numora-sudoku";

}  // namespace resources
