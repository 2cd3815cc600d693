"""A stand-in browser: records the address it is given and shows one plain X
window named after it until that window is closed.
    stand_in_browser.py LOG ADDRESS"""

import sys

from Xlib import X, Xatom, display


def main(log, address):
    with open(log, "a") as record:
        record.write(address + "\n")
    connection = display.Display()
    screen = connection.screen()
    window = screen.root.create_window(40, 40, 400, 300, 0, screen.root_depth, X.InputOutput, X.CopyFromParent,
                                       background_pixel=screen.white_pixel,
                                       event_mask=X.StructureNotifyMask | X.KeyPressMask)
    window.set_wm_name("Stand-in browser")
    window.change_property(connection.intern_atom("_NET_WM_NAME"), connection.intern_atom("UTF8_STRING"), 8,
                           b"Stand-in browser")
    window.set_wm_class("browser", "StandInBrowser")
    window.set_wm_hints(flags=1, input=1)  # it takes the keyboard when given it
    delete = connection.intern_atom("WM_DELETE_WINDOW")
    window.set_wm_protocols([delete])
    window.change_property(connection.intern_atom("_NET_WM_PID"), Xatom.CARDINAL, 32, [__import__("os").getpid()])
    window.map()
    connection.flush()
    while True:
        event = connection.next_event()
        if event.type == X.ClientMessage and event.data[1][0] == delete:
            break
        if event.type == X.DestroyNotify:
            break
    window.destroy()
    connection.close()


if __name__ == "__main__":
    main(*sys.argv[1:3])
