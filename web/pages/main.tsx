import { createRoot } from 'react-dom/client';
import { disableBrowserDefaults, signalPageReady } from '../desktop';
import { initLanguage } from '../i18n';
import { App, CrashBoundary, START_STEPS, bootApp, cleanServiceWorkers, exposeToAutomation, installChunkReloadRule, startApp, uiStore } from '../shell';
import '../styles/global.css';

void bootApp({
  createUi: () => {
    void uiStore.getState();
    exposeToAutomation();
  },
  disableBrowserDefaults,
  initLanguage,
  installChunkReloadRule,
  cleanServiceWorkers,
  startApp: () => {
    // The focus timer keeps time on every page, not only its own.
    void import('../habits').then((habits) => habits.startFocusTimer());
    return startApp(START_STEPS);
  },
  render: () => {
    const root = document.getElementById('root');
    if (!root) return;
    createRoot(root).render(
      <CrashBoundary>
        <App />
      </CrashBoundary>,
    );
  },
  signalPageReady,
});
