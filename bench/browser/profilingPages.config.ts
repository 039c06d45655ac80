// The pages built with React's profiling build, for bench/browser/importRenders.run.ts to read
// each component's own render time: `npx vite build --config bench/browser/profilingPages.config.ts --minify false --outDir …`.
import { mergeConfig } from 'vite';
import pages from '../../vite.config';

export default mergeConfig(pages, { resolve: { alias: [{ find: /^react-dom\/client$/, replacement: 'react-dom/profiling' }] } });
