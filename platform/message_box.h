// Modal message boxes, the one way the program's logic talks to the user.
#pragma once

#include <string>

namespace platform {

// Button sets and answers, numbered as the boxes the program was designed around.
enum : unsigned { MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4 };
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// The help context that the hint texts and announcements carry.
constexpr unsigned HELP_CONTEXT_HINT = 64;

class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    // An empty caption means the application's title.
    virtual int Show(const std::string& strText, const std::string& strCaption, unsigned nType,
                     unsigned nHelpContext) = 0;
};

// Shows a box through the installed implementation and returns the button pressed.
int ShowMessage(const std::string& strText, unsigned nType = MB_OK, unsigned nHelpContext = 0,
                const std::string& strCaption = std::string());

}  // namespace platform
