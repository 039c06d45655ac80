// Builds a small test page from the real page modules with Vite, the way the program's pages
// are built, into a temporary folder.
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import react from '@vitejs/plugin-react';
import { build } from 'vite';

/** Builds the HTML entries `pages` (names of files in `root`) and gives the output folder. */
export async function buildPages(root: string, pages: readonly string[]): Promise<string> {
  const outDir = mkdtempSync(join(tmpdir(), 'quorvane-pages-'));
  await build({
    configFile: false,
    root,
    base: './',
    logLevel: 'error',
    plugins: [react()],
    build: {
      outDir,
      emptyOutDir: true,
      target: 'es2022',
      minify: false,
      rollupOptions: { input: Object.fromEntries(pages.map((p) => [p.replace(/\.html$/, ''), resolve(root, p)])) },
    },
  });
  return outDir;
}
