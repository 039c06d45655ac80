// Once a day an anonymous count of installations: a random id of this installation, the platform,
// the version and whether someone is signed in; nothing else. Its answer brings the news.
import type { LocalRecords } from './newsState';

export const USAGE_PING_OFF_KEY = 'quorvane.usagePing.off';
export const USAGE_PING_LAST_KEY = 'quorvane.usagePing.last';
export const USAGE_PING_VERSION_KEY = 'quorvane.usagePing.version';
export const INSTALL_KEY = 'quorvane.install.v1';

export const PING_FIRST_MS = 6_000;
export const PING_EVERY_MS = 6 * 3_600_000;
const DAY_MS = 86_400_000;

export interface UsagePing {
  install: string;
  platform: string;
  version: string;
  signedIn: boolean;
}

/** The randomness the install id is made from; either part may be missing. */
export interface RandomSource {
  randomUUID?: () => string;
  getRandomValues?: (array: Uint8Array<ArrayBuffer>) => Uint8Array<ArrayBuffer>;
}

export interface PingDeps {
  readonly storage: Pick<LocalRecords, 'getItem' | 'setItem'>;
  readonly send: (body: UsagePing) => Promise<{ campaigns?: unknown } | undefined>;
  /** Keeps the news the answer carried. */
  readonly keepCampaigns: (campaigns: unknown) => void;
  readonly version: string;
  readonly platform: string;
  readonly signedIn: () => boolean;
  readonly now: () => number;
  readonly random: RandomSource | undefined;
}

function uuidFromBytes(bytes: Uint8Array): string {
  bytes[6] = (bytes[6]! & 0x0f) | 0x40;
  bytes[8] = (bytes[8]! & 0x3f) | 0x80;
  const hex = [...bytes].map((b) => b.toString(16).padStart(2, '0')).join('');
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-${hex.slice(12, 16)}-${hex.slice(16, 20)}-${hex.slice(20)}`;
}

/** This installation's id, made and kept on first use; null when there is no source of randomness. */
export function installId(storage: PingDeps['storage'], random: RandomSource | undefined): string | null {
  const stored = storage.getItem(INSTALL_KEY);
  if (stored) return stored;
  let id: string | null = null;
  if (random?.randomUUID) id = random.randomUUID().toLowerCase();
  else if (random?.getRandomValues) id = uuidFromBytes(random.getRandomValues(new Uint8Array(16)));
  if (id) storage.setItem(INSTALL_KEY, id);
  return id;
}

/** Sends the ping when it is due; true when one was sent and answered. */
export async function pingOnce(deps: PingDeps): Promise<boolean> {
  const { storage } = deps;
  if (storage.getItem(USAGE_PING_OFF_KEY) === '1') return false;
  const version = deps.version;
  const last = Number(storage.getItem(USAGE_PING_LAST_KEY) ?? '');
  const now = deps.now();
  if (Number.isFinite(last) && last > 0 && now - last < DAY_MS && storage.getItem(USAGE_PING_VERSION_KEY) === version) return false;
  const install = installId(storage, deps.random);
  if (!install) return false;
  let answer: { campaigns?: unknown } | undefined;
  try {
    answer = await deps.send({ install, platform: deps.platform, version, signedIn: deps.signedIn() });
  } catch {
    // Nothing is kept: the next round tries again.
    return false;
  }
  storage.setItem(USAGE_PING_LAST_KEY, String(now));
  storage.setItem(USAGE_PING_VERSION_KEY, version);
  if (answer && answer.campaigns !== undefined) deps.keepCampaigns(answer.campaigns);
  return true;
}

/** Pings 6 seconds after the start and then every 6 hours; answers a function that stops it. */
export function initUsagePing(deps: PingDeps): () => void {
  let every: ReturnType<typeof setInterval> | undefined;
  const first = setTimeout(() => {
    void pingOnce(deps);
    every = setInterval(() => void pingOnce(deps), PING_EVERY_MS);
  }, PING_FIRST_MS);
  return () => {
    clearTimeout(first);
    clearInterval(every);
  };
}

/** The switch on the data page: the choice is this device's own. */
export function setUsagePingOn(storage: Pick<LocalRecords, 'setItem' | 'removeItem'>, on: boolean): void {
  if (on) storage.removeItem(USAGE_PING_OFF_KEY);
  else storage.setItem(USAGE_PING_OFF_KEY, '1');
}
