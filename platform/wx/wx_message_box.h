// Message boxes as wx dialogs, parented to the main window when there is one.
#pragma once

#include "platform/message_box.h"

namespace platform {

// The title a box carries when the caller gives no caption.
inline constexpr const char* APPLICATION_TITLE = "SuDoKu Numora";

class CWxMessageBox : public IMessageBox {
public:
    int Show(const std::string& strText, const std::string& strCaption, unsigned nType,
             unsigned nHelpContext) override;
};

// The wx style for a button set, and the answer for what wx returned; exposed for the tests.
long WxStyleForType(unsigned nType);
int AnswerForWxResult(int nWxResult);

}  // namespace platform
