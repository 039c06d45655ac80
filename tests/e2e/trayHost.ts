// The test's tray host: tray_host.py on the session bus, asked one question per line.
import { spawn, type ChildProcess } from 'node:child_process';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';

export interface TrayItem {
  service: string;
  bus: string;
  path: string;
  /** "Active", "Passive", "NeedsAttention", or "gone" once the item's object no longer answers. */
  status: string;
  title: string | null;
}

export interface TrayMenuEntry {
  id: number;
  label: string;
  shortcut: string[][] | null;
}

export interface TrayHost {
  items(): Promise<TrayItem[]>;
  menu(): Promise<TrayMenuEntry[]>;
  /** Chooses the menu item with that label, as the host's menu does on a click. */
  click(label: string): Promise<void>;
  stop(): void;
}

/** Starts the host and waits until it owns the watcher's name. */
export async function startTrayHost(): Promise<TrayHost> {
  const child: ChildProcess = spawn('/usr/bin/python3', [fileURLToPath(new URL('./tray_host.py', import.meta.url))], { stdio: ['pipe', 'pipe', 'inherit'] });
  const lines = createInterface({ input: child.stdout! });
  const waiting: ((line: string) => void)[] = [];
  const queued: string[] = [];
  lines.on('line', (line) => {
    const next = waiting.shift();
    if (next) next(line);
    else queued.push(line);
  });
  const nextLine = () =>
    new Promise<string>((resolve, reject) => {
      const early = queued.shift();
      if (early !== undefined) return resolve(early);
      const timer = setTimeout(() => reject(new Error('the tray host did not answer')), 15_000);
      waiting.push((line) => {
        clearTimeout(timer);
        resolve(line);
      });
    });
  if ((await nextLine()) !== 'ready') throw new Error('the tray host did not start');

  // One question at a time, so each answer meets its question.
  let turn: Promise<unknown> = Promise.resolve();
  const ask = <T>(request: string): Promise<T> => {
    const asked = turn.then(async () => {
      child.stdin!.write(`${request}\n`);
      const reply = JSON.parse(await nextLine()) as { ok?: T; error?: string };
      if (reply.error !== undefined) throw new Error(`tray host: ${reply.error}`);
      return reply.ok as T;
    });
    turn = asked.catch(() => undefined);
    return asked;
  };
  return {
    items: () => ask<TrayItem[]>('items'),
    menu: () => ask<TrayMenuEntry[]>('menu'),
    click: (label) => ask<null>(`click ${label}`).then(() => undefined),
    stop: () => {
      child.stdin!.end();
      child.kill();
    },
  };
}
