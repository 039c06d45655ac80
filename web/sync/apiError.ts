import { t } from '../i18n';

/** Every failure of a service call: status 0 means unreachable, anything else a refusal. */
export class ApiError extends Error {
  readonly status: number;
  readonly code: string;
  readonly retryAfterMs?: number;

  constructor(status: number, code: string, message: string, retryAfterMs?: number) {
    super(message);
    this.name = 'ApiError';
    this.status = status;
    this.code = code;
    if (retryAfterMs !== undefined) this.retryAfterMs = retryAfterMs;
  }
}

/** Only the seconds form counts; a date or a non-positive value gives no back-off hint. */
export function retryAfterMsOf(headers: Headers): number | undefined {
  const value = headers.get('retry-after');
  if (value === null || value.trim() === '') return undefined;
  const seconds = Number(value);
  return Number.isFinite(seconds) && seconds > 0 ? seconds * 1000 : undefined;
}

export function parseJsonText(text: string): unknown {
  if (text === '') return null;
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return null;
  }
}

function field(body: unknown, name: string): string | undefined {
  if (typeof body !== 'object' || body === null) return undefined;
  const value = (body as Record<string, unknown>)[name];
  return typeof value === 'string' && value !== '' ? value : undefined;
}

// HTTP/2 and some proxies send no reason phrase; the status number still tells the user something.
function statusText(response: Response): string {
  return response.statusText || `HTTP ${response.status}`;
}

export interface ErrorReading {
  /** Read the back-off hint (the JSON paths do; a few own requests do not). */
  retryAfter?: boolean;
  /** The code when the body names none. */
  code?: string;
}

export function apiErrorFrom(response: Response, body: unknown, reading: ErrorReading = {}): ApiError {
  return new ApiError(
    response.status,
    field(body, 'error') ?? reading.code ?? `http_${response.status}`,
    field(body, 'message') ?? statusText(response),
    reading.retryAfter === false ? undefined : retryAfterMsOf(response.headers),
  );
}

/** The error of a failed binary call, read from its JSON body and headers like a JSON call's. */
export async function apiErrorFromResponse(response: Response): Promise<ApiError> {
  let text = '';
  try {
    text = await response.text();
  } catch {
    // An unreadable body still leaves the status to report.
  }
  return apiErrorFrom(response, parseJsonText(text));
}

export function networkError(cause: unknown): ApiError {
  const message = cause instanceof Error && cause.message ? cause.message : t('api.networkError');
  return new ApiError(0, 'network', message);
}

export function notSignedIn(message: string = t('api.notSignedIn')): ApiError {
  return new ApiError(401, 'unauthorized', message);
}
