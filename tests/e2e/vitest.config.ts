import { defineConfig } from 'vitest/config';

// One program at a time: every test starts the real executable under WebDriver, and a start takes
// much longer on a loaded or two-core machine than on an idle one.
export default defineConfig({
  test: {
    include: ['tests/e2e/**/*.e2e.ts'],
    environment: 'node',
    fileParallelism: false,
    testTimeout: 120_000,
    hookTimeout: 120_000,
  },
});
