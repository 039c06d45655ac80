#!/usr/bin/python3
"""A tray host for the tests: a StatusNotifierWatcher on the session bus.

Owns org.kde.StatusNotifierWatcher, records the items that register with it, and prints "ready"
once it owns the name. Then answers one request per line read from standard input with one line of
JSON on standard output:

  items            every registered item: its service, bus name, object path, and, read from the
                   item itself, its status and title ("gone" when its object no longer answers)
  menu             the first live item's menu: [{"id", "label", "shortcut"}], separators left out
  click LABEL      sends the menu item with that label a "clicked" event, as a host's menu does

A request that fails answers {"error": text}.
"""
import json
import sys
import threading
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

NAME = "org.kde.StatusNotifierWatcher"
PATH = "/StatusNotifierWatcher"
IFACE = "org.kde.StatusNotifierWatcher"
ITEM_IFACE = "org.kde.StatusNotifierItem"
MENU_IFACE = "com.canonical.dbusmenu"
XML = f"""<node><interface name="{IFACE}">
  <method name="RegisterStatusNotifierItem"><arg type="s" direction="in"/></method>
  <method name="RegisterStatusNotifierHost"><arg type="s" direction="in"/></method>
  <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
  <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
  <property name="ProtocolVersion" type="i" access="read"/>
  <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
  <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
  <signal name="StatusNotifierHostRegistered"/>
</interface></node>"""

loop = GLib.MainLoop()
connection = None
lock = threading.Lock()
items = []  # {"service", "bus", "path"} in order of registration


def item_address(sender, service):
    """An item names itself by bus name (its object at the usual path) or by object path."""
    if service.startswith("/"):
        return sender, service
    return service, "/StatusNotifierItem"


def on_call(conn, sender, path, iface, method, params, invocation):
    if method == "RegisterStatusNotifierItem":
        (service,) = params.unpack()
        bus, item_path = item_address(sender, service)
        with lock:
            items[:] = [i for i in items if (i["bus"], i["path"]) != (bus, item_path)]
            items.append({"service": service, "bus": bus, "path": item_path})
        conn.emit_signal(None, PATH, IFACE, "StatusNotifierItemRegistered", GLib.Variant("(s)", (f"{bus}{item_path}",)))
    invocation.return_value(None)


def on_property(conn, sender, path, iface, prop):
    if prop == "RegisteredStatusNotifierItems":
        with lock:
            return GLib.Variant("as", [f"{i['bus']}{i['path']}" for i in items])
    if prop == "IsStatusNotifierHostRegistered":
        return GLib.Variant("b", True)
    return GLib.Variant("i", 0)


def call(bus, path, iface, method, args, reply_type=None):
    return connection.call_sync(bus, path, iface, method, args, GLib.VariantType(reply_type) if reply_type else None,
                                Gio.DBusCallFlags.NONE, 5000, None)


def item_property(item, prop):
    reply = call(item["bus"], item["path"], "org.freedesktop.DBus.Properties", "Get", GLib.Variant("(ss)", (ITEM_IFACE, prop)), "(v)")
    return reply.unpack()[0]


def describe(item):
    try:
        return {**item, "status": item_property(item, "Status"), "title": item_property(item, "Title")}
    except GLib.Error:
        return {**item, "status": "gone", "title": None}


def live_item():
    with lock:
        known = list(items)
    for item in reversed(known):
        described = describe(item)
        if described["status"] == "Active":
            return item
    raise LookupError("no live item")


def menu_entries(item):
    menu_path = item_property(item, "Menu")
    (revision, layout) = call(item["bus"], menu_path, MENU_IFACE, "GetLayout", GLib.Variant("(iias)", (0, -1, [])), "(u(ia{sv}av))").unpack()
    entries = []

    def walk(node):
        node_id, props, children = node
        if node_id != 0 and props.get("type") != "separator" and props.get("visible", True):
            entries.append({"id": node_id, "label": props.get("label", ""), "shortcut": props.get("shortcut")})
        for child in children:
            walk(child)

    walk(layout)
    return menu_path, entries


def answer(request):
    word, _, rest = request.partition(" ")
    if word == "items":
        with lock:
            known = list(items)
        return [describe(i) for i in known]
    item = live_item()
    if word == "menu":
        return menu_entries(item)[1]
    if word == "click":
        menu_path, entries = menu_entries(item)
        # Menus drop the mnemonic underscores from what they show.
        match = [e for e in entries if e["label"].replace("_", "") == rest]
        if not match:
            raise LookupError(f"no menu item {rest!r} among {[e['label'] for e in entries]}")
        call(item["bus"], menu_path, MENU_IFACE, "Event",
             GLib.Variant("(isvu)", (match[0]["id"], "clicked", GLib.Variant("i", 0), int(time.time()) & 0xFFFFFFFF)))
        return None
    raise ValueError(f"unknown request {request!r}")


def serve_requests():
    for line in sys.stdin:
        request = line.strip()
        if not request:
            continue
        try:
            reply = {"ok": answer(request)}
        except (GLib.Error, LookupError, ValueError) as error:
            reply = {"error": str(error)}
        print(json.dumps(reply), flush=True)
    GLib.idle_add(loop.quit)


def on_bus(conn, name):
    global connection
    connection = conn
    conn.register_object(PATH, Gio.DBusNodeInfo.new_for_xml(XML).interfaces[0], on_call, on_property, None)


def on_name(conn, name):
    print("ready", flush=True)
    threading.Thread(target=serve_requests, daemon=True).start()


def on_lost(conn, name):
    print("the watcher's name is taken", file=sys.stderr, flush=True)
    loop.quit()


Gio.bus_own_name(Gio.BusType.SESSION, NAME, Gio.BusNameOwnerFlags.NONE, on_bus, on_name, on_lost)
loop.run()
