// Settings handed to the document by whoever creates it.
#pragma once

#include <string>

struct CDocSettings {
    // Scheme and host of the program's web site, no trailing '/'.
    std::string strSite = "http://www.example.com";
    // The code that unlocks the developer menu when typed into the board.
    std::string strUnlockCode = "QELVANTOR";

    std::string HomeAddress() const { return strSite + "/"; }
    // The host name alone, as the link banner, the About button and the printed page show it.
    std::string HostName() const;
};

// Checks a site address: "http://" or "https://", a host name and an optional ":port"; one
// trailing "/" is dropped. On success strSite holds the address as CDocSettings keeps it.
bool ParseSiteAddress(const std::string& strUrl, std::string& strSite);

// The version word that every web address carries.
extern const char* const g_szWebVersion;
