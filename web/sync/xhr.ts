import { ReadLimitError } from './bounded';
import type { ReadLimits } from './bounded';

export type UploadProgress = (sent: number, total: number) => void;

export type XhrTransport = (method: string, url: string, headers: Record<string, string>, body: Uint8Array, onProgress: UploadProgress, limits?: ReadLimits) => Promise<Response>;

// Statuses whose Response may not carry a body.
const NO_BODY = new Set([101, 103, 204, 205, 304]);

function parseHeaders(raw: string): Headers {
  const headers = new Headers();
  for (const line of raw.trim().split(/[\r\n]+/)) {
    const at = line.indexOf(':');
    if (at > 0) headers.append(line.slice(0, at).trim(), line.slice(at + 1).trim());
  }
  return headers;
}

/**
 * An upload that reports progress, which fetch cannot; its failures are "network" or "aborted",
 * and with limits the `ReadLimitError` of the one passed.
 */
export const xhrRequest: XhrTransport = (method, url, headers, body, onProgress, limits) =>
  new Promise((resolve, reject) => {
    const xhr = new XMLHttpRequest();
    let idle: ReturnType<typeof setTimeout> | undefined;
    const cutOff = (reason: 'timeout' | 'tooLarge') => {
      clearTimeout(idle);
      reject(new ReadLimitError(reason));
      xhr.abort();
    };
    // Every sign of life, up or down, restarts the wait for the next.
    const alive = () => {
      clearTimeout(idle);
      if (limits) idle = setTimeout(() => cutOff('timeout'), limits.idleMs);
    };
    xhr.open(method, url);
    xhr.responseType = 'arraybuffer';
    if (limits) xhr.timeout = limits.totalMs;
    xhr.ontimeout = () => cutOff('timeout');
    xhr.onloadend = () => clearTimeout(idle);
    for (const [name, value] of Object.entries(headers)) xhr.setRequestHeader(name, value);
    xhr.upload.onprogress = (e) => {
      alive();
      onProgress(e.loaded, e.lengthComputable ? e.total : body.byteLength);
    };
    xhr.onprogress = (e) => {
      alive();
      if (limits && e.loaded > limits.maxBytes) cutOff('tooLarge');
    };
    xhr.onload = () => {
      const status = xhr.status;
      if (status < 200) return reject(new Error('network'));
      resolve(
        new Response(NO_BODY.has(status) ? null : (xhr.response as ArrayBuffer), {
          status,
          statusText: xhr.statusText,
          headers: parseHeaders(xhr.getAllResponseHeaders()),
        }),
      );
    };
    xhr.onerror = () => reject(new Error('network'));
    xhr.onabort = () => reject(new Error('aborted'));
    xhr.send(body as Uint8Array<ArrayBuffer>);
    alive();
  });
