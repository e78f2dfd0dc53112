// The state of the Caps, Num and Scroll Lock keys for the status bar's indicators.
#pragma once

struct CLockKeys {
    bool bCaps = false;
    bool bNum = false;
    bool bScroll = false;
    bool operator==(const CLockKeys&) const = default;
};

// Read from GDK's keymap, which knows all three under X11 and Wayland; all off when GDK cannot
// tell (no display).
CLockKeys ReadLockKeys();
