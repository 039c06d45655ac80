#!/usr/bin/python3
"""Reads or replaces the secret of the program's at-rest key item on the session bus's keyring.

"get" prints the secret; "set SECRET" writes SECRET into the existing item, as a person editing
the keychain does. The Secret Service's plain session lives as long as its bus connection, so
both steps run on one connection here.
"""
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

SERVICE = "org.freedesktop.secrets"
ATTRIBUTES = {"service": "app.quorvane.desktop", "username": "store-key"}


def call(bus, path, iface, method, args, reply):
    return bus.call_sync(SERVICE, path, iface, method, args, GLib.VariantType(reply), Gio.DBusCallFlags.NONE, 10_000, None).unpack()


def main():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    root = "/org/freedesktop/secrets"
    _, session = call(bus, root, "org.freedesktop.Secret.Service", "OpenSession", GLib.Variant("(sv)", ("plain", GLib.Variant("s", ""))), "(vo)")
    unlocked, locked = call(bus, root, "org.freedesktop.Secret.Service", "SearchItems", GLib.Variant("(a{ss})", (ATTRIBUTES,)), "(aoao)")
    items = unlocked + locked
    if not items:
        sys.exit("no at-rest key item")
    if sys.argv[1] == "get":
        (secret,) = call(bus, items[0], "org.freedesktop.Secret.Item", "GetSecret", GLib.Variant("(o)", (session,)), "((oayays))")
        sys.stdout.write(bytes(secret[2]).decode())
    else:
        value = sys.argv[2].encode()
        for item in items:
            call(bus, item, "org.freedesktop.Secret.Item", "SetSecret", GLib.Variant("((oayays))", ((session, b"", value, "text/plain"),)), "()")


main()
