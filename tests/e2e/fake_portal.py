#!/usr/bin/python3
"""A stand-in for the desktop portal's Settings interface on the session bus.

Serves org.freedesktop.appearance color-scheme with the value given as the first argument,
prints "ready" once it owns the portal's name, and announces every value then read from
standard input, one per line, with SettingChanged.
"""
import sys
import threading

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

NAME = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
IFACE = "org.freedesktop.portal.Settings"
XML = f"""<node><interface name="{IFACE}">
  <method name="ReadOne"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
  <method name="Read"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
  <signal name="SettingChanged"><arg type="s"/><arg type="s"/><arg type="v"/></signal>
</interface></node>"""

scheme = int(sys.argv[1])
loop = GLib.MainLoop()
connection = None


def on_call(conn, sender, path, iface, method, params, invocation):
    namespace, key = params.unpack()
    if (namespace, key) != ("org.freedesktop.appearance", "color-scheme"):
        invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound", "no such setting")
        return
    value = GLib.Variant("u", scheme)
    # The older Read wraps the value in a second variant.
    invocation.return_value(GLib.Variant("(v)", (value if method == "ReadOne" else GLib.Variant("v", value),)))


def announce(value):
    global scheme
    scheme = value
    connection.emit_signal(None, PATH, IFACE, "SettingChanged",
                           GLib.Variant("(ssv)", ("org.freedesktop.appearance", "color-scheme", GLib.Variant("u", value))))
    return False


def read_stdin():
    for line in sys.stdin:
        if line.strip():
            GLib.idle_add(announce, int(line))
    GLib.idle_add(loop.quit)


def on_bus(conn, name):
    global connection
    connection = conn
    conn.register_object(PATH, Gio.DBusNodeInfo.new_for_xml(XML).interfaces[0], on_call, None, None)


def on_name(conn, name):
    print("ready", flush=True)
    threading.Thread(target=read_stdin, daemon=True).start()


Gio.bus_own_name(Gio.BusType.SESSION, NAME, Gio.BusNameOwnerFlags.NONE, on_bus, on_name, lambda *_: loop.quit())
loop.run()
