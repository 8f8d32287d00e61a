"""The X display's cursor as the user sees it (XFixes): its serial changes
whenever another cursor shows, which is how a drag's progress shows."""
import ctypes
import ctypes.util


class _CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort), ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.c_void_p), ("atom", ctypes.c_ulong),
                ("name", ctypes.c_char_p)]


class CursorWatch:
    def __init__(self):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.xfixes = ctypes.CDLL(ctypes.util.find_library("Xfixes") or "libXfixes.so.3")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XFree.argtypes = [ctypes.c_void_p]
        self.xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(_CursorImage)
        self.xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("no X display")

    def serial(self):
        image = self.xfixes.XFixesGetCursorImage(self.display)
        if not image:
            return None
        serial = image.contents.cursor_serial
        self.x11.XFree(image)
        return serial


class StateRequests:
    """What the program asks a window manager for: _NET_WM_STATE client
    messages to the root window (which any client may watch), so that the
    stay-on-top request shows on a display without a window manager."""
    CLIENT_MESSAGE = 33
    SUBSTRUCTURE_NOTIFY = 1 << 19

    def __init__(self):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        x = self.x11
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XPending.argtypes = [ctypes.c_void_p]
        x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        x.XFlush.argtypes = [ctypes.c_void_p]
        self.display = x.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("no X display")
        x.XSelectInput(self.display, x.XDefaultRootWindow(self.display), self.SUBSTRUCTURE_NOTIFY)
        x.XFlush(self.display)
        self.state = x.XInternAtom(self.display, b"_NET_WM_STATE", 0)
        self.above = x.XInternAtom(self.display, b"_NET_WM_STATE_ABOVE", 0)
        self.on_top = False

    def pump(self):
        event = (ctypes.c_long * 24)()  # an XEvent
        while self.x11.XPending(self.display):
            self.x11.XNextEvent(self.display, event)
            if ctypes.c_int.from_buffer(event).value != self.CLIENT_MESSAGE or event[5] != self.state:
                continue
            action, first, second = event[7], event[8], event[9]  # data.l[0..2]
            if self.above in (first, second):
                self.on_top = {0: False, 1: True, 2: not self.on_top}.get(action, self.on_top)
        return self.on_top
