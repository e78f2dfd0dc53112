#include "platform/wx/accessible.h"

#include <gtk/gtk.h>
#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/window.h>

#include <cstring>
#include <functional>
#include <utility>
#include <string>

namespace platform {
namespace {

AtkObject* AccessibleOf(wxWindow* pWindow) {
    if (!pWindow) return nullptr;
    auto* pWidget = static_cast<GtkWidget*>(pWindow->GetHandle());
    return pWidget ? gtk_widget_get_accessible(pWidget) : nullptr;
}

AtkRole ToAtk(EAccessibleRole eRole) {
    switch (eRole) {
        case EAccessibleRole::Table:
            return ATK_ROLE_TABLE;
        case EAccessibleRole::TableCell:
            return ATK_ROLE_TABLE_CELL;
        case EAccessibleRole::StatusBar:
            return ATK_ROLE_STATUSBAR;
        case EAccessibleRole::Link:
            return ATK_ROLE_LINK;
        case EAccessibleRole::Dialog:
            return ATK_ROLE_DIALOG;
    }
    return ATK_ROLE_UNKNOWN;
}

// Orca 43 has no ear for "announcement" (it came with Orca 45) nor for the name of a table cell,
// focused or not: what it does speak is an object of role notification that becomes showing,
// and inside a status bar without the word "notification" before it. So windows of one pixel
// out of sight take each announced text as their name and say they became showing. Orca asks
// for the name only when it comes to the event: texts in quick succession (a last figure, then
// "Solved!") go to windows in turn, so that each keeps its own text until Orca has read it.
constexpr int NOTICE_COUNT = 4;
const char* const NOTICE_NAME = "numora-spoken-notice-";

wxWindow* NextNoticeOf(wxWindow* pWindow) {
    static int s_nNext = 0;
    wxWindow* pTop = wxGetTopLevelParent(pWindow);
    if (!pTop) return nullptr;
    wxWindow* pParent = pTop;
    if (auto* pFrame = dynamic_cast<wxFrame*>(pTop); pFrame && pFrame->GetStatusBar())
        pParent = pFrame->GetStatusBar();
    s_nNext = (s_nNext + 1) % NOTICE_COUNT;
    const wxString strName = NOTICE_NAME + std::to_string(s_nNext);
    if (wxWindow* pNotice = pParent->FindWindow(strName)) return pNotice;
    auto* pNotice = new wxWindow(pParent, wxID_ANY, wxPoint(-20, -20), wxSize(1, 1), 0, strName);
    if (AtkObject* pAccessible = AccessibleOf(pNotice))
        atk_object_set_role(pAccessible, ATK_ROLE_NOTIFICATION);
    return pNotice;
}

bool Differs(const char* szNow, const std::string& strWanted) {
    return std::strcmp(szNow ? szNow : "", strWanted.c_str()) != 0;
}

}  // namespace

void SetAccessibleRole(wxWindow* pWindow, EAccessibleRole eRole) {
    if (AtkObject* pAccessible = AccessibleOf(pWindow)) atk_object_set_role(pAccessible, ToAtk(eRole));
}

bool SetAccessibleName(wxWindow* pWindow, const std::string& strName) {
    AtkObject* pAccessible = AccessibleOf(pWindow);
    if (!pAccessible || !Differs(atk_object_get_name(pAccessible), strName)) return false;
    atk_object_set_name(pAccessible, strName.c_str());
    return true;
}

bool SetAccessibleDescription(wxWindow* pWindow, const std::string& strDescription) {
    AtkObject* pAccessible = AccessibleOf(pWindow);
    if (!pAccessible || !Differs(atk_object_get_description(pAccessible), strDescription))
        return false;
    atk_object_set_description(pAccessible, strDescription.c_str());
    return true;
}

void SetActiveDescendant(wxWindow* pParent, wxWindow* pChild) {
    AtkObject* pParentAccessible = AccessibleOf(pParent);
    AtkObject* pChildAccessible = AccessibleOf(pChild);
    if (pParentAccessible && pChildAccessible)
        g_signal_emit_by_name(pParentAccessible, "active-descendant-changed", pChildAccessible);
}

namespace {

void OnStateChange(AtkObject*, const char* szState, gboolean bSet, gpointer pData) {
    if (bSet && szState && std::strcmp(szState, "focused") == 0)
        (*static_cast<std::function<void()>*>(pData))();
}

void DeleteFunction(gpointer pData, GClosure*) {
    delete static_cast<std::function<void()>*>(pData);
}

}  // namespace

unsigned long OnAccessibleFocus(wxWindow* pWindow, std::function<void()> fnFocused) {
    AtkObject* pAccessible = AccessibleOf(pWindow);
    if (!pAccessible) return 0;
    return g_signal_connect_data(pAccessible, "state-change", G_CALLBACK(OnStateChange),
                                 new std::function<void()>(std::move(fnFocused)), DeleteFunction,
                                 GConnectFlags(0));
}

void StopOnAccessibleFocus(wxWindow* pWindow, unsigned long nId) {
    AtkObject* pAccessible = AccessibleOf(pWindow);
    if (pAccessible && nId != 0) g_signal_handler_disconnect(pAccessible, nId);
}

void Announce(wxWindow* pWindow, const std::string& strText) {
    AtkObject* pAccessible = AccessibleOf(pWindow);
    if (!pAccessible || strText.empty()) return;
    // The signal came with ATK 2.46; emitting one a type lacks only prints a warning.
    if (g_signal_lookup("announcement", ATK_TYPE_OBJECT) != 0)
        g_signal_emit_by_name(pAccessible, "announcement", strText.c_str());
    if (AtkObject* pNotice = AccessibleOf(NextNoticeOf(pWindow))) {
        atk_object_set_name(pNotice, strText.c_str());
        atk_object_notify_state_change(pNotice, ATK_STATE_SHOWING, TRUE);
    }
}

std::string AccessibleName(wxWindow* pWindow) {
    AtkObject* pAccessible = AccessibleOf(pWindow);
    const char* sz = pAccessible ? atk_object_get_name(pAccessible) : nullptr;
    return sz ? sz : "";
}

std::string AccessibleDescription(wxWindow* pWindow) {
    AtkObject* pAccessible = AccessibleOf(pWindow);
    const char* sz = pAccessible ? atk_object_get_description(pAccessible) : nullptr;
    return sz ? sz : "";
}

std::string AccessibleRoleName(wxWindow* pWindow) {
    AtkObject* pAccessible = AccessibleOf(pWindow);
    const char* sz = pAccessible ? atk_role_get_name(atk_object_get_role(pAccessible)) : nullptr;
    return sz ? sz : "";
}

}  // namespace platform
