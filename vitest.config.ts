import { defineConfig } from 'vitest/config';

// Files named *.zoned.test.ts hold tables whose answers must not depend on the device's zone;
// each runs once per zone below: two without clock changes, the rest with them (a southern one
// and one that moves by half an hour among them).
const ZONED = 'web/**/*.zoned.test.ts';
const DEVICE_ZONES = ['UTC', 'Asia/Tokyo', 'Europe/Berlin', 'America/New_York', 'Australia/Sydney', 'Australia/Lord_Howe'] as const;

export default defineConfig({
  test: {
    environment: 'happy-dom',
    setupFiles: ['fake-indexeddb/auto'],
    // Property-style tests run thousands of inputs; a machine with two cores needs headroom.
    testTimeout: 20_000,
    // Hooks that load a fresh module graph for each test (a new page load) need the same headroom.
    hookTimeout: 20_000,
    projects: [
      {
        extends: true,
        test: {
          name: 'web',
          include: ['web/**/*.test.{ts,tsx}', 'devapi/**/*.test.ts', 'tests/lint/**/*.test.ts'],
          exclude: [ZONED, '**/node_modules/**'],
          env: { TZ: 'UTC' },
        },
      },
      ...DEVICE_ZONES.map((zone) => ({
        extends: true as const,
        test: { name: zone, include: [ZONED], env: { TZ: zone } },
      })),
    ],
  },
});
