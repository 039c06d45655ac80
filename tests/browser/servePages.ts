// Set-up for the whole browser run: the test pages of fixture/ are built once and served beside
// the built program pages (web/dist) on one loopback origin, which every test file is given.
import { readdirSync } from 'node:fs';
import { resolve } from 'node:path';
import type { TestProject } from 'vitest/node';
import { buildPages } from './buildPages';
import { DIST, serve } from './chromium';

declare module 'vitest' {
  export interface ProvidedContext {
    /** The origin serving web/dist at "/" and the fixture pages at "/fixture/". */
    pagesOrigin: string;
  }
}

export default async function setup(project: TestProject): Promise<() => Promise<void>> {
  const root = resolve(import.meta.dirname, 'fixture');
  const fixture = await buildPages(
    root,
    readdirSync(root).filter((f) => f.endsWith('.html')),
  );
  const served = await serve({ '/': DIST, '/fixture/': fixture });
  project.provide('pagesOrigin', served.origin);
  return () => served.close();
}
