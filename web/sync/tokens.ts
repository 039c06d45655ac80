export interface SessionTokens {
  accessToken: string;
  refreshToken: string;
  /** Milliseconds since the epoch. */
  accessExpiresAt: number;
}

export interface TokenStore {
  get(): SessionTokens | null;
  set(tokens: SessionTokens | null): void;
}

export const TOKENS_KEY = 'quorvane.tokens.v1';

export function validTokens(value: unknown): value is SessionTokens {
  if (typeof value !== 'object' || value === null) return false;
  const v = value as Record<string, unknown>;
  return (
    typeof v.accessToken === 'string' &&
    v.accessToken !== '' &&
    typeof v.refreshToken === 'string' &&
    v.refreshToken !== '' &&
    typeof v.accessExpiresAt === 'number' &&
    Number.isFinite(v.accessExpiresAt)
  );
}

/** Tokens kept in local storage, which the desktop seals at rest. */
export const tokenStore: TokenStore = {
  get() {
    try {
      const text = localStorage.getItem(TOKENS_KEY);
      if (text === null) return null;
      const value: unknown = JSON.parse(text);
      return validTokens(value) ? value : null;
    } catch {
      return null;
    }
  },
  set(tokens) {
    if (tokens === null) localStorage.removeItem(TOKENS_KEY);
    else localStorage.setItem(TOKENS_KEY, JSON.stringify(tokens));
  },
};

/** A store held in memory, for tools and tests that must not touch the page's storage. */
export function memoryTokenStore(initial: SessionTokens | null = null): TokenStore {
  let held = initial;
  return {
    get: () => held,
    set: (tokens) => {
      held = tokens;
    },
  };
}
