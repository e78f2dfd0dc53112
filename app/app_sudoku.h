// The application: start-up on wx's document manager, the command line, the settings, the
// platform services, and the About box.
#pragma once

#include <memory>

#include <wx/app.h>

#include "app/command_line.h"
#include "app/wx_ui.h"
#include "document/doc_settings.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/services.h"
#include "platform/wx/wx_clock.h"
#include "platform/wx/wx_message_box.h"
#include "platform/wx/wx_shell.h"

class CDocManagerSuDoKu;
class CFrameMain;
class CViewSuDoKu;
class CWxDocSuDoKu;
class wxConfigBase;
class CSingleInstanceServer;

class CAppSuDoKu : public wxApp {
public:
    explicit CAppSuDoKu(CCommandLine commandLine = CCommandLine());
    ~CAppSuDoKu() override;

    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;

    CDocManagerSuDoKu* GetDocManager() const { return m_pManager; }
    CFrameMain* GetMainFrame() const { return m_pFrame; }
    CWxDocSuDoKu* GetGameDocument() const;
    CViewSuDoKu* GetView() const;
    CWxUi& GetUi() { return m_ui; }

    // Platform services to install instead of the program's own (tests install fakes); call
    // before OnInit. A null member keeps the program's own service.
    void UseServices(const platform::Services& services) { m_services = services; }
    bool IsListening() const;

    // The window was closed during a creation run: the pump reports the quit, the run stops
    // after its next pass, and the window closes as soon as the run has returned.
    void CloseAfterRun();
    // Called when a creation run has returned: a close asked for during the run goes ahead;
    // otherwise a file handed over during the run opens now.
    void OnRunEnded();
    // The game document became busy or free: the toolbar shows its held tools so at once.
    void OnBusyChanged();

private:
    void InstallServices();
    void StartDesktopIntegration();
    void OpenHandedOverFile(const std::string& strPath);
    bool RunCommandLine();
    bool PrintFile();
    bool PrintFileToPdf();
    void OnAppAbout(wxCommandEvent&);

    CCommandLine m_commandLine;
    platform::Services m_services;
    platform::Services m_previousServices;
    CWxUi m_ui;
    platform::CWxMessageBox m_messageBox;
    platform::CWxShell m_shell;
    platform::CWxClock m_clock;
    platform::CSdlSound m_sound;
    std::unique_ptr<CSingleInstanceServer> m_pServer;
    CDocSettings m_settings;
    CDocManagerSuDoKu* m_pManager = nullptr;
    CFrameMain* m_pFrame = nullptr;
    bool m_bCloseAfterRun = false;
    // The file the desktop handed over during a creation run, opened when the run has ended.
    // A later handover replaces it: the one game window shows the file asked for last.
    std::string m_strWaitingFile;
    // Set when a print action has done the program's work before the main loop.
    bool m_bFinished = false;
    int m_nExitCode = 0;

    wxDECLARE_EVENT_TABLE();
};

CAppSuDoKu& TheApp();
