// The application module: loaded by the entry once the local copy is open.
import { Suspense, lazy } from 'react';
import { createRoot } from 'react-dom/client';
import { APP_VERSION, disableBrowserDefaults, inDesktopShell, listenDeepLinks, signalPageReady } from '../desktop';
import { RESOLUTION_ENGINE, installGoalRules, keepGoalTasks } from '../goals';
import { initLanguage, t } from '../i18n';
import { ReauthForm, SETTINGS_START_STEPS, SettingsDialog, UnlockDialog, pickupInboxNow, startNews, useUnreadNewsCount } from '../settings';
import { installLockedViews, loadAppLock, setLockReauthPanel } from '../sharing';
import {
  App,
  CrashBoundary,
  START_STEPS,
  bootApp,
  cleanServiceWorkers,
  exposeToAutomation,
  installChunkReloadRule,
  keptCrashing,
  setPageLinks,
  startApp,
  uiStore,
  withChunkReload,
  withStartSteps,
} from '../shell';
import { startLoadingData } from '../shell';
import '../styles/global.css';
import { PAGE_TABLE, loadCelebrate, warmPage } from './pageTable';
import { initMenuBar, initQuickAdd } from '../tray';
import { trayHost } from './trayHost';
import { loadReview } from './reviewLinks';
import { CelebrationHost, startCelebrations } from './celebrateLinks';

const SeasonalEffects = lazy(withChunkReload(() => loadCelebrate().then((m) => ({ default: m.SeasonalEffects }))));

// The shell shows this page's crash screen when the page kept dying: nothing of the application
// starts then, so that whatever killed it does not run again.
const keptDying = keptCrashing(new URL(window.location.href));

// Where this installation was updated from is read before the start writes any record of ours.
if (!keptDying) startNews(APP_VERSION);
setPageLinks({ pickupInbox: pickupInboxNow, useUnreadNews: useUnreadNewsCount });

// Milestone credit is settled on every task write, so the pace engine is in before any write.
installGoalRules();

void bootApp({
  createUi: () => {
    void uiStore.getState();
    exposeToAutomation(window, {
      burst: (intensity) => loadCelebrate().then((celebrate) => celebrate.burstConfetti(intensity)),
      readyBursts: (ms) => loadCelebrate().then((celebrate) => celebrate.readyBursts(ms)),
      replaySeasonalShow: () => loadCelebrate().then((celebrate) => celebrate.replaySeasonalShow()),
      cardDrawing: () => loadCelebrate().then(({ drawGoalCard, drawReviewCard, drawDoneCard, doneScene }) => ({ drawGoalCard, drawReviewCard, drawDoneCard, doneScene })),
    });
    // Before any data is read or drawn: no view ever shows a closed list's tasks, and a program
    // with the app lock on opens covered.
    installLockedViews();
    loadAppLock();
    setLockReauthPanel(ReauthForm);
    if (!keptDying) startLoadingData(warmPage);
  },
  disableBrowserDefaults,
  initLanguage,
  installChunkReloadRule,
  cleanServiceWorkers,
  startApp: () => {
    if (keptDying) return Promise.resolve();
    void loadCelebrate().then((celebrate) => celebrate.restoreAppIcon());
    // The focus timer keeps time on every page, not only its own.
    void import('../habits').then((habits) => habits.startFocusTimer());
    startCelebrations();
    // The tray comes before the agents and quick add, whose changes it follows.
    if (inDesktopShell()) void import('../habits').then((habits) => initMenuBar(trayHost(habits, uiStore)));
    // Agents reach the data only through the desktop shell's endpoint.
    if (inDesktopShell()) {
      void import('../agents').then((agents) => {
        agents.initMcpBridge();
        setPageLinks({ agentsOn: () => agents.agentsStore.getState().on, AgentsSettings: agents.AgentsSettings });
        agents.setReviewSource((state, request, now) => loadReview().then((review) => review.reviewForAgent(state, request, now)));
        agents.setResolutionEngine(RESOLUTION_ENGINE);
      });
      void initQuickAdd();
    }
    // A sign-in with the task service comes back by the program's link, or in a browser in the
    // page's own address; the import code loads only then.
    void listenDeepLinks((url) => void import('../import').then((m) => m.finishFromDeepLink(url)));
    if (new URL(window.location.href).searchParams.has('state')) void import('../import').then((m) => m.finishFromPageAddress());
    // The upkeep waits by itself for the stored data and, when signed in, the first sync.
    return startApp(withStartSteps(START_STEPS, SETTINGS_START_STEPS)).then(() => void keepGoalTasks());
  },
  render: () => {
    const root = document.getElementById('root');
    if (!root) return;
    createRoot(root).render(
      <CrashBoundary initialError={keptDying ? new Error(t('errorBoundary.pageKeptStopping')) : undefined}>
        <App pages={PAGE_TABLE} />
        <Suspense fallback={null}>
          <SeasonalEffects />
        </Suspense>
        <SettingsDialog />
        <UnlockDialog />
        {!keptDying && (
          <Suspense fallback={null}>
            <CelebrationHost />
          </Suspense>
        )}
      </CrashBoundary>,
    );
  },
  signalPageReady,
});
