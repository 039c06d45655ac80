// Small X11 clients for the end-to-end tests: one that holds key grabs, one that asks a window to
// close as a window manager's close button does, and a window manager for a test's duration; and
// the program's windows as the X server sees them, typed into and pictured.
import { execFileSync, spawn, spawnSync, type ChildProcess } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { expect } from 'vitest';
import { PATIENCE } from './patience';

// A second X client: holds key grabs until it is killed, or asks a window to close the way a
// window manager's close button does.
export const X_HELPER = String.raw`
import ctypes, sys, time
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XStringToKeysym.restype = ctypes.c_ulong
x.XStringToKeysym.argtypes = [ctypes.c_char_p]
x.XKeysymToKeycode.restype = ctypes.c_ubyte
x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XGrabKey.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_int]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
d = x.XOpenDisplay(None)
if sys.argv[1] == "grab":
    code = x.XKeysymToKeycode(d, x.XStringToKeysym(sys.argv[2].encode()))
    control, alt, lock, numlock = 4, 8, 2, 16
    for extra in (0, lock, numlock, lock | numlock):
        x.XGrabKey(d, code, control | alt | extra, x.XDefaultRootWindow(d), 0, 1, 1)
    x.XSync(d, 0)
    print("held", flush=True)
    time.sleep(120)
else:
    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]
    window = int(sys.argv[2])
    event = ClientMessage()
    event.type = 33
    event.window = window
    event.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
    event.format = 32
    event.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
    x.XSendEvent(d, window, 0, 0, ctypes.byref(event))
    x.XSync(d, 0)
`;

export async function holdControlAlt(key: string): Promise<ChildProcess> {
  const child = spawn('python3', ['-c', X_HELPER, 'grab', key], { stdio: ['ignore', 'pipe', 'inherit'] });
  await new Promise<void>((resolve, reject) => {
    child.stdout!.on('data', (d: Buffer) => d.toString().includes('held') && resolve());
    child.on('exit', (code) => reject(new Error(`the grabbing client ended with ${code}`)));
  });
  return child;
}

export function askToClose(windowId: string): void {
  const r = spawnSync('python3', ['-c', X_HELPER, 'close', windowId], { encoding: 'utf8' });
  expect(r.status, r.stderr).toBe(0);
}

/**
 * Starts a window manager on the test display; kill the returned process to end it. One that ends
 * at its start is started again within the one limit, and what it said goes into the error.
 */
export async function startWindowManager(): Promise<ChildProcess> {
  const deadline = Date.now() + PATIENCE;
  let said = '';
  while (Date.now() < deadline) {
    const wm = spawn('openbox', ['--sm-disable'], { stdio: ['ignore', 'ignore', 'pipe'] });
    let ended = false;
    wm.on('exit', () => (ended = true));
    wm.stderr!.on('data', (d: Buffer) => (said += d.toString()));
    while (!ended && Date.now() < deadline) {
      if (/window id #/.test(spawnSync('xprop', ['-root', '_NET_SUPPORTING_WM_CHECK'], { encoding: 'utf8' }).stdout)) return wm;
      await new Promise((r) => setTimeout(r, 100));
    }
    wm.kill();
    if (!ended) break;
    await new Promise((r) => setTimeout(r, 500));
  }
  throw new Error(`the window manager did not start${said ? `; it said: ${said.trim()}` : ''}`);
}

/** The main window's X id (the largest visible window named like the program). */
export function mainWindowId(): string | undefined {
  const ids = spawnSync('xdotool', ['search', '--onlyvisible', '--name', '^Quorvane$'], { encoding: 'utf8' }).stdout.split('\n').filter(Boolean);
  return ids.find((id) => {
    const shell = spawnSync('xdotool', ['getwindowgeometry', '--shell', id], { encoding: 'utf8' }).stdout;
    return Number(/^WIDTH=(\d+)/m.exec(shell)?.[1] ?? 0) > 700;
  });
}

/** The X id of the program's shown window of this inner size (the small windows have fixed sizes). */
export function shownWindowOfSize(width: number, height: number): string | null {
  const ids = spawnSync('xdotool', ['search', '--onlyvisible', '--name', '^Quorvane$'], { encoding: 'utf8' }).stdout.split('\n').filter(Boolean);
  const size = new RegExp(`WIDTH=${width}\nHEIGHT=${height}`);
  return ids.find((id) => size.test(spawnSync('xdotool', ['getwindowgeometry', '--shell', id], { encoding: 'utf8' }).stdout)) ?? null;
}

/** X input as a person gives it (xdotool): keys into the window that has the focus, pointer moves and presses. */
export function keys(...args: string[]): void {
  expect(spawnSync('xdotool', args).status).toBe(0);
}

/** Whether the window has the keyboard focus (true), else null, for a wait. */
export const hasFocus = (id: string): true | null => (spawnSync('xdotool', ['getwindowfocus'], { encoding: 'utf8' }).stdout.trim() === String(Number(id)) ? true : null);

/** A screenshot of one window into E2E_SHOTS, when that is set. */
export function picture(id: string, name: string): void {
  const dir = process.env.E2E_SHOTS;
  if (!dir) return;
  mkdirSync(dir, { recursive: true });
  execFileSync('import', ['-window', id, `${dir}/${name}.png`], { timeout: 30_000 });
}
