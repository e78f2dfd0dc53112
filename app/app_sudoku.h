// The application: start-up on wx's document manager, the command line, the settings, the
// platform services, and the About box.
#pragma once

#include <memory>

#include <wx/app.h>

#include "app/command_line.h"
#include "app/wx_ui.h"
#include "document/doc_settings.h"
#include "platform/services.h"

class CDocManagerSuDoKu;
class CFrameMain;
class CViewSuDoKu;
class CWxDocSuDoKu;
class wxConfigBase;

class CAppSuDoKu : public wxApp {
public:
    explicit CAppSuDoKu(CCommandLine commandLine = CCommandLine());

    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;

    CDocManagerSuDoKu* GetDocManager() const { return m_pManager; }
    CFrameMain* GetMainFrame() const { return m_pFrame; }
    CWxDocSuDoKu* GetGameDocument() const;
    CViewSuDoKu* GetView() const;
    const CDocSettings& GetSettings() const { return m_settings; }
    CWxUi& GetUi() { return m_ui; }

    // Platform services to install instead of the program's own (tests install fakes); call
    // before OnInit.
    void UseServices(const platform::Services& services) { m_services = services; }

    // The window was closed during a long run: the run is asked to stop, and the window
    // closes once it has returned.
    void CloseAfterRun();
    // Called when a long run has returned.
    void OnRunEnded();

private:
    bool RunCommandLine();
    bool PrintFile();
    bool PrintFileToPdf();
    void OnAppAbout(wxCommandEvent&);

    CCommandLine m_commandLine;
    platform::Services m_services;
    platform::Services m_previousServices;
    CWxUi m_ui;
    CDocSettings m_settings;
    CDocManagerSuDoKu* m_pManager = nullptr;
    CFrameMain* m_pFrame = nullptr;
    bool m_bCloseAfterRun = false;
    // Set when a print action has done the program's work before the main loop.
    bool m_bFinished = false;
    int m_nExitCode = 0;

    wxDECLARE_EVENT_TABLE();
};

CAppSuDoKu& TheApp();
