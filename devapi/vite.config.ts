import { resolve } from 'node:path';
import { defineConfig } from 'vite';

// The stand-in runs on plain Node: bundled once into build/devapi, its npm dependencies left
// as imports.
export default defineConfig({
  root: import.meta.dirname,
  logLevel: 'warn',
  build: {
    ssr: resolve(import.meta.dirname, 'main.ts'),
    outDir: resolve(import.meta.dirname, '../build/devapi'),
    emptyOutDir: true,
    target: 'node20',
  },
});
