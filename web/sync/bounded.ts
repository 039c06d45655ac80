// Every request the page sends out ends: within an overall deadline, within a deadline per read,
// and before its answer outgrows what the caller can hold. A server that never answers, answers a
// byte at a time, or never stops sending is cut off and told as a failure like any other.
import { t } from '../i18n';

export type Transport = (url: string, init: RequestInit) => Promise<Response>;

export interface ReadLimits {
  /** From sending the request to the answer's last byte. */
  readonly totalMs: number;
  /** Waiting for the head of the answer, and for each read of its body. */
  readonly idleMs: number;
  /** The most answer bytes read. */
  readonly maxBytes: number;
}

const MIB = 1024 * 1024;

/** The service's JSON answers (sync, keys, inbox, sign-in …). */
export const JSON_LIMITS: ReadLimits = { totalMs: 120_000, idleMs: 30_000, maxBytes: 256 * MIB };
/** A file up or down: a sealed attachment of at most 20 MiB, on a slow line. */
export const FILE_LIMITS: ReadLimits = { totalMs: 15 * 60_000, idleMs: 60_000, maxBytes: 32 * MIB };
/** A calendar feed's text, fetched through the service. */
export const FEED_LIMITS: ReadLimits = { totalMs: 60_000, idleMs: 30_000, maxBytes: 16 * MIB };

/** A request cut off at one of its limits. */
export class ReadLimitError extends Error {
  readonly reason: 'timeout' | 'tooLarge';

  constructor(reason: 'timeout' | 'tooLarge') {
    super(reason === 'timeout' ? t('api.timedOut') : t('api.tooLarge'));
    this.name = 'ReadLimitError';
    this.reason = reason;
  }
}

// Statuses whose Response may not carry a body.
const NO_BODY = new Set([101, 103, 204, 205, 304]);

/** Rejects with the limit's error when it passes first; the timer is cleared by `stop`. */
function alarm(ms: number, reason: 'timeout'): { promise: Promise<never>; stop: () => void; restart: () => void } {
  let fail: (error: Error) => void = () => undefined;
  const promise = new Promise<never>((_, reject) => (fail = reject));
  promise.catch(() => undefined);
  let timer: ReturnType<typeof setTimeout> | undefined;
  const restart = () => {
    clearTimeout(timer);
    timer = setTimeout(() => fail(new ReadLimitError(reason)), ms);
  };
  restart();
  return { promise, stop: () => clearTimeout(timer), restart };
}

async function readBody(response: Response, limits: ReadLimits, idle: { restart: () => void }, race: <T>(p: Promise<T>) => Promise<T>): Promise<Uint8Array | null> {
  if (NO_BODY.has(response.status) || !response.body) return null;
  const declared = Number(response.headers.get('content-length'));
  if (Number.isFinite(declared) && declared > limits.maxBytes) throw new ReadLimitError('tooLarge');
  const reader = response.body.getReader();
  const parts: Uint8Array[] = [];
  let size = 0;
  try {
    for (;;) {
      idle.restart();
      const { done, value } = await race(reader.read());
      if (done) break;
      size += value.byteLength;
      if (size > limits.maxBytes) throw new ReadLimitError('tooLarge');
      parts.push(value);
    }
  } catch (error) {
    void reader.cancel().catch(() => undefined);
    throw error;
  }
  const bytes = new Uint8Array(size);
  let at = 0;
  for (const part of parts) {
    bytes.set(part, at);
    at += part.byteLength;
  }
  return bytes;
}

/**
 * Sends one request and reads its whole answer within `limits`; the answer comes back as a
 * Response holding the bytes read. A limit passed aborts the request and rejects with
 * `ReadLimitError`; the transport's own failures pass through.
 */
export async function boundedRequest(transport: Transport, url: string, init: RequestInit, limits: ReadLimits): Promise<Response> {
  const abort = new AbortController();
  const total = alarm(limits.totalMs, 'timeout');
  const idle = alarm(limits.idleMs, 'timeout');
  const race = <T>(p: Promise<T>): Promise<T> => Promise.race([p, total.promise, idle.promise]);
  try {
    const response = await race(transport(url, { ...init, signal: abort.signal }));
    const bytes = await readBody(response, limits, idle, race);
    return new Response(bytes as Uint8Array<ArrayBuffer> | null, { status: response.status, statusText: response.statusText, headers: response.headers });
  } catch (error) {
    abort.abort();
    throw error;
  } finally {
    total.stop();
    idle.stop();
  }
}

/** A transport whose every request is bounded by `limits`. */
export function boundedTransport(transport: Transport, limits: ReadLimits): (url: string, init?: RequestInit) => Promise<Response> {
  return (url, init = {}) => boundedRequest(transport, url, init, limits);
}
