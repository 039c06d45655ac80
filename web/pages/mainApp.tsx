// The application module: loaded by the entry once the local copy is open.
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
  startApp: () => startApp(START_STEPS),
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
