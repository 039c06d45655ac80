// The start-up steps of the features built in the settings: the news and the usage ping. The
// first-run samples are not started yet: every fresh home of the real-program tests would hold them.
import { APP_VERSION, inDesktopShell } from '../desktop';
import type { StartStep } from '../shell';
import { api, authStore } from '../sync';
import { keepCampaigns } from './newsState';
import { initUsagePing } from './usagePing';

/** The platform word the service counts and picks news by. */
export function platformWord(): string {
  return inDesktopShell() ? 'linux' : 'web';
}

const signedIn = () => authStore.getState().status === 'signed_in';

export const SETTINGS_START_STEPS: readonly StartStep[] = [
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
