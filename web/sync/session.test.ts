import { afterEach, expect, it, vi } from 'vitest';
import { api } from './api';
import { networkError } from './apiError';
import { authStore, startEmailSignIn, verifyEmailSignIn } from './session';

afterEach(() => {
  vi.restoreAllMocks();
  authStore.setState({ error: null });
});

it.each([
  ['asking for a code', () => startEmailSignIn('ada@example.com'), 'emailStart'],
  ['sending the code', () => verifyEmailSignIn('ada@example.com', '123456'), 'emailVerify'],
] as const)('a sign-in that cannot reach the service while %s says it is offline and what to do', async (_name, run, call) => {
  // What the web view's fetch throws without a network.
  vi.spyOn(api, call).mockRejectedValue(networkError(new TypeError('Load failed')));
  await expect(run()).rejects.toThrow();
  const error = authStore.getState().error ?? '';
  expect(error).not.toContain('Load failed');
  expect(error).toMatch(/offline.*Check the connection and try again/);
});
