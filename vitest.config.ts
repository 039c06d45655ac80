import { defineConfig } from 'vitest/config';

export default defineConfig({
  test: {
    include: ['web/**/*.test.{ts,tsx}', 'devapi/**/*.test.ts', 'tests/lint/**/*.test.ts'],
    environment: 'happy-dom',
    setupFiles: ['fake-indexeddb/auto'],
    env: { TZ: 'UTC' },
    // Property-style tests run thousands of inputs; a machine with two cores needs headroom.
    testTimeout: 20_000,
  },
});
