// The dialogs the document runs, behind interfaces: the application supplies the real ones,
// tests supply scripted ones.
#pragma once

#include <string>
#include <utility>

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

// An import without a dialog: hands over a text as if it had been typed into the Text: box.
class CTextImport : public IImportDialog {
public:
    explicit CTextImport(std::string strText) : m_strText(std::move(strText)) {}
    bool Run(int& nSource, std::string& strText, std::string& strFile) override {
        nSource = 2;
        strText = m_strText;
        strFile.clear();
        return true;
    }

private:
    std::string m_strText;
};

// The rating preselected in the New Game dialog, 1..7 (7 stands for "6+").
extern int g_nPreferredRating;
// True until the first new-document request of the process has been served.
extern bool g_bFirstNewDocument;
