/** Small helpers shared by the routes: JSON replies, refusals and bounded body reading. */

export class HttpError extends Error {
  constructor(
    readonly status: number,
    readonly code: string,
    message: string,
    readonly headers: Record<string, string> = {},
    /** Fields the answer carries beside the code and the message. */
    readonly details: Record<string, unknown> = {},
  ) {
    super(message);
  }
}

/** Thrown to end the connection without an answer (a fault injected for tests). */
export class DropConnection extends Error {
  constructor() {
    super('connection dropped');
  }
}

const STATUS_TEXT: Record<number, string> = {
  200: 'OK',
  201: 'Created',
  204: 'No Content',
  302: 'Found',
  400: 'Bad Request',
  401: 'Unauthorized',
  403: 'Forbidden',
  404: 'Not Found',
  405: 'Method Not Allowed',
  409: 'Conflict',
  410: 'Gone',
  413: 'Payload Too Large',
  415: 'Unsupported Media Type',
  428: 'Precondition Required',
  429: 'Too Many Requests',
  500: 'Internal Server Error',
  502: 'Bad Gateway',
  503: 'Service Unavailable',
};

export function statusText(status: number): string {
  return STATUS_TEXT[status] ?? '';
}

export function json(value: unknown, status = 200, headers: Record<string, string> = {}): Response {
  return new Response(JSON.stringify(value), {
    status,
    statusText: statusText(status),
    headers: { 'content-type': 'application/json; charset=utf-8', ...headers },
  });
}

export function noContent(): Response {
  return new Response(null, { status: 204, statusText: statusText(204) });
}

export function errorResponse(status: number, code: string, message: string, headers: Record<string, string> = {}, details: Record<string, unknown> = {}) {
  return json({ ...details, error: code, message }, status, headers);
}

export const bad = (code: string, message: string) => new HttpError(400, code, message);
export const forbidden = (message = 'You cannot do that.') => new HttpError(403, 'forbidden', message);
export const notFound = (message = 'Not found.') => new HttpError(404, 'not_found', message);
export const conflict = (code: string, message: string) => new HttpError(409, code, message);

export const JSON_BODY_MAX = 1_048_576;

/** Reads at most `limit` bytes; a larger body is refused before it is parsed. */
export async function readBytes(request: Request, limit: number): Promise<Uint8Array> {
  const declared = Number(request.headers.get('content-length') ?? '0');
  if (declared > limit) throw new HttpError(413, 'too_large', 'The request is too large.');
  const bytes = new Uint8Array(await request.arrayBuffer());
  if (bytes.byteLength > limit) throw new HttpError(413, 'too_large', 'The request is too large.');
  return bytes;
}

export async function readJson(request: Request, limit = JSON_BODY_MAX): Promise<Record<string, unknown>> {
  const bytes = await readBytes(request, limit);
  if (bytes.byteLength === 0) return {};
  let value: unknown;
  try {
    value = JSON.parse(new TextDecoder().decode(bytes));
  } catch {
    throw bad('bad_json', 'The body is not JSON.');
  }
  if (typeof value !== 'object' || value === null || Array.isArray(value)) {
    throw bad('bad_json', 'The body must be a JSON object.');
  }
  return value as Record<string, unknown>;
}

export function isObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

export function text(value: unknown, name: string, max = 1000): string {
  if (typeof value !== 'string' || value === '' || value.length > max) {
    throw bad('bad_request', `${name} must be a text of 1 to ${max} characters.`);
  }
  return value;
}

export function escapeHtml(value: string): string {
  return value.replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);
}
