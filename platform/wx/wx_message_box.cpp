/*
 * Turns a caller's MB_ button set into a modal wx dialog and the dialog's wxID_ result back into
 * an ID answer. Show blocks until the user answers, and both mappings treat a value they do not
 * list as plain OK.
 */
#include "platform/wx/wx_message_box.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/window.h>

namespace platform {

long WxStyleForType(unsigned nType) {
    // The button set sits in the low four bits; icon and default-button flags above them are
    // masked off, so 0x24 still counts as 4, MB_YESNO.
    switch (nType & 0xF) {
        case MB_OKCANCEL:
            return wxOK | wxCANCEL;
        case MB_YESNOCANCEL:
            return wxYES_NO | wxCANCEL;
        case MB_YESNO:
            return wxYES_NO;
        default:
            return wxOK;
    }
}

int AnswerForWxResult(int nWxResult) {
    switch (nWxResult) {
        case wxID_YES:
            return IDYES;
        case wxID_NO:
            return IDNO;
        case wxID_CANCEL:
            return IDCANCEL;
        default:
            return IDOK;
    }
}

int CWxMessageBox::Show(const std::string& strText, const std::string& strCaption, unsigned nType,
                        unsigned) {
    // Both branches yield a temporary string, which the reference keeps alive to the end of the
    // function.
    const std::string& strTitle = strCaption.empty() ? std::string(APPLICATION_TITLE) : strCaption;
    wxWindow* pParent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    // wxMessageDialog rather than wxMessageBox: a modal-dialog hook sees it, and its answers are
    // the wxID_ values.
    wxMessageDialog dialog(pParent, wxString::FromUTF8(strText), wxString::FromUTF8(strTitle),
                           WxStyleForType(nType));
    return AnswerForWxResult(dialog.ShowModal());
}

}  // namespace platform
