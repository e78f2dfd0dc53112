#include "app/app_sudoku.h"

#include <cstdio>

#include <wx/config.h>
#include <wx/print.h>

#include "app/app_settings.h"
#include "app/desktop_registration.h"
#include "app/single_instance.h"
#include "view/commands/command_ids.h"
#include "app/dlg_about.h"
#include "app/doc_manager.h"
#include "app/file_history.h"
#include "app/frame_main.h"
#include "app/gl_driver.h"
#include "app/puzzle_sheets_command.h"
#include "app/wx_doc_sudoku.h"
#include "platform/sound_log.h"
#include "view/print_to_pdf.h"
#include "view/printout_sudoku.h"
#include "view/view_sudoku.h"

CAppSuDoKu& TheApp() { return *static_cast<CAppSuDoKu*>(wxApp::GetInstance()); }

wxBEGIN_EVENT_TABLE(CAppSuDoKu, wxApp)
    EVT_MENU(wxID_ABOUT, CAppSuDoKu::OnAppAbout)
wxEND_EVENT_TABLE()

CAppSuDoKu::CAppSuDoKu(CCommandLine commandLine) : m_commandLine(std::move(commandLine)) {}

CAppSuDoKu::~CAppSuDoKu() = default;

bool CAppSuDoKu::IsListening() const { return m_pServer && m_pServer->IsListening(); }

void CAppSuDoKu::InstallServices() {
    platform::Services services = m_services;
    // The print actions run without a window: their messages go to standard error.
    bool bBatch = m_commandLine.eAction == CCommandLine::Action::Print ||
                  m_commandLine.eAction == CCommandLine::Action::PrintToPdf ||
                  m_commandLine.eAction == CCommandLine::Action::PrintPuzzles;
    if (!services.pMessageBox && !bBatch) services.pMessageBox = &m_messageBox;
    if (!services.pShell) services.pShell = &m_shell;
    if (!services.pClock) services.pClock = &m_clock;
    if (!services.pSound) services.pSound = &m_sound;
    services.pSound = platform::WithSoundLogFromEnvironment(services.pSound);
    if (!services.pUi) services.pUi = &m_ui;
    m_previousServices = platform::Install(services);
}

// The desktop knows the program and its files, and a second start hands its file over here.
void CAppSuDoKu::StartDesktopIntegration() {
    RegisterWithDesktop();
    m_pServer = std::make_unique<CSingleInstanceServer>(
        [this](const std::string& strPath) { OpenHandedOverFile(strPath); },
        [this](std::function<void()> fnCall) { CallAfter(std::move(fnCall)); });
    if (!m_pServer->Start()) m_pServer.reset();
}

void CAppSuDoKu::OpenHandedOverFile(const std::string& strPath) {
    if (!m_pFrame || !m_pManager) return;
    // A creation run is going on (its pump brought the file here): the file waits for the end
    // of the run in OnRunEnded. Posted again, it would come straight back through the same
    // pump, over and over, and the run would never go on.
    if (m_pManager->IsBusy()) {
        m_strWaitingFile = strPath;
        return;
    }
    m_pFrame->Raise();
    m_pManager->CreateDocument(wxString::FromUTF8(strPath), wxDOC_SILENT);
}

bool CAppSuDoKu::OnInit() {
    // GTK has opened the display by now.
    gl_driver::RestoreUserChoice();
    SetAppName("numora");
    // The application title, which message boxes without a caption of their own carry.
    SetAppDisplayName(platform::APPLICATION_TITLE);

    InstallServices();

    wxConfigBase* pConfig = settings::OpenUserConfig();
    wxConfigBase::Set(pConfig);
    std::string strProblems;
    m_settings = settings::Read(*pConfig, strProblems);
    if (!strProblems.empty()) std::fputs(strProblems.c_str(), stderr);

    m_pManager = new CDocManagerSuDoKu;
    m_pManager->SetGameSettings(m_settings);
    new CDocTemplateSuDoKu(m_pManager);

    m_pFrame = new CFrameMain(m_pManager);
    m_ui.SetPacedWhile([this] {
        CWxDocSuDoKu* pDoc = m_pManager ? m_pManager->GetGameDocument() : nullptr;
        return pDoc && pDoc->Game().m_bCreationRunning;
    });
    SetTopWindow(m_pFrame);
    CFileHistorySuDoKu* pRecent = m_pManager->GetRecentFiles();
    pRecent->SetFileMenu(m_pFrame->GetFileMenu());
    pConfig->SetPath("/RecentFiles");
    m_pManager->FileHistoryLoad(*pConfig);
    pConfig->SetPath("/");

    if (!RunCommandLine()) return false;
    if (m_bFinished) return true;
    m_pFrame->ApplySwitches(settings::ReadSwitches(*pConfig));
    m_pFrame->RestorePlacement(settings::ReadWindowPlacement(*pConfig));

    if (CViewSuDoKu* pView = GetView()) m_pFrame->AcceptDroppedFiles(pView->GetCanvas());
    m_pFrame->Show();
    // Once the window is up: the desktop files and the socket are not needed for the first paint.
    CallAfter(&CAppSuDoKu::StartDesktopIntegration);
    return true;
}

