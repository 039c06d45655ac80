import { resolve } from 'node:path';
import react from '@vitejs/plugin-react';
import { defineConfig } from 'vite';

const pages = resolve(import.meta.dirname, 'web/pages');

// Three entry pages; every module is an external, content-hashed file (the pages run under a
// policy without inline scripts).
export default defineConfig({
  root: pages,
  base: '/',
  publicDir: resolve(import.meta.dirname, 'web/public'),
  plugins: [react()],
  build: {
    outDir: resolve(import.meta.dirname, 'web/dist'),
    emptyOutDir: true,
    target: 'es2022',
    assetsInlineLimit: 0,
    modulePreload: { polyfill: false },
    rollupOptions: {
      input: {
        index: resolve(pages, 'index.html'),
        quickadd: resolve(pages, 'quickadd.html'),
        menubar: resolve(pages, 'menubar.html'),
      },
    },
  },
  server: { host: '127.0.0.1', port: 5173, strictPort: true },
});
