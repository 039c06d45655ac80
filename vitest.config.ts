import { availableParallelism } from 'node:os';
import { defineConfig } from 'vitest/config';

// Files named *.zoned.test.ts(x) hold tables whose answers must not depend on the device's zone;
// each runs once per zone below: UTC without clock changes (code must not assume a zone has one),
// the rest with them: east and west of UTC, a southern one, and one that moves by half an hour.
const ZONED = 'web/**/*.zoned.test.{ts,tsx}';
const DEVICE_ZONES = ['UTC', 'Europe/Berlin', 'America/New_York', 'Australia/Sydney', 'Australia/Lord_Howe'] as const;

export default defineConfig({
  test: {
    // A page per file costs about as much as most files' tests; a file whose code never looks at a
    // page global says `// @vitest-environment node` on its first line and runs without one.
    environment: 'happy-dom',
    setupFiles: ['fake-indexeddb/auto'],
    // A worker per core: the default keeps one core for vitest itself, which mostly waits, and on
    // a two-core machine that ran the files one at a time.
    maxWorkers: availableParallelism(),
    // Property-style tests run thousands of inputs; a machine with two cores needs headroom.
    testTimeout: 20_000,
    // Hooks are where files load code afresh (a module graph for a new page load, a language pack):
    // the transform's cost is the machine's, not the code under test's, and on a busy machine it
    // can take far longer than a test's limit. Tests load what they need in hooks, never in a body.
    hookTimeout: 120_000,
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
