import { resolve } from 'node:path';
import react from '@vitejs/plugin-react';
import { defineConfig, type Plugin } from 'vite';

const pages = resolve(import.meta.dirname, 'web/pages');
const web = resolve(import.meta.dirname, 'web');

// The quick-add window and the tray panel open in a blink and keep no data: their bundles must
// never load the store, the frame or the main page, which would come along with one wrong import.
const SMALL_PAGES = ['quickadd', 'menubar'];
const HEAVY = ['store', 'shell', 'pages/mainApp', 'pages/main.tsx', 'pages/pageTable'].map((dir) => resolve(web, dir));

function smallPagesStayThin(): Plugin {
  return {
    name: 'small-pages-stay-thin',
    generateBundle(_options, bundle) {
      const chunks = new Map(Object.values(bundle).flatMap((item) => (item.type === 'chunk' ? [[item.fileName, item] as const] : [])));
      for (const entry of chunks.values()) {
        if (!entry.isEntry || !SMALL_PAGES.includes(entry.name)) continue;
        const seen = new Set<string>();
        const walk = (fileName: string) => {
          const chunk = chunks.get(fileName);
          if (!chunk || seen.has(fileName)) return;
          seen.add(fileName);
          const heavy = chunk.moduleIds.find((id) => HEAVY.some((dir) => id.startsWith(dir)));
          if (heavy) this.error(`${entry.name}.html loads ${heavy} (through ${fileName}); the small pages take nothing of the data side`);
          [...chunk.imports, ...chunk.dynamicImports].forEach(walk);
        };
        walk(entry.fileName);
      }
    },
  };
}

// A worker has no document to style: a component's style sheet that comes along with a shared
// module would be added by code that needs one, and the worker would fail as it starts.
const NO_STYLE = '\0worker-without-style';

function workersTakeNoStyles(): Plugin {
  return {
    name: 'workers-take-no-styles',
    enforce: 'pre',
    resolveId: (source) => (source.endsWith('.css') ? NO_STYLE : null),
    load: (id) => (id === NO_STYLE ? 'export default "";' : null),
  };
}

// Three entry pages; every module is an external, content-hashed file (the pages run under a
// policy without inline scripts).
export default defineConfig({
  root: pages,
  base: '/',
  publicDir: resolve(import.meta.dirname, 'web/public'),
  plugins: [react(), smallPagesStayThin()],
  worker: { plugins: () => [workersTakeNoStyles()] },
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
