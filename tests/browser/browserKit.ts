// What every browser test file starts from: its own Chromium, the run's one server of built pages,
// and pages opened in a context of their own, with the page's errors collected.
import type { BrowserContext, Page } from 'playwright-core';
import { afterAll, beforeAll, inject } from 'vitest';
import { startChromium, type Chromium } from './chromium';

export interface OpenOptions {
  readonly colorScheme?: 'light' | 'dark';
  readonly viewport?: { readonly width: number; readonly height: number };
}

export interface SeedOptions extends OpenOptions {
  /** How many tasks the stored snapshot holds (none: no snapshot is stored). */
  readonly tasks?: number;
  /** Local storage items set before the main page loads. */
  readonly storage?: Readonly<Record<string, string>>;
}

export interface Opened {
  readonly page: Page;
  /** Uncaught errors of the page, as they happen. */
  readonly errors: string[];
  close(): Promise<void>;
}

export interface BrowserKit {
  /** The origin of the built pages ("/index.html") and the fixture pages ("/fixture/…"). */
  readonly origin: string;
  /** The file's browser profile: pages opened from it share their storage. */
  readonly browser: BrowserContext;
  /** `path` of the origin in a context of its own (fresh storage). */
  open(path: string, options?: OpenOptions): Promise<Opened>;
  /** The main page over a stored snapshot of `tasks` tasks, two in three dated, once Today shows. */
  openSeeded(options?: SeedOptions): Promise<Opened>;
}

/** Starts Chromium for the calling file's tests and closes it after them. */
export function useBrowser(): BrowserKit {
  const origin = inject('pagesOrigin');
  let chromium: Chromium | undefined;
  beforeAll(async () => {
    chromium = await startChromium();
  });
  afterAll(async () => {
    await chromium?.close();
  });
  const started = (): Chromium => {
    if (!chromium) throw new Error('Chromium is not started yet');
    return chromium;
  };

  async function open(path: string, options: OpenOptions = {}): Promise<Opened> {
    const context = await started()
      .browser.browser()!
      .newContext({ ...options });
    const page = await context.newPage();
    page.setDefaultTimeout(10_000);
    const errors: string[] = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(`${origin}${path}`);
    return { page, errors, close: () => context.close() };
  }

  async function openSeeded({ tasks = 0, storage = {}, ...options }: SeedOptions = {}): Promise<Opened> {
    const opened = await open('/fixture/store.html', options);
    const { page } = opened;
    const stored = await page.evaluate(
      async ([n, items]) => {
        for (const [k, v] of Object.entries(items)) localStorage.setItem(k, v);
        return n > 0 ? window.storeUnderTest.writeSnapshot(n, true) : 0;
      },
      [tasks, storage] as const,
    );
    if (stored !== tasks) throw new Error(`stored ${stored} tasks instead of ${tasks}`);
    await page.goto(`${origin}/index.html`);
    await page.getByRole('heading', { level: 1, name: 'Today' }).waitFor();
    return opened;
  }

  return {
    origin,
    get browser() {
      return started().browser;
    },
    open,
    openSeeded,
  };
}
