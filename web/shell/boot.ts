import { inDesktopShell } from '../desktop';

export interface BootSteps {
  /** Creates the UI store, which puts the stored theme on the page at once. */
  readonly createUi: () => void;
  readonly disableBrowserDefaults: () => void;
  readonly initLanguage: () => Promise<unknown>;
  readonly installChunkReloadRule: () => void;
  readonly cleanServiceWorkers: () => Promise<void>;
  readonly startApp: () => Promise<void>;
  readonly render: () => void;
  readonly signalPageReady: () => void;
}

/**
 * The application module's sequence: the first drawing waits only for the language (which may
 * fail without stopping anything); the rest of the start runs beside and after it.
 */
export async function bootApp(steps: BootSteps): Promise<void> {
  steps.createUi();
  steps.disableBrowserDefaults();
  const language = steps.initLanguage();
  steps.installChunkReloadRule();
  void steps.cleanServiceWorkers();
  try {
    await language;
  } catch {
    // The page stays in English.
  }
  void steps.startApp();
  steps.render();
  steps.signalPageReady();
}

/** The desktop page never uses a service worker; one left from an older build is removed. */
export async function cleanServiceWorkers(): Promise<void> {
  if (!inDesktopShell()) return;
  try {
    const registrations = (await navigator.serviceWorker?.getRegistrations()) ?? [];
    await Promise.all(registrations.map((r) => r.unregister().catch(() => false)));
  } catch {
    // Nothing to clean.
  }
  try {
    if (typeof caches === 'undefined') return;
    const names = await caches.keys();
    await Promise.all(names.filter((n) => n.startsWith('quorvane-')).map((n) => caches.delete(n).catch(() => false)));
  } catch {
    // Nothing to clean.
  }
}
