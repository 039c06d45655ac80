import { defineConfig } from 'vitest/config';

// Real Chromium on loopback pages; one browser at a time. The pages are built and served once
// for the whole run (servePages.ts).
export default defineConfig({
  test: {
    include: ['tests/browser/**/*.browser.ts'],
    environment: 'node',
    fileParallelism: false,
    testTimeout: 60_000,
    hookTimeout: 120_000,
    globalSetup: ['tests/browser/servePages.ts'],
    env: { TZ: 'UTC' },
  },
});
