import { hideAtRestSignInOffer, shouldOfferAtRestSignIn, showAtRestSignInOffer, takeAtRestSignInRequest } from '../atrest';
import { initUpdater, type UpdaterToasts } from '../desktop';
import { t } from '../i18n';
import { startReminders } from '../reminders';
import { startCalendarFeeds } from './calendarApp';
import { saveBeforeLeaving, storageHealth, store, whenHydrated } from '../store';
import { appLockStore, appPasscode, connectFileUi, connectLockUi, drainFileOps, fileSyncWiring, forgetFilesOfSession, shareSyncWiring, startLockWatch } from '../sharing';
import { appSyncWiring, authStore, initSync } from '../sync';
import { menuBarOn } from '../tray';
import { completeSignInReturn, settingsPageIn } from './address';
import { offerAtRestSignIn, openAccountOnAtRestRequest, type AtRestSignInHooks } from './atRestSignIn';
import { watchAssignments } from './assignments';
import { watchDeadlineNotices } from './deadlineNotices';
import { pageLinks } from './pageLinks';
import { reminderHost } from './reminderHost';
import { sessionHooks } from './session';
import { listenForSignInLinks, startSession } from './signIn';
import { installCloseQuestion, storageKeptAsideInAddress, watchStorage, type CloseQuestionHolder } from './storageNotices';
import { applySettingsToUi } from './settingsToUi';
import type { StartStep } from './startApp';
import { uiStore } from './uiStore';

/** Tells the user about trouble keeping the data, and asks the browser to keep it for good. */
async function persistentStorage(): Promise<void> {
  storageKeptAsideInAddress(uiStore);
  watchStorage(storageHealth, uiStore);
  installCloseQuestion(window as CloseQuestionHolder, saveBeforeLeaving, (text) => window.confirm(text));
  try {
    await navigator.storage?.persist?.();
  } catch {
    // A refusal leaves the storage as the browser keeps it.
  }
}

/** The updater's toasts are sticky: an offered update waits until the user answers it. */
function updaterToasts(ui: typeof uiStore): UpdaterToasts {
  return {
    show: (text, action) => ui.getState().showToast(text, action, true),
    showing: () => ui.getState().toast !== null,
  };
}

/**
 * Connects the locks to the window and starts the relock watch. A cover with no passcode behind
 * it (removed on another device, say) comes down by itself once the data is read.
 */
function startLocks(): void {
  connectLockUi({ toast: (text) => uiStore.getState().showToast(text), closeSettings: () => uiStore.getState().setSettingsOpen(false) });
  startLockWatch();
  const lift = () => {
    if (appLockStore.getState().appLocked && appPasscode() === null) appLockStore.setState({ appLocked: false });
  };
  void whenHydrated().then(() => {
    lift();
    store.subscribe((now, before) => now.settings !== before.settings && lift());
  });
}

function openSettingsFromAddress(): void {
  const found = settingsPageIn(new URL(window.location.href));
  if (!found) return;
  window.history.replaceState(window.history.state, '', found.address);
  uiStore.getState().setSettingsOpen(true, found.page);
}

function finishSignInFromAddress(): Promise<void> {
  const session = sessionHooks();
  return completeSignInReturn(new URL(window.location.href), {
    whenHydrated,
    finishSignIn: (code) => session.finishSignIn(code),
    signedOut: (text) => session.signedOut(text),
    isSignedIn: () => session.isSignedIn(),
    openSettings: (page) => uiStore.getState().setSettingsOpen(true, page),
    replaceAddress: (address) => window.history.replaceState(window.history.state, '', address),
    failureText: (authError) => t('main.signInFailed', { authError }),
  });
}

function atRestSignInHooks(): AtRestSignInHooks {
  return {
    takeRequest: takeAtRestSignInRequest,
    shouldOffer: shouldOfferAtRestSignIn,
    showOffer: showAtRestSignInOffer,
    hideOffer: hideAtRestSignInOffer,
    sessionStatus: () => authStore.getState().status,
    settingsOpen: () => uiStore.getState().settingsOpen,
    openAccount: () => uiStore.getState().setSettingsOpen(true, 'account'),
    subscribe: (listener) => {
      const offSession = authStore.subscribe((now, before) => now.status !== before.status && listener());
      const offUi = uiStore.subscribe((now, before) => now.settingsOpen !== before.settingsOpen && listener());
      return () => (offSession(), offUi());
    },
  };
}

/** The file features tell the user through the toasts; a session's cached files end with it. */
function startFiles(): void {
  connectFileUi({
    showToast: (text, action, sticky) => uiStore.getState().showToast(text, action, sticky),
    openStorageSettings: () => uiStore.getState().setSettingsOpen(true, 'storage'),
  });
  authStore.subscribe((now, before) => {
    if (before.status === 'signed_in' && now.status === 'signed_out') forgetFilesOfSession();
    if (now.status === 'signed_in' && before.status !== 'signed_in') drainFileOps();
  });
}

/**
 * The main page's start-up steps that exist so far, in start order. A subsystem adds its own
 * step here, in its place, when it is built.
 */
export const START_STEPS: readonly StartStep[] = [
  { name: 'restoreSession', awaits: true, run: startSession },
  { name: 'signInReturn', awaits: true, run: finishSignInFromAddress },
  // Making the UI store puts its theme on the document (it does so again on every change).
  { name: 'theme', run: () => void uiStore.getState() },
  // Sync starts on the stored data, never on the empty store before it is read.
  {
    name: 'sync',
    run: () => {
      startFiles();
      return whenHydrated().then(() => void initSync({ ...appSyncWiring(), ...shareSyncWiring(), ...fileSyncWiring(), trayOn: menuBarOn, pickupInbox: () => pageLinks().pickupInbox() }));
    },
  },
  { name: 'atRestSignInRequest', run: () => openAccountOnAtRestRequest(atRestSignInHooks()) },
  { name: 'atRestSignInOffer', run: () => offerAtRestSignIn(atRestSignInHooks()) },
  { name: 'calendarFeeds', run: () => startCalendarFeeds() },
  { name: 'assignments', run: () => watchAssignments(store, uiStore) },
  { name: 'reminders', run: () => startReminders(reminderHost(uiStore)) },
  { name: 'deadlineNotices', run: () => watchDeadlineNotices(store, uiStore) },
  { name: 'lockActivity', run: startLocks },
  { name: 'updateCheck', run: () => initUpdater(updaterToasts(uiStore)) },
  { name: 'persistentStorage', run: persistentStorage },
  { name: 'settingsToUi', run: () => applySettingsToUi(store, uiStore) },
  { name: 'deepLinks', run: listenForSignInLinks },
  { name: 'settingsInAddress', run: openSettingsFromAddress },
];
