#include "app/lock_keys.h"

#include <dlfcn.h>

namespace {

// GDK is already loaded with wx's GTK port; its functions are looked up at run time so that the
// build needs no GTK headers.
using GetDefaultDisplay = void* (*)();
using GetKeymap = void* (*)(void*);
using GetLockState = int (*)(void*);

template <class T>
T Lookup(const char* szName) {
    return reinterpret_cast<T>(dlsym(RTLD_DEFAULT, szName));
}

}  // namespace

CLockKeys ReadLockKeys() {
    static const auto pGetDisplay = Lookup<GetDefaultDisplay>("gdk_display_get_default");
    static const auto pGetKeymap = Lookup<GetKeymap>("gdk_keymap_get_for_display");
    static const auto pCaps = Lookup<GetLockState>("gdk_keymap_get_caps_lock_state");
    static const auto pNum = Lookup<GetLockState>("gdk_keymap_get_num_lock_state");
    static const auto pScroll = Lookup<GetLockState>("gdk_keymap_get_scroll_lock_state");

    CLockKeys keys;
    if (!pGetDisplay || !pGetKeymap) return keys;
    void* pDisplay = pGetDisplay();
    void* pKeymap = pDisplay ? pGetKeymap(pDisplay) : nullptr;
    if (!pKeymap) return keys;
    keys.bCaps = pCaps && pCaps(pKeymap);
    keys.bNum = pNum && pNum(pKeymap);
    keys.bScroll = pScroll && pScroll(pKeymap);
    return keys;
}
