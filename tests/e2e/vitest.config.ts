import { defineConfig } from 'vitest/config';

// One program at a time: every test starts the real executable under WebDriver.
export default defineConfig({
  test: {
    include: ['tests/e2e/**/*.e2e.ts'],
    environment: 'node',
    fileParallelism: false,
    testTimeout: 60_000,
    hookTimeout: 60_000,
  },
});