bool CAppSuDoKu::RunCommandLine() {
    switch (m_commandLine.eAction) {
    case CCommandLine::Action::Print:
        m_nExitCode = PrintFile() ? 0 : 1;
        m_bFinished = true;
        return true;
    case CCommandLine::Action::PrintToPdf:
        m_nExitCode = PrintFileToPdf() ? 0 : 1;
        m_bFinished = true;
        return true;
    case CCommandLine::Action::PrintPuzzles:
        m_nExitCode = RunPrintPuzzles(m_commandLine);
        m_bFinished = true;
        return true;
    default:
        break;
    }
    if (!m_commandLine.strFile.empty())
        m_pManager->CreateDocument(wxString::FromUTF8(m_commandLine.strFile), wxDOC_SILENT);
    else
        m_pManager->CreateNewDocument();
    // A file that could not be opened still leaves the empty game of a first start.
    return GetGameDocument() != nullptr;
}

bool CAppSuDoKu::PrintFile() {
    if (!m_pManager->CreateDocument(wxString::FromUTF8(m_commandLine.strFile), wxDOC_SILENT))
        return false;
    CPrintoutSuDoKu printout(GetGameDocument()->Game());
    wxPrinter printer;
    // Cancelling the print dialog is the user's choice, not a failure.
    return printer.Print(nullptr, &printout, true) ||
           wxPrinter::GetLastError() == wxPRINTER_CANCELLED;
}

bool CAppSuDoKu::PrintFileToPdf() {
    if (!m_pManager->CreateDocument(wxString::FromUTF8(m_commandLine.strFile), wxDOC_SILENT))
        return false;
    std::string strError;
    if (WritePrintedPagePdf(GetGameDocument()->Game(), m_commandLine.strOutput, strError))
        return true;
    std::fprintf(stderr, "numora: %s\n", strError.c_str());
    return false;
}

int CAppSuDoKu::OnRun() {
    if (m_bFinished) {
        if (m_pFrame) m_pFrame->Destroy();
        m_pFrame = nullptr;
        return m_nExitCode;
    }
    return wxApp::OnRun();
}

int CAppSuDoKu::OnExit() {
    m_pServer.reset();
    // A frame destroyed without a main loop (printing from the command line) is still waiting to
    // be deleted; its clock watches the game, so it goes before the documents do.
    DeletePendingObjects();
    if (m_pManager) {
        m_pManager->SaveRecentFiles();
        delete m_pManager;
        m_pManager = nullptr;
    }
    delete wxConfigBase::Set(nullptr);
    platform::Install(m_previousServices);
    return wxApp::OnExit();
}

CWxDocSuDoKu* CAppSuDoKu::GetGameDocument() const {
    return m_pManager ? m_pManager->GetGameDocument() : nullptr;
}

CViewSuDoKu* CAppSuDoKu::GetView() const {
    CWxDocSuDoKu* pDoc = GetGameDocument();
    return pDoc ? dynamic_cast<CViewSuDoKu*>(pDoc->GetFirstView()) : nullptr;
}

void CAppSuDoKu::CloseAfterRun() {
    m_bCloseAfterRun = true;
    m_ui.RequestQuit();
}

void CAppSuDoKu::OnBusyChanged() {
    if (m_pFrame) m_pFrame->UpdateHeldTools();
}

void CAppSuDoKu::OnRunEnded() {
    // The close may still be refused (Cancel to the save question): later runs pump again.
    m_ui.ClearQuitRequest();
    // The flights that followed the run are over as well: the held tools come back.
    OnBusyChanged();
    std::string strWaiting;
    strWaiting.swap(m_strWaitingFile);
    // Closing was the user's last word: a file handed over during the run is not opened.
    if (m_bCloseAfterRun) {
        m_bCloseAfterRun = false;
        CallAfter([this] {
            if (m_pFrame) m_pFrame->Close();
        });
        return;
    }
    if (!strWaiting.empty())
        CallAfter([this, strWaiting] { OpenHandedOverFile(strWaiting); });
}

void CAppSuDoKu::OnAppAbout(wxCommandEvent&) {
    CDlgAbout dialog(m_pFrame, m_settings);
    dialog.ShowModal();
}
