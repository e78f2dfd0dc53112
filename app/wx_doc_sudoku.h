// The game document as the wx document manager sees it: the game's own operations, with wx's
// modified flag, file name and title kept in step.
//
// Both bases use some of the same names. On this class each name has one meaning:
// - IsModified, SetModifiedFlag, Modify: one flag; the override of IsModified serves both bases.
// - OnOpenDocument, OnSaveDocument: wx's, taking a file name; they reach the game's through
//   DoSaveDocument and CDocSuDoKu::OnOpenDocument, and the game's SetPathName keeps wx's file
//   name and title in step. (Unqualified, OnSaveDocument would name both bases' at once.)
// - UpdateAllViews(hint): the game's hints, which the view hears as an observer; wx's
//   UpdateAllViews(sender, hint), reached through a wxDocument pointer, repaints the same view.
#pragma once

#include <wx/docview.h>

#include "document/doc_sudoku.h"

class CWxDocSuDoKu : public wxDocument, public CDocSuDoKu {
public:
    CWxDocSuDoKu();

    // One flag for both sides: the game marks itself modified through wx's flag.
    bool IsModified() const override { return wxDocument::IsModified(); }
    void SetModifiedFlag(bool bModified = true) override;
    void Modify(bool bModified) override;
    // The game's path is wx's file name; an untitled game carries the default title.
    std::string GetPathName() const override;
    void SetPathName(const std::string& strPath) override;

    // The game's New Game flow; the first request of the process shows no dialog. Cancel leaves
    // the game, its name and its state as they were.
    bool OnNewDocument() override;
    void OnBusyChanged() override;
    bool OnOpenDocument(const wxString& strFile) override;
    bool OnSaveDocument(const wxString& strFile) override;
    // Save writes the file also when nothing changed since the last save.
    bool Save() override;
    bool DoSaveDocument(const wxString& strFile) override;
    bool OnSaveModified() override;
    // The document lives as long as the process: closing only asks to save.
    bool OnCloseDocument() override;

    // The game's update hints (see above).
    using CDocSuDoKu::UpdateAllViews;

private:
    void OnUndo(wxCommandEvent&);
    void OnRedo(wxCommandEvent&);
    void OnClearSolution(wxCommandEvent&);
    void OnEraseAll(wxCommandEvent&);
    void OnPreferSymmetric(wxCommandEvent&);
    void OnCheckSolvable(wxCommandEvent&);
    void OnExportHtml(wxCommandEvent&);
    void OnImport(wxCommandEvent&);
    void OnOnlineSolver(wxCommandEvent&);
    void OnUpdateUndo(wxUpdateUIEvent& event);
    void OnUpdateRedo(wxUpdateUIEvent& event);
    void OnUpdatePreferSymmetric(wxUpdateUIEvent& event);

    wxDECLARE_EVENT_TABLE();
};
