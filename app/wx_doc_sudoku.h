// The game document as the wx document manager sees it: a wx document holding the game, with
// wx's modified flag, file name and title kept in step through the game's hooks.
#pragma once

#include <wx/docview.h>

#include "document/doc_sudoku.h"
#include "view/game_holder.h"

class CWxDocSuDoKu : public wxDocument, public IGameHolder, private IDocHooks {
public:
    CWxDocSuDoKu();

    CDocSuDoKu& Game() override { return m_game; }
    const CDocSuDoKu& Game() const { return m_game; }

    // One flag, the game's: wx's own follows it through the hooks.
    bool IsModified() const override { return m_game.IsModified(); }
    void Modify(bool bModified) override;

    // The game's New Game flow; the first request of the process shows no dialog. Cancel leaves
    // the game, its name and its state as they were.
    bool OnNewDocument() override;
    bool OnOpenDocument(const wxString& strFile) override;
    // Save writes the file also when nothing changed since the last save.
    bool Save() override;
    bool DoSaveDocument(const wxString& strFile) override;
    bool OnSaveModified() override;
    // The document lives as long as the process: closing only asks to save.
    bool OnCloseDocument() override;

private:
    // The game's hooks: wx's flag follows the game's; the game's path is wx's file name, and an
    // untitled game carries the default title.
    void OnModifiedChanged(bool bModified) override;
    void OnPathNameChanged(const std::string& strPath) override;
    // The application pushes the held tools' state.
    void OnBusyChanged() override;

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

    CDocSuDoKu m_game;

    wxDECLARE_EVENT_TABLE();
};
