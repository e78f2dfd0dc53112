// The dialogs the document runs, behind interfaces: the application supplies the real ones,
// tests supply scripted ones.
#pragma once

#include <string>

class INewGameDialog {
public:
    virtual ~INewGameDialog() = default;
    // Shows the New Game dialog modally, preselecting g_nPreferredRating. On OK it stores the
    // chosen rating in g_nPreferredRating, sets nChoice (0 manual entry, 1 create) and returns
    // true; Cancel returns false and changes nothing.
    virtual bool Run(int& nChoice) = 0;
};

class IImportDialog {
public:
    virtual ~IImportDialog() = default;
    // Shows the Import dialog modally. On OK: nSource 1 (File:) with strFile, or 2 (Text:) with
    // strText; returns true. Cancel returns false.
    virtual bool Run(int& nSource, std::string& strText, std::string& strFile) = 0;
};

// The rating preselected in the New Game dialog, 1..7 (7 stands for "6+").
extern int g_nPreferredRating;
// True until the first new-document request of the process has been served.
extern bool g_bFirstNewDocument;
