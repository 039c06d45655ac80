// The start-up steps of the features built in the settings: the first-run samples, the news and
// the usage ping.
import { APP_VERSION, inDesktopShell } from '../desktop';
import type { StartStep } from '../shell';
import { store, whenHydrated } from '../store';
import { api, authStore } from '../sync';
import { keepCampaigns } from './newsState';
import { seedOnFirstStart } from './onboarding';
import { initUsagePing } from './usagePing';

/** The platform word the service counts and picks news by. */
export function platformWord(): string {
  return inDesktopShell() ? 'linux' : 'web';
}

const signedIn = () => authStore.getState().status === 'signed_in';

/**
 * Whether this start may add the samples. A page driven by WebDriver adds them only when its
 * address asks ("samples"): every fresh home of the real-program tests would hold them otherwise.
 */
export function samplesAllowed(nav: Pick<Navigator, 'webdriver'>, address: string): boolean {
  return nav.webdriver !== true || new URL(address).searchParams.has('samples');
}

export const SETTINGS_START_STEPS: readonly StartStep[] = [
  {
    name: 'sampleData',
    run: () => samplesAllowed(navigator, location.href) && whenHydrated().then(() => seedOnFirstStart(store, localStorage, signedIn(), Date.now())),
  },
  {
    name: 'usagePing',
    run: () =>
      void initUsagePing({
        storage: localStorage,
        send: (body) => api.ping(body),
        keepCampaigns: (campaigns) => keepCampaigns(campaigns),
        version: APP_VERSION,
        platform: platformWord(),
        signedIn,
        now: Date.now,
        random: globalThis.crypto,
      }),
  },
];
