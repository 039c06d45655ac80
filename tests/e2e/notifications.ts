// A notification server for the test's own session bus: owns org.freedesktop.Notifications (taking
// the name over from a server an earlier test file left) and writes one line per Notify call (app
// name, summary, body, sound hint) to the file it is given.
import { spawn, spawnSync, type ChildProcess } from 'node:child_process';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const SERVER_SOURCE = String.raw`
#include <gio/gio.h>
#include <stdio.h>
static const char *xml = "<node><interface name='org.freedesktop.Notifications'>"
  "<method name='Notify'><arg type='s' direction='in'/><arg type='u' direction='in'/>"
  "<arg type='s' direction='in'/><arg type='s' direction='in'/><arg type='s' direction='in'/>"
  "<arg type='as' direction='in'/><arg type='a{sv}' direction='in'/><arg type='i' direction='in'/>"
  "<arg type='u' direction='out'/></method></interface></node>";
static const char *out;
static guint32 next_id = 0;
static void call(GDBusConnection *c, const gchar *s, const gchar *p, const gchar *i, const gchar *m,
                 GVariant *params, GDBusMethodInvocation *inv, gpointer d) {
  const char *app, *icon, *summary, *body, *sound = "";
  guint32 replaces; gint32 expire; GVariantIter *actions; GVariant *hints;
  g_variant_get(params, "(&su&s&s&sas@a{sv}i)", &app, &replaces, &icon, &summary, &body, &actions, &hints, &expire);
  g_variant_lookup(hints, "sound-name", "&s", &sound);
  FILE *f = fopen(out, "a");
  fprintf(f, "%s\t%s\t%s\t%s\n", app, summary, body, sound);
  fclose(f);
  g_variant_iter_free(actions); g_variant_unref(hints);
  g_dbus_method_invocation_return_value(inv, g_variant_new("(u)", ++next_id));
}
static const GDBusInterfaceVTable vtable = { call, NULL, NULL };
static void acquired(GDBusConnection *c, const gchar *n, gpointer d) {
  GDBusNodeInfo *info = g_dbus_node_info_new_for_xml(xml, NULL);
  g_dbus_connection_register_object(c, "/org/freedesktop/Notifications", info->interfaces[0], &vtable, NULL, NULL, NULL);
}
static void owned(GDBusConnection *c, const gchar *n, gpointer d) { printf("ready\n"); fflush(stdout); }
int main(int argc, char **argv) {
  out = argv[1];
  g_bus_own_name(G_BUS_TYPE_SESSION, "org.freedesktop.Notifications",
                 G_BUS_NAME_OWNER_FLAGS_ALLOW_REPLACEMENT | G_BUS_NAME_OWNER_FLAGS_REPLACE,
                 acquired, owned, NULL, NULL, NULL);
  g_main_loop_run(g_main_loop_new(NULL, FALSE));
}
`;

/** Compiles the server into `dir`; answers the executable's path. */
export function buildNotificationServer(dir: string): string {
  const source = join(dir, 'notification-server.c');
  const exe = join(dir, 'notification-server');
  writeFileSync(source, SERVER_SOURCE);
  const flags = spawnSync('pkg-config', ['--cflags', '--libs', 'gio-2.0'], { encoding: 'utf8' }).stdout.trim().split(/\s+/);
  const cc = spawnSync('cc', ['-o', exe, source, ...flags], { encoding: 'utf8' });
  if (cc.status !== 0) throw new Error(`the notification server did not build: ${cc.stderr}`);
  return exe;
}

/** Starts the server recording to `record`; resolves once it owns the bus name. */
export function startNotificationServer(exe: string, record: string): Promise<ChildProcess> {
  return new Promise((resolve, reject) => {
    const server = spawn(exe, [record], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout?.once('data', () => resolve(server));
    server.once('exit', (code) => reject(new Error(`the notification server ended (${code})`)));
  });
}

/** The recorded notifications, one line each. */
export function notificationLines(file: string): string[] {
  return existsSync(file)
    ? readFileSync(file, 'utf8')
        .split('\n')
        .filter((l) => l !== '')
    : [];
}
